// The profile stores: one JSON file each in the private data folder, named after its record. Include
// only where stores are built (the installer, tests): it brings the JSON parser in.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "game/persistence/states/local_storage_dao.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/timed_states.hpp"

namespace terrarch::persistence {

// A store bound with its file name as construction argument.
#define TERRARCH_PROFILE_STORE_(Store, Record, Interface)                          \
    class Store final : public LocalStorageDao<Record, Interface> {                \
      public:                                                                      \
        using Inject = engine::di::Inject<const PrivateDataFolder&, std::string>; \
        using Contracts = engine::di::Contracts<Interface>;                        \
        Store(const PrivateDataFolder& folder, std::string filename)              \
            : LocalStorageDao(folder, std::move(filename), #Store) {}              \
    };

TERRARCH_PROFILE_STORE_(BalanceStateDao, BalanceVo, IBalanceStateDao)
TERRARCH_PROFILE_STORE_(HappinessStateDao, HappinessVo, IHappinessStateDao)
TERRARCH_PROFILE_STORE_(TechnologiesStateDao, TechnologiesVo, ITechnologiesStateDao)
TERRARCH_PROFILE_STORE_(SlotMachineStateDao, SlotMachineStateVo, ISlotMachineStateDao)
TERRARCH_PROFILE_STORE_(AchievementStateDao, AchievementStateVo, IAchievementDao)
TERRARCH_PROFILE_STORE_(EraTaskStateDao, EraTaskStateVo, IEraTaskStateDao)
TERRARCH_PROFILE_STORE_(EraRewardsStateDao, EraRewardsStateVo, IEraRewardsStateDao)
TERRARCH_PROFILE_STORE_(DailyBonusStateDao, DailyBonusStateVo, IDailyBonusStateDao)
TERRARCH_PROFILE_STORE_(DailyEnergyStateDao, DailyEnergyStateVo, IDailyEnergyStateDao)
TERRARCH_PROFILE_STORE_(RestoreEnergyStateDao, RestoreEnergyStateVo, IRestoreEnergyStateDao)
TERRARCH_PROFILE_STORE_(UnlockedToolsDao, UnlockedToolsVo, IUnlockedToolsDao)
#undef TERRARCH_PROFILE_STORE_

/// The one store that names its own file.
class UnlockedWorldSlotsDao final : public LocalStorageDao<UnlockedWorldSlotsVo> {
  public:
    using Inject = engine::di::Inject<const PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<IDao<UnlockedWorldSlotsVo>>;
    explicit UnlockedWorldSlotsDao(const PrivateDataFolder& folder)
        : LocalStorageDao(folder, "unlocked_world_slots", "UnlockedWorldSlotsDao") {}
};

}  // namespace terrarch::persistence
