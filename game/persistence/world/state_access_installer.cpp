// The record accesses, property-access lists and record pools of a game scene.
#include "game/persistence/world/state_access_installer.hpp"

#include "engine/di/container.hpp"
#include "game/ecs/generated/effect_context.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/item_context.hpp"
#include "game/ecs/generated/settlement_context.hpp"
#include "game/ecs/generated/world_context.hpp"
#include "game/persistence/world/state_access.hpp"
#include "game/persistence/world/state_pools.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"

namespace terrarch::persistence {

namespace {
// The autosave captures the world every 5 seconds: enough records wait for the usual world.
constexpr std::int32_t kWorldStates = 10;
// These capacities reach the pools through BindPool, one constant for each record type.
constexpr std::int32_t kSettlementStates = 10;
constexpr std::int32_t kUnitStates = 500;
constexpr std::int32_t kPlantStates = 500;
constexpr std::int32_t kEffectStates = 500;
constexpr std::int32_t kItemStates = 500;
constexpr std::int32_t kBuildingStates = 50;
}  // namespace

// Keeps the early initialization order and the binding together. A property-access list bound
// without the order would initialize at the default one, where the pools that reset through it
// also run.
template <typename T>
void StateAccessInstaller::BindPropertyAccess(engine::di::Container& c) {
    c.BindInitializableExecutionOrder<T>(kPropertyAccessInitializationOrder);
    c.BindInterfacesTo<T>().AsSingle();
}

// The capacity is handed over as an explicit argument because a plain integer has no binding of
// its own here.
template <typename TState, typename TAccess>
void StateAccessInstaller::BindPool(engine::di::Container& c, std::int32_t capacity) {
    c.BindInterfacesTo<StatePool<TState, TAccess>>().AsSingle().WithArguments(capacity);
}

// The order of these lines is not the order of dependency: GameStateAccess comes first although
// its constructor takes the accesses bound after it.
void StateAccessInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<GameStateAccess>().AsSingle();
    c.BindInterfacesTo<MapStateAccess>().AsSingle();
    c.BindInterfacesTo<WorldStateEntityAccess>().AsSingle();
    c.BindInterfacesTo<SettlementStateEntityAccess>().AsSingle();
    c.BindInterfacesTo<UnitStateEntityAccess>().AsSingle();
    c.BindInterfacesTo<PlantStateEntityAccess>().AsSingle();
    c.BindInterfacesTo<EffectStateEntityAccess>().AsSingle();
    c.BindInterfacesTo<ItemStateEntityAccess>().AsSingle();
    c.BindInterfacesTo<BuildingStateEntityAccess>().AsSingle();
    // Bound under its own type too, since GameStateAccess asks for a const GameStateCheck& and not
    // for an interface.
    c.BindInterfacesAndSelfTo<GameStateCheck>().AsSingle();  // the apply's and the world files' check

    // Each entity record type needs three bindings in this method: its access above, its
    // property-access list here and its pool below. A new type has to be added to all three
    // groups.
    BindPropertyAccess<SettlementStatePropertyAccess>(c);
    BindPropertyAccess<UnitStatePropertyAccess>(c);
    BindPropertyAccess<PlantStatePropertyAccess>(c);
    BindPropertyAccess<EffectStatePropertyAccess>(c);
    BindPropertyAccess<ItemStatePropertyAccess>(c);
    BindPropertyAccess<BuildingStatePropertyAccess>(c);
    BindPropertyAccess<WorldStatePropertyAccess>(c);

    // Bound directly because it takes no capacity from here, unlike the pools that go through
    // BindPool.
    c.BindInterfacesTo<GameStatePool>().AsSingle();
    BindPool<WorldState, IWorldState>(c, kWorldStates);
    BindPool<SettlementState, ISettlementState>(c, kSettlementStates);
    BindPool<UnitState, IUnitState>(c, kUnitStates);
    BindPool<PlantState, IPlantState>(c, kPlantStates);
    BindPool<EffectState, IEffectState>(c, kEffectStates);
    BindPool<ItemState, IItemState>(c, kItemStates);
    BindPool<BuildingState, IBuildingState>(c, kBuildingStates);
}

}  // namespace terrarch::persistence
