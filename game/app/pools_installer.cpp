// The game scene's pools, in their order.
#include "game/app/pools_installer.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "game/app/unit_view_templates.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/particles.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/map/views/world_effect_views.hpp"
#include "game/world/settlements/objects/settlement_view_pools.hpp"
#include "game/world/tools/disasters/disaster_views.hpp"
#include "game/world/tools/particles/particle_templates.hpp"
#include "game/world/tools/particles/projectile_viewer.hpp"

namespace terrarch::app {

namespace {

// clouds and their shadows over every object of the world
constexpr int kCloudShadowSortingLayer = 2;
// One above the shadows' layer, so a cloud covers its neighbours' shadows as well as its own.
constexpr int kCloudSortingLayer = 3;
// Relative to the cloud: with an unscaled, unrotated root at (100, 50) the shadow lies at (105,
// 43).
constexpr engine::scene::Vector3 kCloudShadowOffset{5.0f, -7.0f, 0.0f};

/// A cloud drifts above everything in the world, with its shadow below and to the right.
engine::scene::Template CloudTemplate(const std::string& name) {
    // Runs on each new object's root. It captures nothing, so the template stays usable after this
    // function returns.
    return {name, [](engine::scene::GameObject& root) {
                auto& picture = root.AddComponent<world::map::Impls::CloudRenderer>();
                picture.SetSortingLayer(kCloudSortingLayer);
                // Alpha 210 of 255 leaves the cloud about 82% opaque; the shadow's 70 is about
                // 27%.
                picture.SetColor({255, 255, 255, 210});
                // As a child of the root, the shadow follows the drifting cloud without being
                // moved itself.
                auto& shadowObject = root.GetScene().CreateObject("Shadow", &root.GetTransform());
                shadowObject.GetTransform().SetLocalPosition(kCloudShadowOffset);
                auto& shadow = shadowObject.AddComponent<world::map::Impls::CloudRenderer>();
                shadow.SetSortingLayer(kCloudShadowSortingLayer);
                shadow.SetColor({0, 0, 0, 70});
                // Added last because the view takes both renderers.
                root.AddComponent<world::map::Impls::CloudView>(picture, shadow);
            }};
}

}  // namespace

// Only stores the references; no table is read before InstallBindings.
PoolsInstaller::PoolsInstaller(engine::scene::Scene& scene, const world::tools::ParticleTemplates& particles,
                               const core::PixelSpriteCatalogue& effectSprites)
    : _scene(scene), _particles(particles), _effectSprites(effectSprites) {}

// The databases are resolved while the bindings are being made, so they must be bound before this
// installer runs. Keep the order of the calls, since it decides the order in which the pools'
// objects are made.
void PoolsInstaller::InstallBindings(engine::di::Container& c) {
    world::tools::BindProjectileViewerSystems(c, _scene, c.Resolve<data::IProjectileDatabase>());
    world::settlements::BindPlantViewPool(c, _scene);
    world::settlements::BindBuildingViewPool(c, _scene);
    world::settlements::BindItemViewPool(c, _scene);
    world::tools::BindParticleViews(c, c.Resolve<data::IParticleDatabase>(), _scene, _particles);
    BindUnitViewPools(c, _scene, c.Resolve<data::IUnitDatabase>(), c.Resolve<data::IUnitSettingsDatabase>());
    // The pool itself is built here and handed over to the container, with its template named by
    // the cloud table.
    c.BindInterfacesTo<world::map::Impls::CloudPool>()
        .FromInstance(std::make_unique<world::map::Impls::CloudPool>(
            c, _scene, CloudTemplate(c.Resolve<data::ICloudDatabase>().CloudPrefab()), "Clouds",
            world::map::Impls::CloudPool::kSceneCapacity))
        .AsSingle();
    // Without this the clouds would be made at the default order instead of with the other pools.
    c.BindInitializableExecutionOrder<world::map::Impls::CloudPool>(world::map::Impls::CloudPool::kInitializationOrder);
    world::tools::BindDisasterViewPools(c, _scene, _effectSprites);  // the meteorites, then the ray
}

}  // namespace terrarch::app
