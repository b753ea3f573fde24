// What the era-task tests share: tables made of a few rows or the shipped one, the eighteen strategies over
// a small world (effects as the test sets them, a real Game context and profession cache), and the
// analytics events sent meanwhile.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/era_task_database.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/progression/services/era_task_strategies.hpp"
#include "game/progression/services/era_task_strategy_library.hpp"
#include "game/progression/services/era_task_tracking_strategies.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/world/settlements/core/settlement_unit_profession_cache.hpp"
#include "game/world/units/effects/effect_service_impl.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/progression/strategy_set.hpp"

namespace terrarch::progression::testing {

using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;

/// One row of an era: the task, the strategy that counts it, its variables text.
struct TaskRow {
    EEraTaskType type;
    EEraTaskStrategy strategy;
    std::string variables;
};

/// A table with the rows of each era from Prehistoric on, initialized.
inline std::unique_ptr<data::Impls::EraTaskDatabase> MakeTable(
    const std::vector<std::vector<TaskRow>>& eras) {
    data::Impls::EraTaskDatabase::Data data;
    for (std::size_t e = 0; e < eras.size(); ++e) {
        data::EraTaskVariablesVo era;
        era.era = static_cast<EEraType>(e);
        for (const TaskRow& row : eras[e])
            era.eraTasks.push_back({row.type, row.strategy, row.variables});
        data.eraTasks.push_back(std::move(era));
    }
    auto table = std::make_unique<data::Impls::EraTaskDatabase>(std::move(data));
    table->Initialize();
    return table;
}

/// The shipped era-task table, initialized.
inline std::unique_ptr<data::Impls::EraTaskDatabase> ShippedTable() {
    using Table = data::Impls::EraTaskDatabase;
    auto table = std::make_unique<Table>(data::ReadTableFile<Table::Data>(
        data::TableFile(data::DefaultDataFolder(), Table::kTable), Table::kTable));
    table->Initialize();
    return table;
}

/// Pushes a record filled by its Set with `args`.
template <typename TEvent, typename... Args>
void Push(Args... args) {
    GameEventService::Push<TEvent>([&](TEvent& e) { e.Set(args...); });
}

/// A use of the tool ends.
inline void UseTool(data::EToolType tool) {
    Push<Events::UseToolEvent>(tool);
}

/// A new task of that era and type.
inline std::shared_ptr<EraTask> NewTask(EEraType era, EEraTaskType type, std::int32_t progress = 0,
                                        EBonusState state = EBonusState::NonAvailable,
                                        std::vector<std::string> parameters = {}) {
    return std::make_shared<EraTask>(era, type, progress, state, std::move(parameters), nullptr);
}

/// The effects units have, as the test sets them.
class SetEffects final : public world::units::IEffectService {
  public:
    bool AddEffect(ecs::core::Uid target, data::EEffectType type) override {
        if (HasEffect(target, type)) return false;
        effects.emplace_back(target, type);
        return true;
    }
    void RemoveEffect(ecs::core::Uid target, data::EEffectType type) override {
        std::erase(effects, std::pair{target, type});
    }
    bool HasEffect(ecs::core::Uid target, data::EEffectType type) override {
        return std::find(effects.begin(), effects.end(), std::pair{target, type}) != effects.end();
    }
    std::vector<std::pair<ecs::core::Uid, data::EEffectType>> effects;
};

/// The "era.tasks" events sent while it lives.
class EraTaskEvents {
  public:
    std::vector<platform::AnalyticsParameters> Sent() const { return wrapper_.Of("era.tasks"); }
    /// {era: task}, as one event carries it.
    using List = std::vector<platform::AnalyticsParameters>;
    static platform::AnalyticsParameters Of(EEraType era, EEraTaskType task) {
        return {{std::string(data::EnumName(era)), std::string(data::EnumName(task))}};
    }

  private:
    platform::test::RecordingWrapper wrapper_;
    platform::Analytics facade_{{&wrapper_}};
};

/// What the strategies look at beyond their events: the coin signal, effects, units and warriors.
struct StrategyWorld {
    StrategyWorld() { bus.DeclareSignal<core::SignalCoinChange>(); }
    engine::di::SignalBus bus;
    SetEffects effects;
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils gameUtils{contexts.Game()};
    world::settlements::Impls::SettlementUnitProfessionCache professions;

    /// `count` warriors filed under the settlement `settlement`.
    void AddWarriors(ecs::core::Uid settlement, int count) {
        for (int i = 0; i < count; ++i) {
            ecs::generated::GameEntity& unit =
                gameUtils.CreateUnit(data::EObjectType::HumanWarrior, {0, 0}, 0);
            unit.ReplaceInSettlement(settlement);
            professions.AddUnit(unit, world::settlements::EUnitProfessionType::Warrior);
        }
    }
};

/// The eighteen strategies in their binding order over one table; Start subscribes them, the destructor
/// unsubscribes them.
class AllStrategies : public StrategySet<IEraTaskStrategy> {
  public:
    AllStrategies(data::IEraTaskDatabase& table, StrategyWorld& world) {
        Add<UnitHasEffectEraTaskStrategy>(table, world.effects, world.gameUtils);
        Add<EarnCoinsEraTaskStrategy>(table, world.bus);
        Add<GrowPlantsEraTaskStrategy>(table);
        Add<LearnTechEraTaskStrategy>(table);
        Add<LearnTechAmountEraTaskStrategy>(table);
        Add<SettlementCompleteBuildingEraTaskStrategy>(table);
        Add<SettlementHaveBuildingAmountEraTaskStrategy>(table);
        Add<SettlementProduceUnitTaskStrategy>(table);
        Add<SettlementProduceWarriorsTaskStrategy>(table, world.professions);
        Add<SlotUseAutoSpinEraTaskStrategy>(table);
        Add<SlotWinEraTaskStrategy>(table);
        Add<SpendEnergyEraTaskStrategy>(table);
        Add<TechLearnDesiredTechnologiesEraTaskStrategy>(table);
        Add<UseToolEraTaskStrategy>(table);
        Add<UseToolOnRandomObjectEraTaskStrategy>(table);
        Add<UseToolOnObjectEraTaskStrategy>(table);
        Add<ForceBuildingByInstrumentEraTaskStrategy>(table);
        Add<UseToolOnSquareEraTaskStrategy>(table);
    }
};

}  // namespace terrarch::progression::testing
