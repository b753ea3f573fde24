// Test doubles of what the work actions use, and a fixture with one settlement, its bot context, workers
// with real brains and the driver's step. The unit actions are scripted: each step ends with the status
// the test sets, so a brain run raises the work's begin and end as a unit would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/building_upgrades.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/ecs/generated/game_events.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_spawn_service.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {

using data::EActionType;
using data::EItemType;
using data::EObjectType;
using data::ItemVo;
using units::ETaskStatus;

/// A unit action whose every step ends with `status`.
class ScriptedAction final : public units::IAction {
  public:
    explicit ScriptedAction(EActionType type) : type_(type) {}
    EActionType Type() const override { return type_; }
    float Cooldown() const override { return 0; }
    float GetWeight(GameEntity&) override { return 1; }
    bool Begin(GameEntity&) override { return true; }
    ETaskStatus Execute(GameEntity&, const units::ExecuteState&) override { return status; }
    bool End(GameEntity&) override { return true; }
    ETaskStatus status = ETaskStatus::Continue;

  private:
    EActionType type_;
};

/// One scripted action per type, made on first ask; HarvestTree counts as a harvest.
class ScriptedLibrary final : public units::IActionLibrary {
  public:
    units::IAction* Get(EActionType type) const override { return &Action(type); }
    units::IAction* GetForItemHarvest(EItemType) const override { return &Action(EActionType::HarvestTree); }
    bool IsHarvestingAction(EActionType type) const override { return type == EActionType::HarvestTree; }
    ScriptedAction& Action(EActionType type) const {
        auto& slot = actions[type];
        if (!slot) slot = std::make_unique<ScriptedAction>(type);
        return *slot;
    }
    mutable std::map<EActionType, std::unique_ptr<ScriptedAction>> actions;
};

/// Hands out `free`; records how often a worker was looked for and how often one was taken.
class FakeUnitManager final : public IUnitManager {
  public:
    GameEntity* GetFreeWorker(ISettlementBotContext&) override {
        ++taken;
        return free;
    }
    GameEntity* FindFreeWorker(ISettlementBotContext&) override {
        ++looks;
        return free;
    }
    GameEntity* free = nullptr;
    int taken = 0;
    int looks = 0;
};

/// A unit is harvesting when its action is HarvestTree; taking it off its harvest removes that work.
class FakeItemsManager final : public IItemsManager {
  public:
    bool IsUnitHarvestItem(const GameEntity& worker) override {
        return worker.HasAction() && worker.Action().Value == EActionType::HarvestTree;
    }
    bool CollectItem(ISettlementBotContext&, GameEntity&, EItemType) override { NotAsked("CollectItem"); }
    void RemoveCollect(ISettlementBotContext&, GameEntity& worker) override {
        released.push_back(&worker);
        ecs::core::GameEntityExtensions::RemoveWork(worker);
    }
    void RemoveCollect(ISettlementBotContext&, GameEntity&, EItemType) override { NotAsked("RemoveCollect by type"); }
    std::pair<EItemType, GameEntity*> GetFreeCollector(ISettlementBotContext&) override {
        NotAsked("GetFreeCollector");
    }
    void Release(ISettlementBotContext&) override { NotAsked("Release"); }
    std::vector<GameEntity*> released;
};

/// The position offered for any building, and the builder positions it was asked at.
class FakePositions final : public ISettlementBuildingService {
  public:
    std::optional<core::Vector2Short> GetPositionForBuilding(ecs::core::Uid, EObjectType,
                                                             core::Vector2Short builder) override {
        askedAt.push_back(builder);
        return position;
    }
    bool CanBuild(ecs::core::Uid, EObjectType) override { NotAsked("CanBuild"); }
    void GetBuildings(ecs::core::Uid, EObjectType, GameEntities&) override { NotAsked("GetBuildings"); }
    GameEntities GetBuildingsForConstruction(ecs::core::Uid) override { NotAsked("GetBuildingsForConstruction"); }
    std::int32_t GetNotCompletedBuildingCount(ecs::core::Uid) override { NotAsked("GetNotCompletedBuildingCount"); }
    void AddBuilding(ecs::generated::SettlementEntity&, GameEntity&) override { NotAsked("AddBuilding"); }
    void RemoveBuilding(ecs::generated::SettlementEntity&, GameEntity&) override { NotAsked("RemoveBuilding"); }
    void GetBuildingsForUpgrade(ecs::core::Uid, GameEntities&) override { NotAsked("GetBuildingsForUpgrade"); }
    ListenerId AddBuildingListener(ecs::core::Uid, BuildingListener) override { NotAsked("AddBuildingListener"); }
    void RemoveBuildingListener(ecs::core::Uid, ListenerId) override { NotAsked("RemoveBuildingListener"); }
    std::optional<core::Vector2Short> position;
    std::vector<core::Vector2Short> askedAt;
};

/// Each ask for a bed's plantable tiles gives the next scripted list (then none).
class PlantableTiles final : public IGardenBedSettlementService {
  public:
    void GetMapEntitiesAvailableToPlanting(const GardenBedArea& bed, std::vector<map::MapEntity>& buffer) override {
        asked.push_back(&bed);
        if (lists.empty()) return;
        buffer.insert(buffer.end(), lists.front().begin(), lists.front().end());
        lists.pop_front();
    }
    void ClearSingleTile(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked("ClearSingleTile"); }
    bool IsValidTile(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked("IsValidTile"); }
    bool NeedGardenBed(ecs::generated::SettlementEntity&) override { NotAsked("NeedGardenBed"); }
    bool TryGetPosition(ecs::generated::SettlementEntity&, core::Vector2Short&) override { NotAsked("TryGetPosition"); }
    bool TryGetRandomWith(ecs::generated::SettlementEntity&, const Condition&, map::MapEntity&) override {
        NotAsked("TryGetRandomWith");
    }
    void GetGardenBedsWith(ecs::generated::SettlementEntity&, const Condition&, std::vector<map::MapEntity>&) override {
        NotAsked("GetGardenBedsWith");
    }
    void GetNotPlantedGardenBeds(ecs::generated::SettlementEntity&, std::vector<std::shared_ptr<GardenBedArea>>&) override {
        NotAsked("GetNotPlantedGardenBeds");
    }
    int GetMapEntitiesAvailableToPlantingCount(const GardenBedArea&) override {
        NotAsked("GetMapEntitiesAvailableToPlantingCount");
    }
    bool IsCorrupted(ecs::generated::SettlementEntity&, const GardenBedArea&) override { NotAsked("IsCorrupted"); }
    std::shared_ptr<GardenBedArea> FindGardenBedByPoint(ecs::generated::SettlementEntity&, core::Vector2Short) override {
        NotAsked("FindGardenBedByPoint");
    }
    bool RemoveArea(ecs::generated::SettlementEntity&, const GardenBedArea&) override { NotAsked("RemoveArea"); }
    int GetCount(ecs::generated::SettlementEntity&) override { NotAsked("GetCount"); }
    bool TryCreateGardenBed(ecs::generated::SettlementEntity&, core::Vector2Short) override {
        NotAsked("TryCreateGardenBed");
    }
    std::vector<std::shared_ptr<GardenBedArea>> RestoreGardenBeds(
        const std::vector<std::shared_ptr<GardenBedArea>>&) const override {
        NotAsked("RestoreGardenBeds");
    }
    std::deque<std::vector<map::MapEntity>> lists;
    std::vector<const GardenBedArea*> asked;
};

/// Records each birth.
class FakeSpawns final : public ISettlementSpawnService {
  public:
    struct Birth {
        ecs::generated::SettlementEntity* settlement;
        GameEntity* building;
        EObjectType type;
        std::int32_t level;
    };
    void Spawn(ecs::generated::SettlementEntity& settlement, GameEntity& building, EObjectType type,
               std::int32_t level) override {
        births.push_back({&settlement, &building, type, level});
    }
    std::vector<Birth> births;
};

/// The items each building type and level costs.
class FakeBuildingPrices final : public data::IBuildingUpgradeDatabase {
  public:
    const std::vector<data::RuleVo>& GetRules(EObjectType, int) const override { NotAsked("GetRules"); }
    const std::vector<ItemVo>& GetItems(EObjectType type, int level) const override { return items.at({type, level}); }
    std::map<std::pair<EObjectType, int>, std::vector<ItemVo>> items;
};

/// Value() gives the scripted draws in turn, then `value`; the other draws are not asked.
class ScriptedValues final : public ecs::core::IRandomProvider {
  public:
    float Value() const override {
        ++draws;
        if (values.empty()) return value;
        const float v = values.front();
        values.pop_front();
        return v;
    }
    std::int32_t Range(std::int32_t, std::int32_t) const override { NotAsked("Range(min, max)"); }
    std::int32_t Range(std::int32_t) const override { NotAsked("Range(max)"); }
    std::int16_t Range(std::int16_t) const override { NotAsked("Range(short)"); }
    float Range(float, float) const override { NotAsked("Range(float, float)"); }
    float Range(float) const override { NotAsked("Range(float)"); }
    engine::scene::Vector2 GetVector2() const override { NotAsked("GetVector2"); }
    mutable std::deque<float> values;
    float value = 0;
    mutable int draws = 0;
};

/// Records the meals eaten from a store; eats all it is asked for.
class RecordingMeals final : public IConsumeFoodService {
  public:
    struct Meal {
        ecs::core::Uid consumer;
        ecs::core::Uid owner;
        std::int32_t amount;
        bool operator==(const Meal&) const = default;
    };
    bool FindFood(GameEntity&) override { NotAsked("FindFood"); }
    std::int32_t ConsumeFood(ecs::core::Uid consumer, ecs::core::Uid owner, std::int32_t amount) override {
        const std::int32_t eaten = std::min(amount, bite);
        meals.push_back({consumer, owner, eaten});
        return eaten;
    }
    bool ConsumeFood(GameEntity&, data::EConsumeFoodStrategy) override { NotAsked("ConsumeFood of a target"); }
    bool ConsumeTile(GameEntity&, data::EConsumeFoodStrategy) override { NotAsked("ConsumeTile"); }
    std::vector<Meal> meals;
    std::int32_t bite = 1000;  // the most an eater takes
};

/// One settlement with its bot context and its common stock (a real item service), workers with real
/// brains, and the doubles above.
class WorkActionFixture : public SettlementsFixture {
  protected:
    ecs::generated::SettlementEntity& settlement = settlementUtils.Create();
    FakeBotContext bot{&settlement};
    ScriptedLibrary library;
    FakeUnitManager units;
    FakeItemsManager itemsManager;
    RecordingMeals meals;
    FakeSpawns spawns;
    FakeProduction prices;
    ecs::core::Impls::ItemUtils itemUtils{contexts.Item()};
    Impls::ItemService items{itemUtils};
    ecs::generated::GameEventSystems events{contexts.Game()};

    /// A unit of the settlement with a brain, on the map and with its view.
    GameEntity& Worker(core::Vector2Short tile = {2, 3}) {
        GameEntity& unit = Unit(EObjectType::Human, tile);
        unit.AddInSettlement(settlement.Uid().Value);
        unit.AddBrain(std::make_shared<units::Impls::Brain>(unit, time));
        unit.IsInstantiated(true);
        return unit;
    }
    GameEntity& Building(EObjectType type = EObjectType::HumanMainHut) {
        GameEntity& building = GameUtils().CreateBuilding(type, {4, 4});
        building.AddInSettlement(settlement.Uid().Value);
        return building;
    }
    /// The settlement's stock becomes known to its bot.
    void Stock(std::vector<ItemVo> stock) {
        items.AddItems(settlement.Uid().Value, stock);
        ReserveItemsUtils::ItemsAdded(bot.reserves, bot.available, bot.required, stock);
    }
    /// One driver step over the work: started when it is neither running nor done and may start.
    static void Tick(IWorkAction& work) {
        if (!work.IsComplete() && !work.InProgress() && work.CanExecute()) work.Execute();
    }
    /// One brain run of the unit, the scripted action ending its step with `status`.
    void Step(GameEntity& unit, EActionType type, ETaskStatus status) {
        library.Action(type).status = status;
        unit.Brain().Value->Execute();
    }
    /// Deaths and destructions reach their listeners when the event systems run, as at the end of a frame.
    void RaiseEvents() { events.Update(); }
    /// The bot's free amount of the type.
    std::int32_t Available(EItemType type) const {
        for (const ItemVo& item : bot.available)
            if (item.type == type) return item.amount;
        return 0;
    }
    static bool HasAction(const GameEntity& unit, EActionType type) {
        return unit.HasAction() && unit.Action().Value == type;
    }
};

}  // namespace terrarch::world::settlements::test
