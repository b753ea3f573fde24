// The tool strategies of the game scene, in the tool list's order.
#include "game/app/tools_installer.hpp"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/building_races.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/data/tools_database.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/tools/flow/brush_service_impl.hpp"
#include "game/world/tools/disasters/earthquake_tool_strategy.hpp"
#include "game/world/tools/disasters/heat_lightning_volcano_tool_strategies.hpp"
#include "game/world/tools/disasters/laser_ray_tool_strategy.hpp"
#include "game/world/tools/disasters/meteorite_tool_strategy.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"
#include "game/world/tools/units/unit_band_tool_strategies.hpp"
#include "game/world/tools/units/unit_effect_tool_strategies.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"
#include "game/world/tools/disasters/explosion_tool_strategies.hpp"
#include "game/world/tools/landscape/plant_tool_strategies.hpp"
#include "game/world/settlements/objects/plant_service_impl.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/world/tools/landscape/rain_tool_strategies.hpp"
#include "game/world/tools/units/selection_tool_strategies.hpp"
#include "game/world/tools/landscape/terrain_tool_strategies.hpp"
#include "game/world/tools/units/unit_tool_strategies.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::app {

namespace {

using namespace world::tools;  // the strategies and their service groups
namespace map = world::map;
namespace units = world::units;
namespace settlements = world::settlements;

// Registers the tools of the game scene with the container under the shared tool contract, one
// call for each tool. Classes the container can build by itself go through BindStrategy or
// BindInterfacesTo; the others go through BindTool with a small factory that fills service groups
// such as Brush, Drops and Terrain and passes them to the constructor. The factories receive the
// container as an argument when a tool is made, so installing only records how to build it.
// InstallBindings sets the order of the calls, and with it the order of the tools.
template <typename TStrategy>
void BindStrategy(engine::di::Container& c) {
    c.Bind<IUseToolStrategy>().To<TStrategy>().AsSingle();
}

using engine::di::Container;

// The strategies built over service groups have no injection list: each is made by a small method that
// fills the groups from the container.
BrushToolServices Brush(Container& c) {
    // The services go in by position, so their order has to follow the group's declaration. The
    // braces also resolve them from left to right, the brush service first.
    return {c.Resolve<IBrushService>(),
            c.Resolve<map::IMapMath>(),
            c.Resolve<data::IToolsManaPriceDatabase>(),
            c.Resolve<persistence::IBalanceState>(),
            c.Resolve<engine::di::SignalBus>(),
            c.Resolve<ecs::core::ITimeProvider>()};
}

// Used by the drop tools, rain and plant seeds. The particle settings are already part of this
// group, which is why those factories do not pass ParticleSettings separately.
DropToolServices Drops(Container& c) {
    return {c.Resolve<data::IParticleToolSettingsDatabase>(), c.Resolve<ecs::core::IRandomProvider>(),
            c.Resolve<IParticleEffectService>(), c.Resolve<map::IMapEntityHolder>()};
}

// Used by the tile, level and clearing tools. It carries no particle settings, so the level and
// clearing factories hand these over as an argument of their own, between the brush and this
// group.
TerrainToolServices Terrain(Container& c) {
    return {c.Resolve<map::IMapEntityHolder>(), c.Resolve<IParticleEffectService>(), c.Resolve<map::IMapService>(),
            c.Resolve<map::ITileLayersService>()};
}

// Shared by all four factories that bind under IExplosionTool by name. The map holder and the
// random source are not in it, so a tool that needs them gets them separately.
ExplosionToolServices Explosion(Container& c) {
    return {c.Resolve<IParticleEffectService>(), c.Resolve<map::IExplosionService>(),
            c.Resolve<map::ICameraShakeService>(), c.Resolve<data::IExplosionToolSettingsDatabase>(),
            c.Resolve<data::IToolShakingDatabase>()};
}

// Only for the tools bound with BindBombTool. Napalm and the black hole resolve the few services
// they need one by one instead.
BombServices Bomb(Container& c) {
    return {c.Resolve<ecs::core::IRandomProvider>(), c.Resolve<units::IDamageService>(),
            c.Resolve<map::ITileLayersService>(), c.Resolve<map::IMapService>()};
}

// Passes on a reference to the container's own object without copying it, so it is valid only as
// long as the container keeps that object.
const data::IParticleToolSettingsDatabase& ParticleSettings(Container& c) {
    return c.Resolve<data::IParticleToolSettingsDatabase>();
}

/// Binds one strategy under the tool contract (and Extra...), with the lifecycle interfaces it has.
template <typename T, typename... Extra, typename F>
void BindTool(Container& c, F make) {
    // Extra may be empty: BindTool<RainToolDrawStrategy> binds the tool contract alone, while
    // BindTool<NapalmExplosionStrategy, IExplosionTool> binds both contracts to one class. F is
    // always deduced from the factory and is never written at the call.
    auto binder = c.Bind<IUseToolStrategy, Extra...>().template To<T>();
    // The check is made at compile time, so a class without the interface does not even compile
    // the branch. It is needed because Bind names only the contracts listed above; a tool with an
    // Initialize or Dispose step would otherwise not be registered for it.
    if constexpr (std::is_base_of_v<engine::di::IInitializable, T>)
        binder.template AlsoAs<engine::di::IInitializable>();
    if constexpr (std::is_base_of_v<engine::di::IDisposable, T>) binder.template AlsoAs<engine::di::IDisposable>();
    // Comes last, once all contracts are collected. AsSingle makes one object serve all of them,
    // so the tool initialized through IInitializable is the same one that is used as
    // IUseToolStrategy. The factory is moved because it is not needed here again.
    binder.FromMethod(std::move(make)).AsSingle();
}

/// A tile painter: brush and terrain groups only.
template <typename T>
void BindTileTool(Container& c) {
    // The lambda captures nothing and works on the container passed to it, so it does not hold on
    // to the reference c after the installer has returned. The other factories do the same.
    BindTool<T>(c, [](Container& k) { return std::make_unique<T>(Brush(k), Terrain(k)); });
}

/// A tool that lifts or lowers the ground.
template <typename T>
void BindLevelTool(Container& c) {
    BindTool<T>(c, [](Container& k) { return std::make_unique<T>(Brush(k), ParticleSettings(k), Terrain(k)); });
}

/// A tool that clears what stands on the tiles (axe, demolition, sickle).
template <typename T>
void BindClearingTool(Container& c) {
    // Takes the arguments of a level tool plus two services, for destroying entities and for
    // showing it. T's constructor must accept exactly this order.
    BindTool<T>(c, [](Container& k) {
        return std::make_unique<T>(Brush(k), ParticleSettings(k), Terrain(k), k.Resolve<ecs::core::IGameUtils>(),
                                   k.Resolve<settlements::IDestroyingVisualizeService>());
    });
}

/// A drop tool whose own service is one more map service.
template <typename T, typename TService>
void BindDropTool(Container& c) {
    // TService is the third constructor argument: BindDropTool<FireToolStrategy,
    // map::IFireService> builds the tool from Brush, Drops and the fire service. Lava and acid
    // both pass the plain map service here.
    BindTool<T>(c, [](Container& k) { return std::make_unique<T>(Brush(k), Drops(k), k.Resolve<TService>()); });
}

/// A bomb with the shared bomb services (grenade, mega bomb).
template <typename T>
void BindBombTool(Container& c) {
    // Binds under IExplosionTool too, so code that asks for explosion tools finds these next to
    // the ordinary tool list.
    BindTool<T, IExplosionTool>(c, [](Container& k) {
        return std::make_unique<T>(Brush(k), ParticleSettings(k), k.Resolve<map::IMapEntityHolder>(), Explosion(k),
                                   Bomb(k));
    });
}

void BindRain(Container& c) {
    BindTool<RainToolDrawStrategy>(c, [](Container& k) {
        // Rain needs six services that no shared group combines, so they are gathered in the
        // strategy's own struct, again by position.
        RainToolDrawStrategy::Services rain{k.Resolve<units::IEffectService>(), k.Resolve<map::IGrassService>(),
                                            k.Resolve<map::IWaterService>(),    k.Resolve<map::IMapService>(),
                                            k.Resolve<map::IMapGridReadOnly>(), k.Resolve<map::ITileLayersService>()};
        return std::make_unique<RainToolDrawStrategy>(Brush(k), Drops(k), rain);
    });
}

void BindNapalm(Container& c) {
    BindTool<NapalmExplosionStrategy, IExplosionTool>(c, [](Container& k) {
        // Unlike the bombs it takes no Bomb group: the random source comes before the map holder,
        // and the fire service after the explosion group.
        return std::make_unique<NapalmExplosionStrategy>(Brush(k), ParticleSettings(k),
                                                         k.Resolve<ecs::core::IRandomProvider>(),
                                                         k.Resolve<map::IMapEntityHolder>(), Explosion(k),
                                                         k.Resolve<map::IFireService>());
    });
}

void BindBlackHole(Container& c) {
    BindTool<BlackHoleExplosionToolStrategy, IExplosionTool>(c, [](Container& k) {
        // Begins like napalm but ends with the damage and map services. Since the arguments are
        // positional, the two constructors cannot be treated as interchangeable.
        return std::make_unique<BlackHoleExplosionToolStrategy>(
            Brush(k), ParticleSettings(k), k.Resolve<ecs::core::IRandomProvider>(), k.Resolve<map::IMapEntityHolder>(),
            Explosion(k), k.Resolve<units::IDamageService>(), k.Resolve<map::IMapService>());
    });
}

/// A plant tool: the pointer, the camera, the map and the payment.
template <typename T>
void BindPlantTool(Container& c) {
    BindTool<T>(c, [](Container& k) {
        // Ten services by position. There is no Brush group: a plant is placed at the pointer
        // through the camera and the placement services, so price, balance and signal bus, which
        // other tools get with the brush, are listed here directly.
        return std::make_unique<T>(PlantToolServices{
            k.Resolve<IPointerScreenPosition>(), k.Resolve<core::ISceneCamera>(), k.Resolve<map::IMapEntityHolder>(),
            k.Resolve<map::IMapMath>(), k.Resolve<ecs::core::ICommandsBuffer>(),
            k.Resolve<data::IToolsManaPriceDatabase>(), k.Resolve<persistence::IBalanceState>(),
            k.Resolve<engine::di::SignalBus>(), k.Resolve<map::IPlacementService>(),
            k.Resolve<map::IPlacedOnTileService>()});
    });
}

void BindPlantSeeds(Container& c) {
    BindTool<PlantSeedsToolStrategy>(c, [](Container& k) {
        // A vector of ASpreadStrategy pointers does not convert to a vector of ISpreadStrategy
        // pointers, so the elements are converted one at a time, in the order the container gives
        // them. The pointers are plain and do not own the strategies.
        std::vector<settlements::ISpreadStrategy*> spreads;
        for (settlements::Impls::ASpreadStrategy* strategy : k.ResolveAll<settlements::Impls::ASpreadStrategy>())
            spreads.push_back(strategy);
        // The list is moved into the struct, and the struct is moved on into the tool below;
        // neither local may be read after its move.
        PlantSeedsToolStrategy::Services seeds{std::move(spreads), k.Resolve<map::ITileLayersService>(),
                                               k.Resolve<settlements::IPlantService>(), k.Resolve<map::IMapService>(),
                                               k.Resolve<ecs::core::IRandomProvider>()};
        return std::make_unique<PlantSeedsToolStrategy>(Brush(k), Drops(k), std::move(seeds));
    });
}

// Selecting involves no brush, price or balance, so the services are passed singly instead of as
// groups.
void BindSelectUnit(Container& c) {
    BindTool<SelectUnitToolStrategy>(c, [](Container& k) {
        return std::make_unique<SelectUnitToolStrategy>(k.Resolve<map::IMap>(), k.Resolve<engine::di::SignalBus>(),
                                                        k.Resolve<ecs::core::IInputUtils>(),
                                                        k.Resolve<map::IMapGridReadOnly>());
    });
}

// Same as the unit selection except for the settlement utilities, which come third, ahead of the
// input utilities.
void BindSelectSettlement(Container& c) {
    BindTool<SelectSettlementToolStrategy>(c, [](Container& k) {
        return std::make_unique<SelectSettlementToolStrategy>(
            k.Resolve<map::IMap>(), k.Resolve<engine::di::SignalBus>(), k.Resolve<ecs::core::ISettlementUtils>(),
            k.Resolve<ecs::core::IInputUtils>(), k.Resolve<map::IMapGridReadOnly>());
    });
}

}  // namespace

// The calls follow the tool list and not the kind of helper, so the helpers alternate. Add a tool
// at its place in the list, and choose the helper by what its constructor takes: a mismatch
// between helper and constructor shows up as a compile error in the factory.
void ToolsInstaller::InstallBindings(engine::di::Container& c) {
    // Bound to itself so that the container can supply this group to a class it builds on its own;
    // the groups above are filled by functions instead and are not bound.
    c.Bind<UnitToolServices>().To<UnitToolServices>().AsSingle();
    // The tool list, in its order; a row in a comment is a tool not written yet. Turtle has none.
    BindLevelTool<DownToolStrategy>(c);
    BindLevelTool<UpToolStrategy>(c);
    BindTileTool<ShallowWaterTileToolStrategy>(c);
    BindTileTool<ForestGroundTileToolStrategy>(c);
    BindTileTool<PlainGroundTileToolStrategy>(c);
    BindTileTool<RockTileToolStrategy>(c);
    BindTileTool<SandTileToolStrategy>(c);
    BindClearingTool<AxeToolStrategy>(c);
    BindClearingTool<DemolitionToolStrategy>(c);
    BindClearingTool<SickleToolStrategy>(c);
    BindTileTool<BucketToolStrategy>(c);
    BindTileTool<FingerToolStrategy>(c);
    BindTileTool<DeepOceanToolStrategy>(c);
    BindTileTool<OceanToolStrategy>(c);
    BindTileTool<HillToolStrategy>(c);
    BindStrategy<ChickenToolStrategy>(c);
    BindStrategy<SheepToolStrategy>(c);
    BindStrategy<PigToolStrategy>(c);
    BindStrategy<BearToolStrategy>(c);
    BindStrategy<WolfToolStrategy>(c);
    BindStrategy<HumanToolStrategy>(c);
    BindStrategy<ZombieToolStrategy>(c);
    BindStrategy<ZombieHouseToolStrategy>(c);
    BindStrategy<AncientCockroachToolStrategy>(c);
    // BindInterfacesTo takes the contracts from the class itself, so lifecycle interfaces are
    // included without being named. BindStrategy would register the tool contract and nothing
    // else.
    c.BindInterfacesTo<HealingToolStrategy>().AsSingle();
    c.BindInterfacesTo<BlessingToolStrategy>().AsSingle();
    c.BindInterfacesTo<CursingToolStrategy>().AsSingle();
    c.BindInterfacesTo<AcceleratingToolStrategy>().AsSingle();
    c.BindInterfacesTo<DeceleratingToolStrategy>().AsSingle();
    c.BindInterfacesTo<ZombieVirusToolStrategy>().AsSingle();
    c.BindInterfacesTo<MadnessToolStrategy>().AsSingle();
    BindStrategy<AcidSlimeToolStrategy>(c);
    BindStrategy<GolemToolStrategy>(c);
    BindStrategy<NecromancerToolStrategy>(c);
    BindStrategy<EntToolStrategy>(c);
    BindStrategy<CowToolStrategy>(c);
    BindStrategy<LegendaryHeroesToolStrategy>(c);
    BindStrategy<RabbitToolStrategy>(c);
    BindStrategy<SharkToolStrategy>(c);
    BindStrategy<FishToolStrategy>(c);
    BindStrategy<FoxToolStrategy>(c);
    BindStrategy<CrabToolStrategy>(c);
    BindStrategy<CatToolStrategy>(c);
    BindStrategy<PenguinToolStrategy>(c);
    BindRain(c);
    BindPlantSeeds(c);
    // From here on the helpers change from row to row. In the drop rows the second template
    // argument is the one service that differs between these tools: snow for freezing, fire for
    // fire, the map for lava and acid.
    BindDropTool<FreezingToolStrategy, map::ISnowService>(c);
    c.BindInterfacesTo<HeatToolStrategy>().AsSingle();
    BindDropTool<FireToolStrategy, map::IFireService>(c);
    c.BindInterfacesTo<LightingToolDrawStrategy>().AsSingle();
    c.BindInterfacesTo<DeathToolStrategy>().AsSingle();
    BindDropTool<LavaToolStrategy, map::IMapService>(c);
    c.BindInterfacesTo<VolcanoToolStrategy>().AsSingle();
    BindDropTool<AcidToolStrategy, map::IMapService>(c);
    c.BindInterfacesTo<PlagueToolDrawStrategy>().AsSingle();
    BindBombTool<GrenadeToolStrategy>(c);
    BindNapalm(c);
    BindBombTool<MegaExplosionStrategy>(c);
    c.BindInterfacesTo<EarthquakeToolStrategy>().AsSingle();
    c.BindInterfacesTo<MeteoriteToolStrategy>().AsSingle();
    c.BindInterfacesTo<LaserRayToolStrategy>().AsSingle();
    BindBlackHole(c);
    BindPlantTool<PalmToolStrategy>(c);
    BindPlantTool<TreeToolStrategy>(c);
    BindPlantTool<CristmasTreeToolStrategy>(c);
    BindPlantTool<CactusToolStrategy>(c);
    BindPlantTool<BushToolStrategy>(c);
    BindSelectUnit(c);
    BindSelectSettlement(c);
}

}  // namespace terrarch::app
