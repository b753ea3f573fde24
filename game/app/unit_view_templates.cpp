// The unit view templates and the binding of the unit view pools.
#include "game/app/unit_view_templates.hpp"

#include <map>
#include <memory>
#include <string>

#include "engine/di/container.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/unit_sprite_packs.hpp"
#include "game/ecs/core/unit_looks.hpp"
#include "game/ecs/core/unit_views.hpp"
#include "game/world/settlements/objects/settlement_view_pools.hpp"
#include "game/world/units/life/unit_factory.hpp"
#include "game/world/units/life/unit_view_pools.hpp"

namespace terrarch::app {

namespace {

/// The model's class follows the unit's kind, read when the pool builds its objects (the settings table
/// is ready by then, not when the pools are bound).
engine::scene::Template ModelTemplate(const std::string& name, data::EObjectType type,
                                      const data::IUnitSettingsDatabase& settings) {
    return {name, [type, &settings](engine::scene::GameObject& root) {
                auto& renderer = root.AddComponent<engine::render::SpriteRenderer>();
                renderer.SetSortingLayer(world::settlements::kObjectsSortingLayer);
                const data::UnitSettingVo* row = settings.Get(type);
                if (row && row->unitType == data::EUnitType::Humanoid) {
                    root.AddComponent<ecs::core::Impls::HumanUnitView>(renderer);
                } else {
                    root.AddComponent<ecs::core::Impls::AnimalUnitView>(renderer);
                }
            }};
}

constexpr int kUnitPoolsInitializationOrder = -1000;  // with the other view pools, before the services

}  // namespace

void BindUnitViewPools(engine::di::Container& container, engine::scene::Scene& scene, const data::IUnitDatabase& units,
                   const data::IUnitSettingsDatabase& settings) {
    std::map<std::string, engine::scene::Template> templates;
    templates.emplace(units.UnitView(), engine::scene::Template{units.UnitView(), [](engine::scene::GameObject& root) {
                                                                    root.AddComponent<ecs::core::Impls::UnitView>();
                                                                }});
    for (const data::UnitVo& unit : units.Units()) {
        for (const std::string& prefab : unit.prefabs)
            templates.emplace(prefab, ModelTemplate(prefab, unit.Type(), settings));
    }
    world::units::BindUnitPools(container, units, scene,
                                [&templates](const std::string& id) -> const engine::scene::Template* {
                                    const auto found = templates.find(id);
                                    return found == templates.end() ? nullptr : &found->second;
                                });
    // set once for each class: it applies to every model pool
    container.BindInitializableExecutionOrder<world::units::UnitViewPool>(kUnitPoolsInitializationOrder);
    container.BindInitializableExecutionOrder<world::units::UnitModelViewPool>(kUnitPoolsInitializationOrder);
}

}  // namespace terrarch::app
