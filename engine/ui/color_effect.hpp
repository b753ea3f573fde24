// Mesh effects on a graphic's colours: a colour blended in by a strength, and a two-colour gradient.
#pragma once

#include "engine/render/color.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::ui {

/// Blends every vertex colour towards `effectColor` by the strength (0: none, 1: all of it), keeping the
/// alpha. The canvas has no shaders, so a grey effect colour dims a picture rather than desaturating it.
class UiColorEffect final : public UiBehaviour, public IMeshModifier {
  public:
    render::Color effectColor{90, 90, 90, 255};
    float EffectFactor() const { return factor_; }
    /// Clamped into 0 ... 1; the graphic beside it is rebuilt.
    void SetEffectFactor(float factor);
    void ModifyMesh(VertexHelper& mesh) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Dirty();
    float factor_ = 0;
};

/// Colours each quad from `color1` to `color2` by its centre's place in the graphic's rectangle: bottom to
/// top when vertical, left to right otherwise; inverted swaps the ends.
class UiGradient final : public UiBehaviour, public IMeshModifier {
  public:
    render::Color color1 = render::colors::White;
    render::Color color2 = render::colors::White;
    bool Vertical() const { return vertical_; }
    bool Inverted() const { return inverted_; }
    void SetDirection(bool vertical, bool inverted);
    void ModifyMesh(VertexHelper& mesh) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Dirty();
    bool vertical_ = true;
    bool inverted_ = false;
};

}  // namespace terrarch::engine::ui
