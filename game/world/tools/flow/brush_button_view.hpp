// IBrushButtonView: the HUD's brush button as the brush service drives it in and out of draw mode.
#pragma once

namespace terrarch::world::tools {

class IBrushButtonView {
  public:
    virtual ~IBrushButtonView() = default;
    /// The brush toggle: on in draw mode.
    virtual void SetBrushToggle(bool isOn) = 0;
    /// The button that disables draw mode, the outline image and the draw-mode text: shown in draw mode.
    virtual void SetDrawModeShown(bool isShown) = 0;
};

}  // namespace terrarch::world::tools
