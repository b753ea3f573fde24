// A mesh effect that draws two gradient-coloured copies of a graphic, one shifted each way along an axis,
// under the graphic itself: a motion blur for spinning symbols and moving counters.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/core/list_pool.hpp"
#include "game/core/spatial_types.hpp"

namespace terrarch::ui::framework {

/// Colours along 0..1 given by keys in rising time order: linear between keys, flat beyond the ends.
struct ColorGradient {
    struct Key {
        float time = 0;
        core::Color color;
    };
    std::vector<Key> colorKeys;

    /// Black at 0, white at 1.
    static ColorGradient BlackToWhite();
    /// The colour at `time`; opaque white without keys.
    core::Color Evaluate(float time) const;
};

class UiMotionEffect final : public engine::ui::UiBehaviour, public engine::ui::IMeshModifier {
  public:
    enum class Type : std::int32_t { Vertical = 0, Horizontal = 1 };
    enum class Blend : std::int32_t { Override = 0, Add = 1, Multiply = 2 };

    static constexpr float K_MAX_EFFECT_DISTANCE = 600;
    /// The lists of the mesh step, shared by every motion effect; one is held only during one step.
    static core::ListPool<engine::ui::UIVertex>& UIVertexListPool() {
        return core::ListPool<engine::ui::UIVertex>::Instance();
    }

    // Editor data.
    Blend blendType = Blend::Override;
    Type directionType = Type::Vertical;
    ColorGradient effectGradient = ColorGradient::BlackToWhite();

    engine::scene::Vector2 EffectDistance() const { return effectDistance; }
    /// Clamps each component to -600..600; a change marks the graphic's vertices dirty.
    void SetEffectDistance(engine::scene::Vector2 distance);
    float Force() const { return force; }
    /// Clamps to 0..1 and marks the graphic's vertices dirty, even when the value is unchanged.
    void SetForce(float value);

    /// The stream of n vertices becomes 3n: n shifted by +force x d along the gradient, n shifted by -d
    /// along the inverted gradient, then the n unchanged vertices on top. An inactive effect, a stream
    /// without vertices and one without extent along the axis are left unchanged. An unknown direction
    /// or blend throws std::out_of_range, leaving the mesh unchanged.
    void ModifyMesh(engine::ui::VertexHelper& mesh) override;

  private:
    void MarkDirty();
    void Pass(std::vector<engine::ui::UIVertex>& vertices, std::size_t start, std::size_t end,
              engine::scene::Vector2 offset, bool invert, float min, float k) const;

    engine::scene::Vector2 effectDistance{1, -1};
    float force = 1;
};

}  // namespace terrarch::ui::framework
