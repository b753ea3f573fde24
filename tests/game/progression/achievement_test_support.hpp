// What the achievement tests share: tables made of a few rows, the eighteen strategies in their binding
// order, and the "achievement" events sent meanwhile.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/achievement_database.hpp"
#include "game/data/object_parameters.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/progression/services/achievement_strategies.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/progression/strategy_set.hpp"

namespace terrarch::progression::testing {

using data::EAchievementStrategyType;
using data::EAchievementType;

/// One level: the strategy that counts it and its variables text.
struct LevelRow {
    EAchievementStrategyType strategy;
    std::string variables;
};

/// A table whose row i (achievement type i) has the levels of `rows[i]`, each paying 10 coins.
inline std::unique_ptr<data::Impls::AchievementDatabase> MakeAchievements(
    const std::vector<std::vector<LevelRow>>& rows) {
    data::Impls::AchievementDatabase::Data data;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        data::AchievementVariablesVo row;
        row.type = static_cast<EAchievementType>(i);
        for (const LevelRow& level : rows[i])
            row.levels.push_back({level.strategy,
                                  level.variables,
                                  {{data::ERewardType::Currency, data::ECurrencyRewardType::Coin, 10}}});
        data.achievements.push_back(std::move(row));
    }
    return std::make_unique<data::Impls::AchievementDatabase>(std::move(data));
}

/// A new achievement at level 0.
inline std::shared_ptr<Achievement> NewAchievement(EAchievementType type) {
    return std::make_shared<Achievement>(type, 0, 0, std::vector<std::int32_t>{}, std::vector<std::string>{},
                                         false);
}

/// The "achievement" events sent while it lives.
class AchievementEvents {
  public:
    std::vector<platform::AnalyticsParameters> Sent() const { return wrapper_.Of("achievement"); }
    /// {type: level}, as one event carries it.
    static platform::AnalyticsParameters Of(EAchievementType type, int level) {
        return {{std::string(data::EnumName(type)), std::to_string(level)}};
    }

  private:
    platform::test::RecordingWrapper wrapper_;
    platform::Analytics facade_{{&wrapper_}};
};

/// The eighteen strategies in their binding order over one table; Start subscribes them, the destructor
/// unsubscribes them.
class AllAchievementStrategies : public StrategySet<IAchievementStrategy> {
  public:
    AllAchievementStrategies(data::IAchievementDatabase& table, engine::di::SignalBus& bus,
                             const data::IObjectParametersDatabase& objectParameters) {
        Add<NewEraDevelopmentStrategy>(table);
        Add<SlotWinAchievementStrategy>(table);
        Add<SpendEnergyAchievementStrategy>(table);
        Add<CoinEarnAchievementStrategy>(table, bus);
        Add<SettlementArmyAchievementStrategy>(table);
        Add<KillByCrazyChickenAchievementStrategy>(table);
        Add<SlotUseAutoSpinAchievementStrategy>(table);
        Add<BugUpgradeAchievementStrategy>(table);
        Add<LearnTechAchievementStrategy>(table);
        Add<UseToolAchievementStrategy>(table);
        Add<ForceTileByInstrumentAchievementStrategy>(table);
        Add<DestructionBuildingByInstrumentAchievementStrategy>(table, objectParameters);
        Add<SlimeDivideAchievementStrategy>(table);
        Add<TransferToSocialAchievementStrategy>(table);
        Add<SaveWorldAchievementStrategy>(table);
        Add<CreateNewWorldAchievementStrategy>(table);
        Add<TransformHumanToZombieAchievementStrategy>(table);
        Add<UseBrushAchievementStrategy>(table);
    }
    /// The strategy of the type.
    IAchievementStrategy& Of(EAchievementStrategyType type) const {
        for (const auto& strategy : Strategies())
            if (strategy->Type() == type) return *strategy;
        throw std::out_of_range("no such strategy");
    }
};

}  // namespace terrarch::progression::testing
