// ParticleEffectService: the strategies sorted by type, the one of type i at index i.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/tools/contracts/use_particle_strategy.hpp"

namespace terrarch::world::tools::Impls {

class ParticleEffectService final : public IParticleEffectService {
  public:
    using Inject = engine::di::Inject<std::vector<IUseParticleStrategy*>>;
    using Contracts = engine::di::Contracts<IParticleEffectService>;
    /// Throws "[ParticleEffectService] ..." unless there is exactly one strategy for every effect type: a
    /// gap or a double would shift every later type onto the wrong strategy.
    explicit ParticleEffectService(std::vector<IUseParticleStrategy*> strategies);

    core::ICompletable& Play(data::EParticleEffectType type, engine::scene::Vector2 position) override;
    void Stop(data::EParticleEffectType type, engine::scene::Vector2 position) override;

  private:
    IUseParticleStrategy& At(data::EParticleEffectType type) const;
    std::vector<IUseParticleStrategy*> _useParticleStrategies;  // sorted by ParticleType
};

}  // namespace terrarch::world::tools::Impls
