// The view templates and pools of items and buildings.
#include "game/world/settlements/objects/settlement_view_pools.hpp"

#include <memory>

#include "engine/di/container.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/data/building_views.hpp"
#include "game/data/plants.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/economy/item_factory.hpp"
#include "game/world/settlements/objects/plant_factory.hpp"

namespace terrarch::world::settlements {

// Builds the view templates for items, buildings and plants and binds a pool for each in the
// container. A template pairs a name with a function that equips a root object with a sprite
// renderer and then a view. Each binding defers its work to a factory function, which resolves the
// table holding the template name and hands the finished template to the pool. The tables
// therefore have to be resolvable by the time a pool is created, not when it is bound.
engine::scene::Template ItemViewTemplate(std::string name) {
    return {std::move(name), [](engine::scene::GameObject& root) {
                auto& renderer = root.AddComponent<engine::render::SpriteRenderer>();
                renderer.SetSortingLayer(kObjectsSortingLayer);
                // The renderer is added first because the view takes it as a constructor argument;
                // the item view takes a reference, the other two a pointer.
                root.AddComponent<ItemView>(renderer);
            }};
}

engine::scene::Template BuildingViewTemplate(std::string name) {
    return {std::move(name), [](engine::scene::GameObject& root) {
                auto& renderer = root.AddComponent<engine::render::SpriteRenderer>();
                renderer.SetSortingLayer(kObjectsSortingLayer);
                root.AddComponent<BuildingView>(&renderer);
            }};
}

engine::scene::Template PlantViewTemplate(std::string name) {
    // The name is moved into the template, while the function captures nothing and can equip any
    // number of roots.
    return {std::move(name), [](engine::scene::GameObject& root) {
                auto& renderer = root.AddComponent<engine::render::SpriteRenderer>();
                renderer.SetSortingLayer(kObjectsSortingLayer);
                root.AddComponent<PlantView>(&renderer);
            }};
}

// The factory function keeps a reference to the scene, so the scene must still exist when the pool
// is created.
void BindPlantViewPool(engine::di::Container& container, engine::scene::Scene& scene) {
    container.Bind<IPlantViewPool, engine::di::IInitializable>()
        .FromMethod([&scene](engine::di::Container& c) {
            const auto& prefabs = c.Resolve<data::IPlantPrefabsDatabase>();
            return std::make_unique<Impls::PlantViewPool>(c, scene, PlantViewTemplate(prefabs.PlantView()));
        })
        .AsSingle();
    // The order is registered for the concrete pool class, while users resolve the pool by its
    // interface.
    container.BindInitializableExecutionOrder<Impls::PlantViewPool>(Impls::PlantViewPool::kInitializationOrder);
}

// Binding IInitializable along with the pool interface lets the container initialise the same
// single instance that users resolve.
void BindBuildingViewPool(engine::di::Container& container, engine::scene::Scene& scene) {
    container.Bind<IBuildingViewPool, engine::di::IInitializable>()
        .FromMethod([&scene](engine::di::Container& c) {
            const auto& prefabs = c.Resolve<data::IBuildingPrefabsDatabase>();
            return std::make_unique<Impls::BuildingViewPool>(c, scene, BuildingViewTemplate(prefabs.GetView()));
        })
        .AsSingle();
    container.BindInitializableExecutionOrder<Impls::BuildingViewPool>(Impls::BuildingViewPool::kInitializationOrder);
}

// The name comes from the item icons table here, so that table, not a prefab table, has to be
// available to the container.
void BindItemViewPool(engine::di::Container& container, engine::scene::Scene& scene) {
    container.Bind<IItemViewPool, engine::di::IInitializable>()
        .FromMethod([&scene](engine::di::Container& c) {
            const auto& icons = c.Resolve<data::IItemIconsDatabase>();
            return std::make_unique<Impls::ItemViewPool>(c, scene, ItemViewTemplate(icons.ItemView()));
        })
        .AsSingle();
    container.BindInitializableExecutionOrder<Impls::ItemViewPool>(Impls::ItemViewPool::kInitializationOrder);
}

}  // namespace terrarch::world::settlements
