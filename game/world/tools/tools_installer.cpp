// The tools installer.
#include "game/world/tools/tools_installer.hpp"

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/world/map/camera_service.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/map/map_service.hpp"
#include "game/world/map/quad_grid.hpp"
#include "game/world/map/tile_effect_services.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/map/world_effect_pools.hpp"
#include "game/world/units/damage_service.hpp"
#include "game/world/units/effect_service.hpp"
#include "game/world/units/health_service.hpp"
#include "game/world/units/unit_service.hpp"
#include "game/world/tools/particle_effect_service.hpp"
#include "game/data/tools_database.hpp"
#include "game/world/tools/brush_service_impl.hpp"
#include "game/world/tools/earthquake_tool_strategy.hpp"
#include "game/world/tools/heat_lightning_volcano_tool_strategies.hpp"
#include "game/world/tools/laser_ray_tool_strategy.hpp"
#include "game/world/tools/meteorite_tool_strategy.hpp"
#include "game/world/tools/tool_service.hpp"
#include "game/world/tools/unit_effect_tool_strategies.hpp"
#include "game/world/tools/brush_drop_tool_strategies.hpp"
#include "game/world/tools/explosion_tool_strategies.hpp"
#include "game/world/tools/rain_tool_strategies.hpp"
#include "game/world/tools/selection_tool_strategies.hpp"
#include "game/world/tools/terrain_tool_strategies.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/world/map/map.hpp"
#include "game/world/settlements/destroying_visualize_service.hpp"

#include <memory>
#include <type_traits>
#include <utility>

namespace terrarch::world::tools {

namespace {

using engine::di::Container;

// The strategies built over service groups have no injection list: each is made by a small method that
// fills the groups from the container.
BrushToolServices Brush(Container& c) {
    // The braces fill the group by position, so the order here must follow the order of the
    // members in BrushToolServices. The tools made by the factories below take this group first,
    // except the two selection tools, which have no brush group.
    return {c.Resolve<IBrushService>(),
            c.Resolve<map::IMapMath>(),
            c.Resolve<data::IToolsManaPriceDatabase>(),
            c.Resolve<persistence::IBalanceState>(),
            c.Resolve<engine::di::SignalBus>(),
            c.Resolve<ecs::core::ITimeProvider>()};
}

// Rain and the tools of BindDropTool share this group. It already carries the particle settings
// database, which is why those factories do not pass ParticleSettings as well.
DropToolServices Drops(Container& c) {
    return {c.Resolve<data::IParticleToolSettingsDatabase>(), c.Resolve<ecs::core::IRandomProvider>(),
            c.Resolve<IParticleEffectService>(), c.Resolve<map::IMapEntityHolder>()};
}

// Tile, level and clearing tools share this group: it joins the entity holder, the particle
// effects, the map and its tile layers.
TerrainToolServices Terrain(Container& c) {
    return {c.Resolve<map::IMapEntityHolder>(), c.Resolve<IParticleEffectService>(), c.Resolve<map::IMapService>(),
            c.Resolve<map::ITileLayersService>()};
}

// Every tool bound as an IExplosionTool here gets this group, whatever else its constructor asks
// for. Shake settings and the shake service travel together in it.
ExplosionToolServices Explosion(Container& c) {
    return {c.Resolve<IParticleEffectService>(), c.Resolve<map::IExplosionService>(),
            c.Resolve<map::ICameraShakeService>(), c.Resolve<data::IExplosionToolSettingsDatabase>(),
            c.Resolve<data::IToolShakingDatabase>()};
}

// Only the tools of BindBombTool take this group. Napalm and the black hole resolve the random
// provider and their remaining services one by one, so a member added here does not reach them.
BombServices Bomb(Container& c) {
    return {c.Resolve<ecs::core::IRandomProvider>(), c.Resolve<units::IDamageService>(),
            c.Resolve<map::ITileLayersService>(), c.Resolve<map::IMapService>()};
}

// Level, clearing and explosion tools take this database as an argument of its own, between the
// brush group and the rest.
const data::IParticleToolSettingsDatabase& ParticleSettings(Container& c) {
    return c.Resolve<data::IParticleToolSettingsDatabase>();
}

/// Binds one strategy under the tool contract (and Extra...), with the lifecycle interfaces it has.
template <typename T, typename... Extra, typename F>
void BindTool(Container& c, F make) {
    // The binder is kept in a variable so that more contracts can be added before the factory is
    // set. Its type depends on T, hence the template keyword before the member calls.
    auto binder = c.Bind<IUseToolStrategy, Extra...>().template To<T>();
    // With if constexpr the branch is dropped at compile time for a tool without the interface, so
    // AlsoAs is never instantiated for a type that T does not implement. A tool that later derives
    // from the interface is picked up without a change here.
    if constexpr (std::is_base_of_v<engine::di::IInitializable, T>)
        binder.template AlsoAs<engine::di::IInitializable>();
    if constexpr (std::is_base_of_v<engine::di::IDisposable, T>) binder.template AlsoAs<engine::di::IDisposable>();
    // The factory is moved because this is its last use. The factories below capture nothing and
    // resolve from the container passed to them, so they hold no reference to the installer's
    // argument.
    binder.FromMethod(std::move(make)).AsSingle();
}

/// A tile painter: brush and terrain groups only.
template <typename T>
void BindTileTool(Container& c) {
    // T must be constructible from exactly these two groups in this order. A tool that needs one
    // service more does not fit and wants another helper or a binder of its own.
    BindTool<T>(c, [](Container& k) { return std::make_unique<T>(Brush(k), Terrain(k)); });
}

/// A tool that lifts or lowers the ground.
template <typename T>
void BindLevelTool(Container& c) {
    // The particle settings stand between the two groups, which is the only difference from a tile
    // painter's arguments.
    BindTool<T>(c, [](Container& k) { return std::make_unique<T>(Brush(k), ParticleSettings(k), Terrain(k)); });
}

/// A tool that clears what stands on the tiles (axe, demolition, sickle).
template <typename T>
void BindClearingTool(Container& c) {
    // These tools take a level tool's arguments and then two more services, the last of them from
    // the settlements side.
    BindTool<T>(c, [](Container& k) {
        return std::make_unique<T>(Brush(k), ParticleSettings(k), Terrain(k), k.Resolve<ecs::core::IGameUtils>(),
                                   k.Resolve<settlements::IDestroyingVisualizeService>());
    });
}

/// A drop tool whose own service is one more map service.
template <typename T, typename TService>
void BindDropTool(Container& c) {
    // TService cannot be deduced from the call, so each use names it: the freezing tool takes
    // ISnowService, the fire tool IFireService, lava and acid IMapService. The tool's constructor
    // must accept that interface as its third argument.
    BindTool<T>(c, [](Container& k) { return std::make_unique<T>(Brush(k), Drops(k), k.Resolve<TService>()); });
}

/// A bomb with the shared bomb services (grenade, mega bomb).
template <typename T>
void BindBombTool(Container& c) {
    // The extra contract makes the same binding available as IExplosionTool too, so T has to
    // implement both interfaces.
    BindTool<T, IExplosionTool>(c, [](Container& k) {
        return std::make_unique<T>(Brush(k), ParticleSettings(k), k.Resolve<map::IMapEntityHolder>(), Explosion(k),
                                   Bomb(k));
    });
}

// Rain needs six services besides the brush and drop groups, more than the single one BindDropTool
// can pass, so it fills the strategy's own Services group. That group is also filled by position.
void BindRain(Container& c) {
    BindTool<RainToolDrawStrategy>(c, [](Container& k) {
        RainToolDrawStrategy::Services rain{k.Resolve<units::IEffectService>(), k.Resolve<map::IGrassService>(),
                                            k.Resolve<map::IWaterService>(),    k.Resolve<map::IMapService>(),
                                            k.Resolve<map::IMapGridReadOnly>(), k.Resolve<map::ITileLayersService>()};
        return std::make_unique<RainToolDrawStrategy>(Brush(k), Drops(k), rain);
    });
}

// Napalm does not fit BindBombTool: its random provider comes before the entity holder, and the
// fire service takes the place of the bomb group.
void BindNapalm(Container& c) {
    BindTool<NapalmExplosionStrategy, IExplosionTool>(c, [](Container& k) {
        return std::make_unique<NapalmExplosionStrategy>(Brush(k), ParticleSettings(k),
                                                         k.Resolve<ecs::core::IRandomProvider>(),
                                                         k.Resolve<map::IMapEntityHolder>(), Explosion(k),
                                                         k.Resolve<map::IFireService>());
    });
}

// The arguments match napalm's up to the explosion group; after it come the damage and map
// services instead of the fire service.
void BindBlackHole(Container& c) {
    BindTool<BlackHoleExplosionToolStrategy, IExplosionTool>(c, [](Container& k) {
        return std::make_unique<BlackHoleExplosionToolStrategy>(
            Brush(k), ParticleSettings(k), k.Resolve<ecs::core::IRandomProvider>(), k.Resolve<map::IMapEntityHolder>(),
            Explosion(k), k.Resolve<units::IDamageService>(), k.Resolve<map::IMapService>());
    });
}

// Selection works without brush, terrain or price services, so the factory resolves single
// interfaces only: the map, its read-only grid, the signal bus and the input utilities.
void BindSelectUnit(Container& c) {
    BindTool<SelectUnitToolStrategy>(c, [](Container& k) {
        return std::make_unique<SelectUnitToolStrategy>(k.Resolve<map::IMap>(), k.Resolve<engine::di::SignalBus>(),
                                                        k.Resolve<ecs::core::IInputUtils>(),
                                                        k.Resolve<map::IMapGridReadOnly>());
    });
}

// The argument list is that of the unit selection with the settlement utilities added in the
// middle, between the signal bus and the input utilities.
void BindSelectSettlement(Container& c) {
    BindTool<SelectSettlementToolStrategy>(c, [](Container& k) {
        return std::make_unique<SelectSettlementToolStrategy>(
            k.Resolve<map::IMap>(), k.Resolve<engine::di::SignalBus>(), k.Resolve<ecs::core::ISettlementUtils>(),
            k.Resolve<ecs::core::IInputUtils>(), k.Resolve<map::IMapGridReadOnly>());
    });
}

}  // namespace

// The calls only register bindings, and their order carries meaning: a tool moved to sit beside
// others of its kind would change its place in the tool list. That is why the helper calls and the
// direct bindings are mixed.
void ToolsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Impls::ToolService>().AsSingle();
    container.BindInterfacesTo<Impls::BrushService>().AsSingle();
    // The tool strategies, in the order of the tool list. The unit spawning tools (between Hill and Healing,
    // and between Madness and Rain) and the plant tools (after Rain, and between the black hole and the
    // selection tools) join at their places when they are built.
    BindLevelTool<DownToolStrategy>(container);
    // The helper is chosen by the constructor of the tool, not by its theme.
    BindLevelTool<UpToolStrategy>(container);
    BindTileTool<ShallowWaterTileToolStrategy>(container);
    BindTileTool<ForestGroundTileToolStrategy>(container);
    BindTileTool<PlainGroundTileToolStrategy>(container);
    BindTileTool<RockTileToolStrategy>(container);
    BindTileTool<SandTileToolStrategy>(container);
    BindClearingTool<AxeToolStrategy>(container);
    BindClearingTool<DemolitionToolStrategy>(container);
    BindClearingTool<SickleToolStrategy>(container);
    // From here the tile painters go on after the clearing tools; they are split in two runs to
    // keep the list order.
    BindTileTool<BucketToolStrategy>(container);
    BindTileTool<FingerToolStrategy>(container);
    BindTileTool<DeepOceanToolStrategy>(container);
    BindTileTool<OceanToolStrategy>(container);
    BindTileTool<HillToolStrategy>(container);
    // The tools bound directly have no factory here, so the container has to know their
    // constructor arguments from the classes themselves. Giving one of them a service group would
    // mean moving it to a BindTool helper.
    container.BindInterfacesTo<HealingToolStrategy>().AsSingle();
    container.BindInterfacesTo<BlessingToolStrategy>().AsSingle();
    container.BindInterfacesTo<CursingToolStrategy>().AsSingle();
    container.BindInterfacesTo<AcceleratingToolStrategy>().AsSingle();
    container.BindInterfacesTo<DeceleratingToolStrategy>().AsSingle();
    container.BindInterfacesTo<ZombieVirusToolStrategy>().AsSingle();
    container.BindInterfacesTo<MadnessToolStrategy>().AsSingle();
    BindRain(container);
    // The second argument picks the service passed last to the constructor; a wrong one shows up
    // as a compile error when it does not convert to the parameter's type.
    BindDropTool<FreezingToolStrategy, map::ISnowService>(container);
    container.BindInterfacesTo<HeatToolStrategy>().AsSingle();
    BindDropTool<FireToolStrategy, map::IFireService>(container);
    container.BindInterfacesTo<LightingToolDrawStrategy>().AsSingle();
    container.BindInterfacesTo<DeathToolStrategy>().AsSingle();
    // Lava and acid both work through the map service, so they differ from each other only in the
    // strategy type.
    BindDropTool<LavaToolStrategy, map::IMapService>(container);
    container.BindInterfacesTo<VolcanoToolStrategy>().AsSingle();
    BindDropTool<AcidToolStrategy, map::IMapService>(container);
    container.BindInterfacesTo<PlagueToolDrawStrategy>().AsSingle();
    BindBombTool<GrenadeToolStrategy>(container);
    // Napalm stays between the two shared-service bombs although it has its own helper, because
    // the position counts.
    BindNapalm(container);
    BindBombTool<MegaExplosionStrategy>(container);
    container.BindInterfacesTo<EarthquakeToolStrategy>().AsSingle();
    container.BindInterfacesTo<MeteoriteToolStrategy>().AsSingle();
    container.BindInterfacesTo<LaserRayToolStrategy>().AsSingle();
    // This is the last of the four tools that can also be resolved as IExplosionTool, after the
    // grenade, napalm and the mega bomb.
    BindBlackHole(container);
    BindSelectUnit(container);
    BindSelectSettlement(container);
}

}  // namespace terrarch::world::tools
