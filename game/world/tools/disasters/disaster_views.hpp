// The views of the laser ray and the meteorite as the game scene makes them: their templates, drawn from
// the shipped pixel sprites, and their pools.
#pragma once

#include "engine/scene/template.hpp"

namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::core {
class PixelSpriteCatalogue;
}

namespace terrarch::world::tools {

/// The beam ("laser_ray_*") on an offset child and the glow at its foot ("laser_bottom_*"). The catalogue
/// must outlive the copies.
engine::scene::Template LaserRayTemplate(const core::PixelSpriteCatalogue& sprites);
/// The falling rock ("meteorite_*").
engine::scene::Template MeteoriteTemplate(const core::PixelSpriteCatalogue& sprites);

/// Binds IMeteoriteMemoryPool (ten made in advance, at the initialization order -1000), then
/// ILaserRayMemoryPool (one ray, made at the default order, after every pool of -1000).
void BindDisasterViewPools(engine::di::Container& container, engine::scene::Scene& scene,
                           const core::PixelSpriteCatalogue& sprites);

}  // namespace terrarch::world::tools
