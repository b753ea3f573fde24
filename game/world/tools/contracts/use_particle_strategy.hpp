// IUseParticleStrategy: how one particle-effect type is drawn; one strategy per type.
#pragma once

#include "engine/scene/vector.hpp"
#include "game/core/callbacks.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::world::tools {

class IUseParticleStrategy {
  public:
    virtual ~IUseParticleStrategy() = default;
    virtual data::EParticleEffectType ParticleType() const = 0;
    /// Starts the effect at a world point; the completable fires when it ends (some never fire).
    virtual core::ICompletable& Play(engine::scene::Vector2 position) = 0;
    virtual void Stop(engine::scene::Vector2 position) = 0;
};

}  // namespace terrarch::world::tools
