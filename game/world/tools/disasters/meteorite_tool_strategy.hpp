// The meteorite: a paid tap launches a meteorite from the sky that blows a crater where it lands, and its
// pool of views.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/general_utils.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/map/views/world_effect_views.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class IMeteoriteDatabase;
}
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::world::map {
class ICameraShakeService;
class IExplosionService;
class IFireService;
class IMapService;
class ITileLayersService;
class MapEntity;
}  // namespace terrarch::world::map
namespace terrarch::world::units {
class IDamageService;
}

namespace terrarch::world::tools {

class IParticleEffectService;

/// The views of falling meteorites.
class IMeteoriteMemoryPool : public virtual core::IPool<map::Impls::MeteoriteView*> {};

/// Views wait at the hidden position; a view handed out plays, one taken back stops.
class MeteoriteMemoryPool final : public core::ADespawnablePool<map::Impls::MeteoriteView>,
                                  public IMeteoriteMemoryPool,
                                  public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kSceneCapacity = 10;
    static constexpr int kInitializationOrder = -1000;  // made before the tools use it

    using Contracts = engine::di::Contracts<IMeteoriteMemoryPool>;
    using ADespawnablePool::ADespawnablePool;

    /// Makes the capacity's views in advance.
    void Initialize() override { ADespawnablePool::Initialize(); }

  protected:
    void OnCreated(map::Impls::MeteoriteView*& item) override;
    void OnSpawned(map::Impls::MeteoriteView*& item) override;
    void OnDespawned(map::Impls::MeteoriteView*& item) override;
};

class MeteoriteToolStrategy final : public IUseToolStrategy,
                                    public ecs::core::IResetable,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
  public:
    static constexpr double kReportInterval = 0.5;  // seconds of game time between crater reports

    using Contracts = engine::di::Contracts<IUseToolStrategy, ecs::core::IResetable>;
    using Inject = engine::di::Inject<const data::IMeteoriteDatabase&, IMeteoriteMemoryPool&, map::IExplosionService&,
                                      units::IDamageService&, const ecs::core::IRandomProvider&,
                                      const map::ITileLayersService&, map::IMapService&, map::IFireService&,
                                      const data::IToolShakingDatabase&, map::ICameraShakeService&,
                                      IParticleEffectService&, const data::IToolsManaPriceDatabase&,
                                      persistence::IBalanceState&, engine::di::SignalBus&>;
    MeteoriteToolStrategy(const data::IMeteoriteDatabase& meteoriteDatabase, IMeteoriteMemoryPool& pool,
                          map::IExplosionService& explosionService, units::IDamageService& damageService,
                          const ecs::core::IRandomProvider& randomProvider,
                          const map::ITileLayersService& tileLayersService, map::IMapService& mapService,
                          map::IFireService& fireService, const data::IToolShakingDatabase& toolShakingDatabase,
                          map::ICameraShakeService& cameraShakeService, IParticleEffectService& particleEffectService,
                          const data::IToolsManaPriceDatabase& toolsManaPriceDatabase,
                          persistence::IBalanceState& balanceState, engine::di::SignalBus& signalBus);

    data::EToolType Type() const override { return data::EToolType::Meteorite; }
    /// Reads the shaking and starts the half-second report of craters (scaled game time).
    void Initialize() override;
    void Dispose() override;
    /// Short of mana: the window opens and nothing else happens. Otherwise launches a meteorite at the
    /// point and charges at once; it lands after the database's Time and its explosion is queued.
    void Use(engine::scene::Vector2 worldPoint) override;
    /// Pushes UseToolEvent when a launch since the last Stop was charged.
    void Stop() override;
    /// A new or loaded world: the meteorites in flight (or waiting for their blast) vanish without a
    /// crater and their views go back to the pool.
    void Reset() override;

    const core::Counter& ChangedTilesCounter() const { return _changedTilesCounter; }
    std::size_t InFlight() const { return _flights.size(); }

    /// The tile operation of the blast at power p, with v drawn for the tile; true when the tile changed.
    bool ExplodeTile(const map::MapEntity& tile, float power);
    /// The object operation: whatever has health is destroyed and reported.
    void ExplodeObject(ecs::generated::GameEntity& object);

  private:
    struct Flight {
        std::uint64_t id;
        map::Impls::MeteoriteView* view;
        engine::tween::Tween tween;
    };

    void Impact(std::uint64_t id, engine::scene::Vector2 worldPoint);
    void AfterExplosion(std::uint64_t id, engine::scene::Vector2 worldPoint);
    std::vector<Flight>::iterator Find(std::uint64_t id);
    void PushChangedTiles();

    const data::IMeteoriteDatabase& _meteoriteDatabase;
    IMeteoriteMemoryPool& _pool;
    map::IExplosionService& _explosionService;
    units::IDamageService& _damageService;
    const ecs::core::IRandomProvider& _randomProvider;
    const map::ITileLayersService& _tileLayersService;
    map::IMapService& _mapService;
    map::IFireService& _fireService;
    const data::IToolShakingDatabase& _toolShakingDatabase;
    map::ICameraShakeService& _cameraShakeService;
    IParticleEffectService& _particleEffectService;
    const data::IToolsManaPriceDatabase& _toolsManaPriceDatabase;
    persistence::IBalanceState& _balanceState;
    engine::di::SignalBus& _signalBus;
    core::Counter _changedTilesCounter;
    engine::rx::Disposable _pushInteractedTilesDisposable;
    data::ToolShakingVo _shakingSettings;
    std::vector<Flight> _flights;  // launched and not yet exploded
    std::uint64_t _nextFlightId = 1;
    bool _charged = false;
};

}  // namespace terrarch::world::tools
