// What the drop strategies and the drop tools are tested with: a random source whose float draws come
// from a script, and a template of a drop view over a particle system.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/tools/particles/particle_views.hpp"

namespace terrarch::world::tools::test {

/// Value() and the float ranges take their draws from `values` (a range draw maps its value v in [0, 1]
/// onto min + v (max − min)); integer draws from `ints`; the vector from `vectors`. Exhausted scripts give
/// 0 and the origin.
class ScriptedValues final : public ecs::core::IRandomProvider {
  public:
    mutable std::deque<float> values;
    mutable std::deque<std::int32_t> ints;
    mutable std::deque<engine::scene::Vector2> vectors;

    float Value() const override { return Next(); }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override {
        if (max <= min) return min;
        std::int32_t d = 0;
        if (!ints.empty()) {
            d = ints.front();
            ints.pop_front();
        }
        return min + d % (max - min);
    }
    std::int32_t Range(std::int32_t max) const override { return Range(0, max); }
    std::int16_t Range(std::int16_t max) const override {
        return static_cast<std::int16_t>(Range(0, static_cast<std::int32_t>(max)));
    }
    float Range(float min, float max) const override { return min + Next() * (max - min); }
    float Range(float max) const override { return Next() * max; }
    engine::scene::Vector2 GetVector2() const override {
        if (vectors.empty()) return {};
        const engine::scene::Vector2 v = vectors.front();
        vectors.pop_front();
        return v;
    }

  private:
    float Next() const {
        if (values.empty()) return 0.0f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

/// A view TView over a particle system that lives long enough for any drop of the tests.
template <typename TView>
engine::scene::Template DropViewTemplate(std::string name) {
    return {std::move(name), [](engine::scene::GameObject& root) {
                auto& system = root.AddComponent<engine::render::ParticleSystem>();
                system.Main().duration = 100.0f;
                system.Main().startLifetime = 100.0f;
                root.AddComponent<TView>(system);
            }};
}

}  // namespace terrarch::world::tools::test
