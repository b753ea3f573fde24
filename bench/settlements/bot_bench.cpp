// One settlement-bot frame (the driver: production through the real planning, work, unit and items
// managers and the real cache of units by profession, then the real harvest and combat processors) on a call where the 10-call planners are due, one
// where construction joins them (60) and one where every planner is due (120), over 5, 20 and 50
// settlements of 50 units and 30 buildings. The planners here weigh each unit or building they visit with
// the profitability measure and propose one plan for it; work actions look for a worker when they start
// and finish on the next pass. Beside it, a plain loop that weighs the same entities from flat arrays and
// sorts the weights with std::sort, and a second plain loop that also refuses the plans already running
// and looks for a worker for each new work, from flat arrays. The frames between are run untimed and their
// allocations are counted ("between_allocs", which must stay 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/behaviour_parameters.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/production_processor.hpp"
#include "game/world/settlements/bot/settlement_bot_driver.hpp"
#include "game/world/settlements/bot/settlement_bot_managers.hpp"
#include "game/world/settlements/bot/settlement_bot_processors.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/core/settlement_unit_profession_cache.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::bench {
namespace {

namespace ws = world::settlements;
using data::BehaviourParameters;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;

constexpr int kUnits = 50;
constexpr int kWarriors = 10;
constexpr int kBuildings = 30;
/// Five planners visit the buildings and two the units.
constexpr std::size_t kMaxPlans = 5 * kBuildings + 2 * kUnits;

/// The profile of the i-th unit or building: a fixed spread of personalities.
BehaviourParameters Profile(int i) {
    return {static_cast<float>(i % 7) * 0.1f, static_cast<float>(i % 5) * 0.2f, static_cast<float>(i % 3) * 0.3f};
}
const BehaviourParameters kCurrent{1.0f, 0.5f, 0.25f};

/// Every settlement regards the others kindly: the combat processor weighs and sends nobody.
class KindDiplomacy final : public ws::ISettlementDiplomaticService {
  public:
    void Add(Uid) override {}
    void Remove(Uid) override {}
    void ApplyEvent(Uid, Uid, const ws::ADiplomaticEvent&) override {}
    std::vector<ws::SettlementAttitude> GetAttitudes(Uid) override { return {ws::SettlementAttitude{Uid(1), 0.5f}}; }
};

/// Never asked: no settlement is hostile.
class NoGrid final : public ws::ISettlementGridService {
  public:
    ws::BuildingZone AddBuildingToGrid(ws::SettlementGridZones&, EObjectType, core::Vector2Short) override { return {}; }
    ws::BuildingZone AddBuildingToGrid(ws::SettlementGridZones&, const ws::BuildingZone&, core::Vector2Short) override {
        return {};
    }
    void RemoveBuildingFromGrid(ws::SettlementGridZones&, core::Vector2Short) override {}
    bool IsInside(const ws::SettlementGridZones&, core::Vector2Short) const override { return false; }
    int GetArea(const ws::SettlementGridZones&) const override { return 0; }
    float GetClosestSqrDistance(const ws::SettlementGridZones&, core::Vector2Short) const override { return 0; }
    ws::GridPoint TryGetRandomPointForBuilding(const ws::SettlementGridZones&, EObjectType) override { return {}; }
    ws::GridPoint TryGetRandomPointForBuilding(const ws::SettlementGridZones&, core::RectPoints) override { return {}; }
    std::optional<core::Vector2Short> GetRandomPoint(const ws::SettlementGridZones&) override { return {}; }
    bool CanBuildInSettlement(const ws::SettlementGridZones&, EObjectType, core::Vector2Short) const override {
        return false;
    }
    bool CanBuildInSettlement(const ws::SettlementGridZones&, core::RectPoints) const override { return false; }
};

class OneWeight final : public data::IItemsCollectWeightDatabase {
  public:
    const data::ResourceCollectWeight& GetWeight(data::EItemType) const override { return row; }
    data::ResourceCollectWeight row{data::EItemType::Wood, 1.0f, 1.0f};
};

class StayingAction final : public world::units::IAction {
  public:
    explicit StayingAction(data::EActionType type) : type_(type) {}
    data::EActionType Type() const override { return type_; }
    float Cooldown() const override { return 0; }
    float GetWeight(GameEntity&) override { return 1; }
    bool Begin(GameEntity&) override { return true; }
    world::units::ETaskStatus Execute(GameEntity&, const world::units::ExecuteState&) override {
        return world::units::ETaskStatus::Continue;
    }
    bool End(GameEntity&) override { return true; }

  private:
    data::EActionType type_;
};

class WoodLibrary final : public world::units::IActionLibrary {
  public:
    world::units::IAction* Get(data::EActionType) const override { return nullptr; }
    world::units::IAction* GetForItemHarvest(data::EItemType type) const override {
        return type == data::EItemType::Wood ? const_cast<StayingAction*>(&tree) : nullptr;
    }
    bool IsHarvestingAction(data::EActionType type) const override { return type == tree.Type(); }
    StayingAction tree{data::EActionType::HarvestTree};
};

/// Looks for a worker when it starts and is complete on the next pass.
class BenchWork final : public ws::IWorkAction {
  public:
    BenchWork(std::int32_t id, std::unique_ptr<ws::IPlannedAction> plan, ws::IUnitManager& units,
              ws::ISettlementBotContext& context)
        : id_(id), plan_(std::move(plan)), units_(&units), context_(&context) {}
    std::int32_t Id() const override { return id_; }
    const ws::IPlannedAction& PlannedAction() const override { return *plan_; }
    bool InProgress() const override { return started_; }
    bool IsComplete() const override { return started_; }
    bool CanExecute() override { return true; }
    void Execute() override {
        benchmark::DoNotOptimize(units_->FindFreeWorker(*context_));
        started_ = true;
    }
    void Dispose() override {}

  private:
    std::int32_t id_;
    std::unique_ptr<ws::IPlannedAction> plan_;
    ws::IUnitManager* units_;
    ws::ISettlementBotContext* context_;
    bool started_ = false;
};

template <typename TPlan>
class BenchFactory final : public ws::WorkActionFactory<TPlan> {
  public:
    explicit BenchFactory(ws::IUnitManager& units) : units_(units) {}
    std::unique_ptr<ws::IWorkAction> Create(std::int32_t id, const TPlan& plan, ws::ISettlementBotContext& c) override {
        return std::make_unique<BenchWork>(id, std::make_unique<TPlan>(plan), units_, c);
    }

  private:
    ws::IUnitManager& units_;
};

/// What a planner visits: the settlement's units or its buildings.
enum class Visits { Units, Buildings };

/// A planner of the given cadence that weighs every unit or building of the settlement and plans one step
/// for each.
class WeighingPlanner final : public ws::APlanningSettlementBotProcessor {
  public:
    using MakePlan = std::unique_ptr<ws::IPlannedAction> (*)(ws::ISettlementBotContext&, GameEntity&, int, float);
    WeighingPlanner(std::int32_t frequency, Visits visits, MakePlan make,
                    std::unordered_map<Uid, std::vector<GameEntity*>[2], Uid::EqualityComparer,
                                       Uid::EqualityComparer>& entities)
        : frequency_(frequency), visits_(visits), make_(make), entities_(entities) {}
    std::int32_t Frequency() const override { return frequency_; }
    void EvaluatePlans(ws::ISettlementBotContext& context, ws::PlannedActions& plans) override {
        const auto& list = entities_[context.SettlementEntity().Uid().Value][visits_ == Visits::Units ? 0 : 1];
        const BehaviourParameters desired = context.Behaviour();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float weight =
                ws::BehaviourUtils::CalculateProfitability(desired, kCurrent, Profile(static_cast<int>(i)));
            plans.push_back(make_(context, *list[i], static_cast<int>(i), weight));
        }
    }

  private:
    std::int32_t frequency_;
    Visits visits_;
    MakePlan make_;
    std::unordered_map<Uid, std::vector<GameEntity*>[2], Uid::EqualityComparer, Uid::EqualityComparer>& entities_;
};

std::unique_ptr<ws::IPlannedAction> Construct(ws::ISettlementBotContext&, GameEntity& b, int, float w) {
    return std::make_unique<ws::BuildingConstructionPlannedAction>(b.Uid().Value, w);
}
std::unique_ptr<ws::IPlannedAction> Place(ws::ISettlementBotContext&, GameEntity&, int i, float w) {
    return std::make_unique<ws::BuildingPlacementPlannedAction>(EObjectType::HumanHut, i, w);
}
std::unique_ptr<ws::IPlannedAction> Upgrade(ws::ISettlementBotContext&, GameEntity& b, int, float w) {
    return std::make_unique<ws::BuildingUpgradePlannedAction>(b.Uid().Value, w);
}
std::unique_ptr<ws::IPlannedAction> Train(ws::ISettlementBotContext&, GameEntity& u, int i, float w) {
    return std::make_unique<ws::UnitCreatePlannedAction>(u.Uid().Value, EObjectType::Human, i, w);
}
std::unique_ptr<ws::IPlannedAction> Farm(ws::ISettlementBotContext&, GameEntity&, int i, float w) {
    return std::make_unique<ws::GardenBedBuildingPlannedAction>(core::Vector2Short{static_cast<std::int16_t>(i), 0}, w);
}
std::unique_ptr<ws::IPlannedAction> Feed(ws::ISettlementBotContext& c, GameEntity& u, int, float w) {
    return std::make_unique<ws::UnitEatPlannedAction>(c, u.Uid().Value, 0, w);
}
std::unique_ptr<ws::IPlannedAction> Produce(ws::ISettlementBotContext&, GameEntity& b, int, float w) {
    return std::make_unique<ws::BuildingProduceResourcePlannedAction>(b.Uid().Value, w);
}

/// The bot of `count` settlements, each with its units (workers with brains, some warriors) and buildings.
struct BotWorld {
    explicit BotWorld(int count) {
        for (int s = 0; s < count; ++s) {
            auto& settlement = contexts.Settlement().CreateEntity();
            const Uid uid(1000 + s);
            settlement.AddUid(uid);
            for (int u = 0; u < kUnits; ++u) {
                GameEntity& unit = game.CreateUnit(EObjectType::Human, {0, 0}, 0);
                unit.AddInSettlement(uid);
                unit.AddBrain(std::make_shared<world::units::Impls::Brain>(unit, time));
                professions.AddUnit(unit, u < kUnits - kWarriors ? ws::EUnitProfessionType::Worker
                                                                 : ws::EUnitProfessionType::Warrior);
                entities[uid][0].push_back(&unit);
            }
            for (int b = 0; b < kBuildings; ++b) {
                GameEntity& building = game.CreateBuilding(EObjectType::HumanHut, {0, 0});
                building.AddInSettlement(uid);
                entities[uid][1].push_back(&building);
            }
            botManager.AddBotFor(settlement);
            // something to harvest, so that the harvest sends its idle workers one by one
            holder.Contexts().back()->RequiredItems().emplace_back(data::EItemType::Wood, 100);
        }
    }
    void Frame() { executor.Execute(holder.Contexts()); }

    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    ecs::core::Impls::MirelRandomProvider random;
    ecs::core::test::ManualTime time;
    ws::Impls::ItemService items{itemUtils};
    ws::Impls::SettlementUnitProfessionCache professions;
    std::unordered_map<Uid, std::vector<GameEntity*>[2], Uid::EqualityComparer, Uid::EqualityComparer> entities;
    KindDiplomacy diplomacy;
    OneWeight weights;
    WoodLibrary library;
    NoGrid gridService;

    ws::Impls::SettlementBotContextsHolder holder;
    ws::Impls::ItemsManager itemsManager{library};
    ws::Impls::SettlementBotManager botManager{holder, items, itemsManager};
    ws::Impls::UnitManager unitManager{professions, itemsManager};
    BenchFactory<ws::BuildingPlacementPlannedAction> f1{unitManager};
    BenchFactory<ws::UnitCreatePlannedAction> f2{unitManager};
    BenchFactory<ws::UnitUpgradePlannedAction> f3{unitManager};
    BenchFactory<ws::GardenBedBuildingPlannedAction> f4{unitManager};
    BenchFactory<ws::PlantPlannedAction> f5{unitManager};
    BenchFactory<ws::BuildingConstructionPlannedAction> f6{unitManager};
    BenchFactory<ws::UnitEatPlannedAction> f7{unitManager};
    BenchFactory<ws::BuildingUpgradePlannedAction> f8{unitManager};
    BenchFactory<ws::BuildingProduceResourcePlannedAction> f9{unitManager};
    ws::Impls::WorkManager workManager{f1, f2, f3, f4, f5, f6, f7, f8, f9};
    WeighingPlanner construction{60, Visits::Buildings, Construct, entities};
    WeighingPlanner placement{10, Visits::Buildings, Place, entities};
    WeighingPlanner upgrade{10, Visits::Buildings, Upgrade, entities};
    WeighingPlanner unit{10, Visits::Units, Train, entities};
    WeighingPlanner farming{10, Visits::Buildings, Farm, entities};
    WeighingPlanner food{120, Visits::Units, Feed, entities};
    WeighingPlanner resource{10, Visits::Buildings, Produce, entities};
    ws::Impls::PlanningSettlementBotManager planning{
        {&construction, &placement, &upgrade, &unit, &farming, &food, &resource}};
    ws::Impls::ProductionSettlementBotProcessor production{planning, workManager};
    ws::HarvestSettlementBotProcessor harvest{itemsManager, weights, professions};
    ws::CombatSettlementBotProcessor combat{settlementUtils, diplomacy, professions, gridService, library, random};
    ws::Impls::SettlementBotExecutor executor{production, harvest, combat};
};

/// Which calls a measured frame may fall on: 10 (the 10-call planners), 60 (and construction), 120 (all).
bool IsFrameOfKind(std::int64_t call, std::int64_t kind) {
    if (kind == 120) return call % 120 == 0;
    if (kind == 60) return call % 60 == 0 && call % 120 != 0;
    return call % 10 == 0 && call % 60 != 0;
}

void BM_BotFrame(benchmark::State& state) {
    const std::int64_t kind = state.range(0);
    BotWorld world(static_cast<int>(state.range(1)));
    std::int64_t call = 0;
    long betweenAllocations = 0, betweenFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (!IsFrameOfKind(call + 1, kind)) {
            const bool due = (call + 1) % 10 == 0;
            terrarch::testing::AllocationScope scope;
            world.Frame();
            ++call;
            if (!due) {
                betweenAllocations += scope.Count();
                ++betweenFrames;
            }
        }
        state.ResumeTiming();
        world.Frame();
        ++call;
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
    state.counters["between_allocs"] = static_cast<double>(betweenAllocations);
    state.counters["between_frames"] = static_cast<double>(betweenFrames);
}

/// What the plain frames weigh: each settlement's unit and building profiles, and the planners due on a
/// frame of the given kind (whether each visits units), in the manager's order.
class PlainPlanners {
  public:
    PlainPlanners(std::int64_t kind, int settlements)
        : due_{kind != 10, true, true, true, true, kind == 120, true} {
        for (int s = 0; s < settlements; ++s) {
            for (int u = 0; u < kUnits; ++u)
                profiles_.push_back(Profile(u));
            for (int b = 0; b < kBuildings; ++b)
                profiles_.push_back(Profile(b));
        }
    }

    /// Calls `add(weight, key)` for every entity each due planner of settlement `s` visits, the key one
    /// number per (planner, entity) pair below kKeys.
    template <typename Add>
    void Weigh(int s, Add&& add) const {
        const BehaviourParameters* units = &profiles_[static_cast<std::size_t>(s) * (kUnits + kBuildings)];
        const BehaviourParameters* buildings = units + kUnits;
        for (std::size_t p = 0; p < kVisitsUnits.size(); ++p) {
            if (!due_[p]) continue;
            const int n = kVisitsUnits[p] ? kUnits : kBuildings;
            const BehaviourParameters* list = kVisitsUnits[p] ? units : buildings;
            for (int i = 0; i < n; ++i)
                add(ws::BehaviourUtils::CalculateProfitability(desired_, kCurrent, list[i]),
                    static_cast<std::uint32_t>(p * kUnits + static_cast<std::size_t>(i)));
        }
    }

    static constexpr std::size_t kKeys = 7 * kUnits;

  private:
    static constexpr std::array<bool, 7> kVisitsUnits = {false, false, false, true, false, true, false};
    std::vector<BehaviourParameters> profiles_;
    std::array<bool, 7> due_;
    BehaviourParameters desired_ = data::Normalized(data::BehaviourOne);
};

/// The plain form of a frame: for each settlement and each due planner, the weights of the entities it
/// visits into one flat array, sorted with std::sort, then one pass over last frame's works.
void BM_PlainBotFrame(benchmark::State& state) {
    const int settlements = static_cast<int>(state.range(1));
    const PlainPlanners planners(state.range(0), settlements);
    std::vector<float> weights;
    std::vector<std::int32_t> works(static_cast<std::size_t>(settlements) * kMaxPlans, 0);
    for (auto _ : state) {
        for (int s = 0; s < settlements; ++s) {
            weights.clear();
            planners.Weigh(s, [&weights](float weight, std::uint32_t) { weights.push_back(weight); });
            std::sort(weights.begin(), weights.end());
            for (std::size_t w = 0; w < weights.size(); ++w)
                works[static_cast<std::size_t>(s) * kMaxPlans + w] += 1;
        }
        benchmark::DoNotOptimize(weights.data());
        benchmark::DoNotOptimize(works.data());
    }
    state.SetItemsProcessed(state.iterations() * settlements);
}

/// The plain form of the whole of a frame's production: BM_PlainBotFrame's weights and sort, and then what
/// the frame also does with each plan: a plan already running (one flag per plan a settlement can have)
/// is refused, any other becomes a work that looks for an idle worker in a flat array of busy flags (every
/// worker harvests, as in the bot's world, so the search looks at them all); the works there before the
/// frame are complete and leave, as the bot's works do on the pass after they start.
void BM_PlainBotFrameWithWorks(benchmark::State& state) {
    const int settlements = static_cast<int>(state.range(1));
    const PlainPlanners planners(state.range(0), settlements);
    constexpr std::size_t kKeys = PlainPlanners::kKeys;  // (planner, entity) pairs
    struct Weighed {
        float weight;
        std::uint32_t key;
    };
    std::vector<Weighed> weighed;
    std::vector<std::uint8_t> running(static_cast<std::size_t>(settlements) * kKeys, 0);
    std::vector<std::vector<std::uint32_t>> before(static_cast<std::size_t>(settlements)), made = before;
    const std::vector<std::uint8_t> busy(kUnits - kWarriors, 1);
    for (auto _ : state) {
        for (int s = 0; s < settlements; ++s) {
            weighed.clear();
            planners.Weigh(s, [&weighed](float weight, std::uint32_t key) { weighed.push_back({weight, key}); });
            std::sort(weighed.begin(), weighed.end(), [](const Weighed& a, const Weighed& b) { return a.weight < b.weight; });
            std::uint8_t* flags = &running[static_cast<std::size_t>(s) * kKeys];
            std::vector<std::uint32_t>& works = made[static_cast<std::size_t>(s)];
            works.clear();
            for (const Weighed& w : weighed) {
                if (flags[w.key]) continue;
                flags[w.key] = 1;
                works.push_back(w.key);
                benchmark::DoNotOptimize(std::find(busy.begin(), busy.end(), std::uint8_t{0}));
            }
            for (const std::uint32_t key : before[static_cast<std::size_t>(s)])
                flags[key] = 0;
            before[static_cast<std::size_t>(s)].swap(works);
        }
        benchmark::DoNotOptimize(running.data());
    }
    state.SetItemsProcessed(state.iterations() * settlements);
}

void FrameArgs(benchmark::internal::Benchmark* b) {
    for (std::int64_t kind : {10, 60, 120})
        for (std::int64_t settlements : {5, 20, 50})
            b->Args({kind, settlements});
    b->ArgNames({"call", "settlements"});
}

BENCHMARK(BM_BotFrame)->Apply(FrameArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBotFrame)->Apply(FrameArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBotFrameWithWorks)->Apply(FrameArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace terrarch::bench

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"BotFrame", "BM_BotFrame", "BM_PlainBotFrame", 5},
                                           {"BotFrame beside plain works", "BM_BotFrame", "BM_PlainBotFrameWithWorks", 5}});
}
