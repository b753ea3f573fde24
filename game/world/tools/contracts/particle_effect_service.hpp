// The particle-effect service as the rest of the game calls it: play or stop an effect at a world point.
#pragma once

#include <cstdint>

#include "engine/scene/vector.hpp"
#include "game/core/callbacks.hpp"

namespace terrarch::data {
enum class EParticleEffectType : std::int32_t;
}

namespace terrarch::world::tools {

class IParticleEffectService {
  public:
    virtual ~IParticleEffectService() = default;
    /// Plays the effect of `type` at a 2D world position; the completable signals the effect's end. A type
    /// without a registered strategy throws std::out_of_range.
    virtual core::ICompletable& Play(data::EParticleEffectType type, engine::scene::Vector2 position) = 0;
    virtual void Stop(data::EParticleEffectType type, engine::scene::Vector2 position) = 0;
};

}  // namespace terrarch::world::tools
