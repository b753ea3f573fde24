// A moving shine over a graphic: a band whose vertical offset a tween can drive.
#pragma once

#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

/// The canvas draws no shaders, so the band is not drawn; the offset is kept for what reads it.
class ShineEffect final : public UiBehaviour {
  public:
    float YOffset() const { return yOffset_; }
    void SetYOffset(float offset) { yOffset_ = offset; }

  private:
    float yOffset_ = 0;
};

}  // namespace terrarch::engine::ui
