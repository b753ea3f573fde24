// The era-task side of a game scene without the scene: the technologies, era-task and era-reward states
// over a profile folder of their own, the era-task and era-reward services and the eighteen strategies,
// started in the container's order and stopped in the reverse one.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/data/era_task_database.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/services/era_reward_service.hpp"
#include "game/progression/services/era_task_service.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/progression/era_task_test_support.hpp"

namespace terrarch::progression::testing {

class EraTaskGame {
  public:
    /// Eras reached get reward entries; the first era to learn is Prehistoric.
    explicit EraTaskGame(persistence::testing::ProfileFolder& files,
                         std::unique_ptr<data::Impls::EraTaskDatabase> table = ShippedTable(),
                         persistence::EGameMode mode = persistence::EGameMode::Classic)
        : files_(files), table_(std::move(table)) {
        modes.SetGameMode(mode);
        data::Impls::EraRewardsDatabase::Data steps;
        steps.eraRewards.push_back(
            {EEraType::Prehistoric,
             {{2, {{data::ERewardType::Currency, data::ECurrencyRewardType::Coin, 10}}},
              {5, {{data::ERewardType::Currency, data::ECurrencyRewardType::Energy, 1}}}}});
        rewardSteps = std::make_unique<data::Impls::EraRewardsDatabase>(std::move(steps));
    }
    EraTaskGame(const EraTaskGame&) = delete;
    EraTaskGame& operator=(const EraTaskGame&) = delete;
    ~EraTaskGame() {
        if (!servicesStarted_) return;
        rewardService->Dispose();
        service->Dispose();
        eraRewards.Dispose();
        eraTasks.Dispose();
        technologies.Dispose();
    }

    /// The states load their files (order -5000).
    void LoadStates() {
        eraTasks.Initialize();
        eraRewards.Initialize();
    }
    /// The services, then the strategies, in binding order.
    void StartServices() {
        service =
            std::make_unique<Impls::EraTaskService>(*table_, eraTasks, library, technologies, icons, modes);
        rewardService =
            std::make_unique<Impls::EraRewardService>(eraTasks, eraRewards, *rewardSteps, technologies);
        service->Initialize();
        rewardService->Initialize();
        strategies.Start();
        servicesStarted_ = true;
    }
    void Start() {
        LoadStates();
        StartServices();
    }

    /// The tasks the state holds, in its order.
    std::vector<std::shared_ptr<EraTask>> Tasks() const {
        return {eraTasks.EraTasks().begin(), eraTasks.EraTasks().end()};
    }

  private:
    persistence::testing::ProfileFolder& files_;
    std::unique_ptr<data::Impls::EraTaskDatabase> table_;
    bool servicesStarted_ = false;

  public:
    data::Impls::EraTaskIconsDatabase icons{{}};
    data::Impls::TechnologyTreeDatabase tree{
        {{EEraType::Prehistoric, EEraType::Primal, EEraType::Agricultural}, {}}};
    std::unique_ptr<data::Impls::EraRewardsDatabase> rewardSteps;
    persistence::GameModeService modes;
    persistence::TechnologiesStateDao technologiesDao{files_.folder, "technologies"};
    persistence::TechnologiesState technologies{technologiesDao, files_.crashChecker};
    persistence::EraTaskStateDao eraTasksDao{files_.folder, "eraTasks"};
    persistence::EraTaskState eraTasks{eraTasksDao, technologies, icons, files_.crashChecker};
    persistence::EraRewardsStateDao eraRewardsDao{files_.folder, "eraProgresses"};
    persistence::EraRewardsState eraRewards{eraRewardsDao, tree, files_.crashChecker};
    StrategyWorld world;
    AllStrategies strategies{*table_, world};
    Impls::EraTaskStrategyLibrary library{strategies.List()};
    std::unique_ptr<Impls::EraTaskService> service;
    std::unique_ptr<Impls::EraRewardService> rewardService;
};

}  // namespace terrarch::progression::testing
