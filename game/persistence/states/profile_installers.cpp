/*
 * Fills the game scene's container with the profile stores, the states built on them, and the
 * version service with its update handlers. Stores are bound with their file names, and states go
 * through the substitution registry, so a substitute can take the place of the production class.
 * Initialization order ties the two installers together: states that load in Initialize run at
 * -5000, the version service at -1000, so the records are loaded before the service starts.
 */
#include "game/persistence/states/profile_installers.hpp"

#include <string>
#include <type_traits>

#include "engine/di/container.hpp"
#include "engine/di/factory.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/era_task_database.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/persistence/states/update_handlers.hpp"

namespace terrarch::persistence {

namespace {

namespace di = engine::di;

// The name is passed on as an std::string constructor argument of the store, which is bound under
// its interfaces and shared by all that ask for it.
template <typename TStore>
void BindStore(di::Container& c, const char* filename) {
    c.BindInterfacesTo<TStore>().AsSingle().WithArguments(std::string(filename));
}

/// The state for its contract, single and eager, through the substitution registry; a state that loads
/// in Initialize gets its order, for the production class even when a substitute takes its place.
template <typename TContract, typename TConcrete>
void BindState(di::Container& c) {
    core::ResourceSubstitute::BindSubstituteInterfacesTo<TContract, TConcrete>(c).AsSingle().NonLazy();
    // Decided at compile time from TConcrete, so a state without Initialize gets no order entry.
    if constexpr (std::is_base_of_v<di::IInitializable, TConcrete>)
        c.BindInitializableExecutionOrder<TConcrete>(DaoStatesInstaller::kStateInitializationOrder);
}

}  // namespace

void DaoStatesInstaller::InstallBindings(di::Container& c) {
    // heard by the HUD counters; a change nobody hears yet is no fault
    const di::SignalOptions optional{.missingHandler = di::SignalMissingHandler::Optional};
    // These are the payloads CoinProperty, ManaProperty and HappinessProperty fire from
    // InvokeEvent.
    c.DeclareSignal<core::SignalCoinChange>(optional);
    c.DeclareSignal<core::SignalManaChange>(optional);
    c.DeclareSignal<core::SignalHappinessChange>(optional);

    // The names are part of the saved profile: a changed one points the store at another file, and
    // the record under the old name is no longer read. Some differ in style from the rest, such as
    // "eraTasks", and have to stay as they are for the same reason.
    BindStore<TechnologiesStateDao>(c, "technologies");
    BindStore<BalanceStateDao>(c, "balance");
    BindStore<HappinessStateDao>(c, "happiness");
    BindStore<DailyEnergyStateDao>(c, "daily_energy");
    BindStore<UnlockedToolsDao>(c, "unlocked_tools");
    c.BindInterfacesTo<UnlockedWorldSlotsDao>().AsSingle();  // names its own file
    BindStore<SlotMachineStateDao>(c, "slot_machine");
    BindStore<DailyBonusStateDao>(c, "daily_bonus");
    BindStore<AchievementStateDao>(c, "achievements");
    BindStore<EraTaskStateDao>(c, "eraTasks");
    BindStore<EraRewardsStateDao>(c, "eraProgresses");
    BindStore<RestoreEnergyStateDao>(c, "reward_after_time");

    // Bound without BindState, so it is single and eager like the others but gets no
    // initialization order here.
    core::ResourceSubstitute::BindSubstituteInterfacesTo<IProfileState, ProfileState>(c).AsSingle().NonLazy();

    // The balance takes two bindings because its class depends on the game mode: this factory
    // builds the classic state, and BalanceStateFactory calls it or makes the sandbox one. There
    // is no NonLazy on the contract, and being single, the state made for the mode at creation
    // stays in use even if the mode is set again later.
    di::BindFactory<BalanceState, BalanceState::Factory>(c);
    core::ResourceSubstitute::FromFactorySubstitute<IBalanceState, BalanceStateFactory>(
        c.Bind<IBalanceState>())
        .AsSingle();

    BindState<IHappinessState, HappinessState>(c);
    BindState<ITechnologiesState, TechnologiesState>(c);
    BindState<ISlotMachineState, SlotMachineState>(c);
    BindState<IDailyEnergyState, DailyEnergyState>(c);
    BindState<IUnlockToolState, UnlockToolState>(c);
    BindState<IUnlockedWorldSlotsState, UnlockedWorldSlotsState>(c);
    BindState<IDailyBonusState, DailyBonusState>(c);
    BindState<IAchievementState, AchievementState>(c);
    BindState<IEraTaskState, EraTaskState>(c);
    BindState<IEraRewardsState, EraRewardsState>(c);
    BindState<IRestoreEnergyState, RestoreEnergyState>(c);
}

void AppPatchInstaller::InstallBindings(di::Container& c) {
    c.BindInterfacesTo<AppVersionService>().AsSingle();
    // The order is given to the version service alone; the handlers below get none of their own.
    c.BindInitializableExecutionOrder<AppVersionService>(kAppVersionInitializationOrder);
    c.BindInterfacesTo<UpdateHandlerTo_1_3_0>().AsSingle();
    c.BindInterfacesTo<UpdateHandlerTo_1_4_0>().AsSingle();
    c.BindInterfacesTo<UpdateHandlerTo_1_4_1>().AsSingle();
    c.BindInterfacesTo<UpdateHandlerTo_1_4_2>().AsSingle();
}

}  // namespace terrarch::persistence
