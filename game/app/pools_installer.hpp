// PoolsInstaller: binds the game scene's view pools and their capacities, in the order their objects are
// made: the projectile viewers, the plant (4096), building and item (256 each) views, a pool per particle
// record, the unit views (256) and a pool of 32 per unit model, the clouds (8), the meteorites (10) and the
// laser ray (1). Every pool but the ray makes its objects at the initialization order -1000, after the
// record accesses and profile states and before the services; the ray is made at the default order, and
// the viewers and particle factories when first asked for. A pool hands out a new object when its stock
// runs out: the capacity is what is made in advance, not a limit.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::world::tools {
class ParticleTemplates;
}

namespace terrarch::app {

class PoolsInstaller final : public engine::di::Installer {
  public:
    /// The pools' objects are made in `scene` from the templates the tables name: the particle views from
    /// `particles`, the ray and the meteorite from `effectSprites`. All three must outlive the container.
    PoolsInstaller(engine::scene::Scene& scene, const world::tools::ParticleTemplates& particles,
                   const core::PixelSpriteCatalogue& effectSprites);
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& _scene;
    const world::tools::ParticleTemplates& _particles;
    const core::PixelSpriteCatalogue& _effectSprites;
};

}  // namespace terrarch::app
