// The laser ray's and the meteorite's templates and pools.
#include "game/world/tools/disasters/disaster_views.hpp"

#include <memory>

#include "engine/di/container.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/tools/disasters/meteorite_tool_strategy.hpp"

namespace terrarch::world::tools {

namespace {

// Builds the laser ray and meteorite view objects from two-frame sprite packs and registers the
// pools that hold them. Each template carries a builder that fills an empty root: pictures go on
// first, then the view component, which gets their renderers and takes over the packs. The bind
// function wraps the templates in factories that the container runs later. Scene and catalogue are
// captured by reference all the way, so both must outlive the pools.
constexpr int kEffectSortingLayer = 2;  // over the map's overlays
// Shown time of one frame; a full two-frame loop takes 0.2 s.
constexpr float kFrameSeconds = 0.1f;

/// A two-frame loop of "<prefix>0" and "<prefix>1".
core::SpritePack TwoFrames(const core::PixelSpriteCatalogue& sprites, const std::string& prefix) {
    // Frame "0" is both the default sprite, which the templates show at once, and the loop's first
    // frame.
    const core::SpriteRef& first = sprites.Get(prefix + "0");
    return core::SpritePack(first, {{first, kFrameSeconds}, {sprites.Get(prefix + "1"), kFrameSeconds}});
}

engine::render::SpriteRenderer& Picture(engine::scene::GameObject& object, const core::SpriteRef& sprite) {
    auto& renderer = object.AddComponent<engine::render::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayer(kEffectSortingLayer);
    return renderer;
}

}  // namespace

engine::scene::Template LaserRayTemplate(const core::PixelSpriteCatalogue& sprites) {
    return {"view_laser_ray", [&sprites](engine::scene::GameObject& root) {
                engine::scene::Scene& scene = root.GetScene();
                // Only the beam hangs on this child. The glow is parented to the root, so moving
                // the offset shifts the beam and leaves its foot in place.
                auto& offset = scene.CreateObject("OffsetTransform", &root.GetTransform());
                core::SpritePack ray = TwoFrames(sprites, "laser_ray_");
                core::SpritePack bottom = TwoFrames(sprites, "laser_bottom_");
                // The default sprites must be read before the packs are moved into the view below.
                auto& rayRenderer = Picture(offset, ray.DefaultSprite());
                auto& bottomObject = scene.CreateObject("BottomEffect", &root.GetTransform());
                auto& bottomRenderer = Picture(bottomObject, bottom.DefaultSprite());
                root.AddComponent<map::Impls::LaserRayView>(rayRenderer, std::move(ray), bottomRenderer,
                                                            std::move(bottom), offset.GetTransform());
            }};
}

engine::scene::Template MeteoriteTemplate(const core::PixelSpriteCatalogue& sprites) {
    return {"view_meteorite", [&sprites](engine::scene::GameObject& root) {
                core::SpritePack rock = TwoFrames(sprites, "meteorite_");
                // The rock is drawn on the root itself, so this view needs no child objects.
                auto& renderer = Picture(root, rock.DefaultSprite());
                root.AddComponent<map::Impls::MeteoriteView>(renderer, std::move(rock));
            }};
}

void BindDisasterViewPools(engine::di::Container& container, engine::scene::Scene& scene,
                           const core::PixelSpriteCatalogue& sprites) {
    // The factory runs after this function has returned, hence the captured references must be to
    // long-lived objects.
    container.BindInterfacesTo<MeteoriteMemoryPool>()
        .FromMethod([&scene, &sprites](engine::di::Container& c) {
            return std::make_unique<MeteoriteMemoryPool>(c, scene, MeteoriteTemplate(sprites), "Meteorite",
                                                         MeteoriteMemoryPool::kSceneCapacity);
        })
        .AsSingle();
    container.BindInitializableExecutionOrder<MeteoriteMemoryPool>(MeteoriteMemoryPool::kInitializationOrder);
    container.BindInterfacesTo<map::Impls::LaserRayMemoryPool>()
        .FromMethod([&scene, &sprites](engine::di::Container& c) {
            return std::make_unique<map::Impls::LaserRayMemoryPool>(
                c, scene, LaserRayTemplate(sprites), "LaserRay", map::Impls::LaserRayMemoryPool::kSceneCapacity);
        })
        .AsSingle();
}

}  // namespace terrarch::world::tools
