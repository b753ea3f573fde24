// The particle strategies whose course in time the game waits for: falling drops that land where they were
// asked to, the lava lump thrown in an arc, and the move system that walks views to their end points.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/callbacks.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/tools/particles/particle_strategies.hpp"

namespace terrarch::ecs::core {
class ITimeProvider;
class IRandomProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::world::settlements {
class ILifeTimeService;
}
namespace terrarch::world::units {
class IProjectileDamage;
class IProjectileDamageApplyService;
}  // namespace terrarch::world::units

namespace terrarch::world::tools {

/// One particle system per type into which every request emits one falling drop. Play only queues the
/// request; the next update emits it with a random fall time and fires its completion once the game time
/// reaches the landing, in the order of the landings.
class ADropParticleStrategySystem : public AUseSingleParticleStrategy<DropParticleView>,
                                    public engine::ecs::IUpdateSystem,
                                    public engine::ecs::IInitializeSystem,
                                    public ecs::core::IResetable {
  public:
    using Contracts = engine::di::Contracts<IUseParticleStrategy>;
    /// Gives its records back unfired.
    ~ADropParticleStrategySystem() override;

    /// A falling drop: its completion (made once with the record, reused with it), where and when it lands.
    struct ParticleLife {
        core::Completable OnComplete;
        engine::scene::Vector2 EndPosition{};
        float CompleteTime = 0.0f;
    };

    /// Copies the type's fall times and speed into the view; a type without drop settings throws
    /// "[<class>] No drop particle settings for: <type>".
    void Initialize() override;
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2) override {}
    void Update() override;
    /// Clears the drawn drops and forgets every waiting and falling drop without firing it.
    void Reset() override;

    std::size_t WaitingCount() const { return _waitInstantiate.size(); }
    std::size_t FallingCount() const { return _processed.size(); }

  protected:
    ADropParticleStrategySystem(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                                const char* strategyName, const ecs::core::ITimeProvider& timeProvider,
                                const data::IDropParticleSettingsDatabase& dropParticleSettings,
                                const ecs::core::IRandomProvider& randomProvider);

  private:
    /// Records live for the run and pass from strategy to strategy; none is ever destroyed.
    static std::vector<std::unique_ptr<ParticleLife>>& ParticleLifePool();
    static ParticleLife* TakeRecord();
    static void GiveBack(ParticleLife* record);
    /// Gives every waiting and falling record back without firing it.
    void DropRecords();

    const char* _strategyName;
    const ecs::core::ITimeProvider& _timeProvider;
    const data::IDropParticleSettingsDatabase& _dropParticleSettings;
    const ecs::core::IRandomProvider& _randomProvider;
    std::vector<ParticleLife*> _waitInstantiate;
    std::vector<ParticleLife*> _processed;
    engine::scene::Vector2 _tempV2{};
};

#define TERRARCH_DROP_PARTICLE_STRATEGY(Class, Type)                                                        \
    class Class final : public ADropParticleStrategySystem {                                                \
      public:                                                                                               \
        using Inject = engine::di::Inject<std::vector<IParticlePool*>, const ecs::core::ITimeProvider&,     \
                                          const data::IDropParticleSettingsDatabase&,                       \
                                          const ecs::core::IRandomProvider&>;                               \
        Class(std::vector<IParticlePool*> pools, const ecs::core::ITimeProvider& timeProvider,              \
              const data::IDropParticleSettingsDatabase& settings, const ecs::core::IRandomProvider& random) \
            : ADropParticleStrategySystem(pools, data::EParticleEffectType::Type, #Class, timeProvider,     \
                                          settings, random) {}                                              \
    };

TERRARCH_DROP_PARTICLE_STRATEGY(RainDropParticleStrategySystem, Rain)
TERRARCH_DROP_PARTICLE_STRATEGY(PlantSeedDropParticleStrategySystem, PlantSeeds)
TERRARCH_DROP_PARTICLE_STRATEGY(SnowDropParticleStrategySystem, Snow)
TERRARCH_DROP_PARTICLE_STRATEGY(FlyFireDropParticleStrategySystem, FlyFire)
TERRARCH_DROP_PARTICLE_STRATEGY(GrenadeDropParticleStrategySystem, Grenade)
TERRARCH_DROP_PARTICLE_STRATEGY(NapalmDropParticleStrategySystem, NapalmBomb)
TERRARCH_DROP_PARTICLE_STRATEGY(BombDropParticleStrategySystem, MegaBomb)
TERRARCH_DROP_PARTICLE_STRATEGY(FlyLavaDropParticleStrategySystem, FlyLava)
TERRARCH_DROP_PARTICLE_STRATEGY(FlyAcidParticleStrategySystem, FlyAcid)
TERRARCH_DROP_PARTICLE_STRATEGY(BlackHoleDropParticleStrategySystem, BlackHole)

#undef TERRARCH_DROP_PARTICLE_STRATEGY

/// A lump thrown from the asked position to a random tile within the type's radius; its landing is a
/// lifetime signal that the projectile damage subscribes to.
class ABallisticParticleStrategySystem : public AUseSingleParticleStrategy<BallisticParticleView>,
                                         public engine::di::IInitializable,
                                         public ecs::core::IResetable {
  public:
    /// Reads the type's settings (the database throws when there are none).
    void Initialize() override;
    /// Throws the lump and hands its damage to the projectile damage service; the signal fires at the
    /// landing. A flight time of 0 or less draws nothing and lands at the lifetime service's next update.
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2) override {}
    void Reset() override { ParticleView().Clear(); }

  protected:
    ABallisticParticleStrategySystem(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                                     const char* strategyName,
                                     const data::IBallisticParticleSettingsDatabase& ballisticDatabase,
                                     const ecs::core::IRandomProvider& randomProvider,
                                     settlements::ILifeTimeService& lifeTimeService,
                                     units::IProjectileDamageApplyService& projectileDamageApplyService);

    virtual std::unique_ptr<units::IProjectileDamage> CreateDamage(core::ICompletable& completable,
                                                                   core::Vector2Short tilePosition) = 0;

  private:
    const data::IBallisticParticleSettingsDatabase& _ballisticParticleSettingsDatabase;
    const ecs::core::IRandomProvider& _randomProvider;
    settlements::ILifeTimeService& _lifeTimeService;
    units::IProjectileDamageApplyService& _projectileDamageApplyService;
    data::BallisticParticleVo _settings;
};

/// The volcano's lump: it turns the landing tile and its four side neighbours into yellow lava.
class LavaBallisticParticleStrategySystem final : public ABallisticParticleStrategySystem {
  public:
    using Contracts = engine::di::Contracts<IUseParticleStrategy, engine::di::IInitializable, ecs::core::IResetable>;
    using Inject = engine::di::Inject<std::vector<IParticlePool*>, const data::IBallisticParticleSettingsDatabase&,
                                      const ecs::core::IRandomProvider&, settlements::ILifeTimeService&,
                                      units::IProjectileDamageApplyService&>;
    LavaBallisticParticleStrategySystem(std::vector<IParticlePool*> pools,
                                        const data::IBallisticParticleSettingsDatabase& ballisticDatabase,
                                        const ecs::core::IRandomProvider& randomProvider,
                                        settlements::ILifeTimeService& lifeTimeService,
                                        units::IProjectileDamageApplyService& projectileDamageApplyService);

  protected:
    std::unique_ptr<units::IProjectileDamage> CreateDamage(core::ICompletable& completable,
                                                           core::Vector2Short tilePosition) override;
};

class ISimpleMoveParticleSystem {
  public:
    virtual ~ISimpleMoveParticleSystem() = default;
    /// Walks the view to the end point at `speed` world units a second of game time; `onComplete` runs in
    /// the update in which it arrives.
    virtual void Add(AParticleView& view, engine::scene::Vector2 endPoint, float speed,
                     std::function<void()> onComplete) = 0;
};

/// Moves every added view straight to its end point once per update; arrived moves complete in the order
/// they were added and their records are reused.
class SimpleMoveParticleSystem final : public ISimpleMoveParticleSystem, public engine::ecs::IUpdateSystem {
  public:
    using Contracts = engine::di::Contracts<ISimpleMoveParticleSystem>;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&>;
    explicit SimpleMoveParticleSystem(const ecs::core::ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

    void Add(AParticleView& view, engine::scene::Vector2 endPoint, float speed,
             std::function<void()> onComplete) override;
    void Update() override;
    std::size_t MoveCount() const { return _processes1.size(); }

  private:
    struct ParticleProcess {
        AParticleView* View = nullptr;
        engine::scene::Vector2 EndPoint{};
        float Speed = 0.0f;
        std::function<void()> OnComplete;
    };

    const ecs::core::ITimeProvider& _timeProvider;
    std::vector<std::unique_ptr<ParticleProcess>> _pool;  // free records
    std::vector<std::unique_ptr<ParticleProcess>> _processes1;
    std::vector<std::unique_ptr<ParticleProcess>> _processes2;
    std::vector<std::int32_t> _completedIndexArray;
};

}  // namespace terrarch::world::tools
