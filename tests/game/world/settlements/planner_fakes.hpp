// Test doubles of what the settlement bot's planners read: a bot context with real reservations that
// records what is handed back, the caches and services they ask (answering from plain maps and throwing for
// what the planners never ask), and the behaviour, production, price and resource tables by type.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/behaviour_parameters.hpp"
#include "game/world/settlements/bot/planning_processor.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"

namespace terrarch::world::settlements::test {

// Being noreturn, it can be the whole body of an override that returns a value, with no dummy
// return needed. The logic_error names the method, and GoogleTest reports an exception that
// escapes a test body as a failure, so a planner that starts using a new query shows up at once
// rather than working on an invented answer.
[[noreturn]] inline void NotAsked(const char* what) {
    throw std::logic_error(std::string("[planner test] not expected to be asked: ") + what);
}

/// A bot context with the food reserve first in its reservations; records the items handed back to it.
class FakeBotContext final : public ISettlementBotContext {
  public:
    // The parameter hides the member of the same name, so behaviour(behaviour) sets the member
    // from the argument. The settlement may be null for planners that never read it. The reserve
    // is added in the body, when every member it is given has already been constructed.
    explicit FakeBotContext(ecs::generated::SettlementEntity* settlement = nullptr,
                            data::BehaviourParameters behaviour = data::Normalized(data::BehaviourOne))
        : behaviour(behaviour), settlement(settlement) {
        // The result is an iterator into this object's own reserves. Erasing that element would
        // leave FoodReserve() dereferencing a dead iterator, and a copied iterator would still
        // refer to the original list.
        food = ReserveItemsUtils::AddReserve(reserves, available, required, {});
    }
    // Returned items go to added and are not put back into available, so a test can tell what a
    // planner handed back from what stayed free. Entries keep call order and equal item types are
    // not merged: two returns of 5 wheat stay two entries.
    void ItemsAdded(std::span<const data::ItemVo> items) override { added.insert(added.end(), items.begin(), items.end()); }
    void ItemsAdded(data::ItemVo item) override { added.push_back(item); }
    data::BehaviourParameters Behaviour() const override { return behaviour; }
    void Behaviour(data::BehaviourParameters value) override { behaviour = value; }
    // A null settlement raises the same logic_error as an unexpected query instead of being
    // dereferenced.
    ecs::generated::SettlementEntity& SettlementEntity() override {
        if (!settlement) NotAsked("the settlement of a context without one");
        return *settlement;
    }
    std::vector<data::ItemVo>& AvailableItems() override { return available; }
    // The type has to be written settlements::RequiredItems because inside this class the plain
    // name means this method.
    std::vector<settlements::RequiredItems>& RequiredItems() override { return required; }
    ReserveItemsAction& FoodReserve() override { return *food; }
    ItemsCollectorsMap& ItemsCollectors() override { return collectors; }
    ReserveItemsList& ReserveItemsActions() override { return reserves; }
    WorkActionList& WorkActions() override { return works; }
    // The increment comes first, so the ids run 1, 2, 3 and 0 is never given out.
    std::int32_t GetNextWorkId() override { return ++workId; }

    // The state is public so that tests can arrange the input and inspect the outcome directly,
    // without going through the interface.
    data::BehaviourParameters behaviour;
    // Borrowed, never deleted here; the entity must outlive the context.
    ecs::generated::SettlementEntity* settlement;
    std::vector<data::ItemVo> available;
    std::vector<settlements::RequiredItems> required;
    ReserveItemsList reserves;
    // Set once in the constructor and expected to stay valid for the life of the context.
    ReserveItemsList::iterator food;
    std::vector<data::ItemVo> added;
    ItemsCollectorsMap collectors;
    WorkActionList works;
    std::int32_t workId = 0;
};

/// Buildings by settlement and group, in the order they were filed.
class FakeGroupCache final : public ISettlementBuildingGroupCache {
  public:
    // Only the address is kept, so the entity has to live as long as the cache is used. Nothing
    // checks for duplicates: a building filed twice in a group is returned twice.
    void File(ecs::core::Uid settlement, data::EBuildingGroup group, ecs::generated::GameEntity& building) {
        groups[settlement][group].push_back(&building);
    }
    void Register(ecs::core::Uid, ecs::generated::GameEntity&) override { NotAsked("Register"); }
    // Indexing with operator[] creates missing entries, so an unknown settlement or group yields
    // an empty list instead of an error. The list is returned by value, and changing it leaves the
    // cache as it was.
    GameEntities GetBuildingsGroup(ecs::core::Uid settlement, data::EBuildingGroup group) override {
        return groups[settlement][group];
    }
    GameEntities GetBuildingsGroupByType(ecs::core::Uid, data::EObjectType) override { NotAsked("GetBuildingsGroupByType"); }
    // Joins the groups in the order of the group enum, because the inner map is sorted, and keeps
    // filing order within each group. A building filed under two groups therefore appears twice.
    GameEntities GetBuildings(ecs::core::Uid settlement) override {
        GameEntities all;
        for (const auto& [group, buildings] : groups[settlement]) all.insert(all.end(), buildings.begin(), buildings.end());
        return all;
    }
    GameEntities GetWarehouse(ecs::core::Uid) override { NotAsked("GetWarehouse"); }
    // The comparer is passed twice because it serves as both the hash and the equality test. The
    // inner map is ordered, which keeps the result of GetBuildings the same from run to run.
    std::unordered_map<ecs::core::Uid, std::map<data::EBuildingGroup, GameEntities>, ecs::core::Uid::EqualityComparer,
                       ecs::core::Uid::EqualityComparer>
        groups;
};

/// Every unit of a settlement in one list.
class FakeProfessionCache final : public ISettlementUnitProfessionCache {
  public:
    void AddUnit(ecs::generated::GameEntity&, EUnitProfessionType) override { NotAsked("AddUnit"); }
    void RemoveUnit(ecs::core::Uid, ecs::generated::GameEntity&, EUnitProfessionType) override { NotAsked("RemoveUnit"); }
    GameEntities GetUnitsWithType(ecs::core::Uid, EUnitProfessionType) override { NotAsked("GetUnitsWithType"); }
    // Only this overload, which filters by profession, is refused; the one that takes just a
    // settlement is answered below.
    std::int32_t GetSettlementUnitsCount(ecs::core::Uid, EUnitProfessionType) override {
        NotAsked("GetSettlementUnitsCount");
    }
    // A settlement with no units filed gets an empty list, since operator[] creates the entry.
    GameEntities GetSettlementUnits(ecs::core::Uid settlement) override { return units[settlement]; }
    /// Counted from the settlement's list, in type order, as the real cache files them.
    std::vector<UnitCountByType::Entry> GetSettlementUnitsCount(ecs::core::Uid settlement) override {
        // The tally is rebuilt on each call, so it follows changes to units made between two
        // calls.
        UnitCountByType counts;
        for (const ecs::generated::GameEntity* unit : units[settlement]) {
            // Every listed unit needs an ObjectType component, because it is read without a check.
            const data::EObjectType type = unit->ObjectType().Value;
            // Has is asked first so that Get runs only for a type already counted. For two units
            // of one type, the first stores 1, and the second reads 1 and stores 2.
            counts.Set(type, counts.Has(type) ? counts.Get(type) + 1 : 1);
        }
        // The entries are copied into the returned vector because counts ends with this call.
        return {counts.Entries().begin(), counts.Entries().end()};
    }
    CountUnitInSettlementByProfession GetMaxUnitsOfType(EUnitProfessionType) override { NotAsked("GetMaxUnitsOfType"); }
    void Dispose() override { NotAsked("Dispose"); }
    // Tests push units in directly. The pointers are borrowed, and their order is the order in
    // which planners see the units.
    std::unordered_map<ecs::core::Uid, GameEntities, ecs::core::Uid::EqualityComparer, ecs::core::Uid::EqualityComparer>
        units;
};

/// The types a settlement may build.
class FakeSettlementBuildings final : public ISettlementBuildingService {
  public:
    // The settlement is ignored, so all settlements share one answer. With buildable left empty,
    // nothing may be built.
    bool CanBuild(ecs::core::Uid, data::EObjectType type) override { return buildable.count(type) != 0; }
    void GetBuildings(ecs::core::Uid, data::EObjectType, GameEntities&) override { NotAsked("GetBuildings"); }
    GameEntities GetBuildingsForConstruction(ecs::core::Uid) override { NotAsked("GetBuildingsForConstruction"); }
    std::optional<core::Vector2Short> GetPositionForBuilding(ecs::core::Uid, data::EObjectType,
                                                             core::Vector2Short) override {
        NotAsked("GetPositionForBuilding");
    }
    std::int32_t GetNotCompletedBuildingCount(ecs::core::Uid) override { NotAsked("GetNotCompletedBuildingCount"); }
    void AddBuilding(ecs::generated::SettlementEntity&, ecs::generated::GameEntity&) override { NotAsked("AddBuilding"); }
    void RemoveBuilding(ecs::generated::SettlementEntity&, ecs::generated::GameEntity&) override {
        NotAsked("RemoveBuilding");
    }
    void GetBuildingsForUpgrade(ecs::core::Uid, GameEntities&) override { NotAsked("GetBuildingsForUpgrade"); }
    ListenerId AddBuildingListener(ecs::core::Uid, BuildingListener) override { NotAsked("AddBuildingListener"); }
    void RemoveBuildingListener(ecs::core::Uid, ListenerId) override { NotAsked("RemoveBuildingListener"); }
    // A type is allowed by being inserted here; there are no levels or amounts.
    std::set<data::EObjectType> buildable;
};

/// The buildings that may be upgraded.
class FakeBuildingService final : public IBuildingService {
  public:
    // Matches by address, so the answer belongs to one particular entity: another building of the
    // same type and level is refused unless it was inserted as well.
    bool CanUpgrade(ecs::generated::GameEntity& building) override { return upgradable.count(&building) != 0; }
    void CompleteBuilding(ecs::generated::GameEntity&) override { NotAsked("CompleteBuilding"); }
    void InitializeBuilding(ecs::generated::GameEntity&, std::int32_t, bool) override { NotAsked("InitializeBuilding"); }
    void UpgradeBuilding(ecs::generated::GameEntity&) override { NotAsked("UpgradeBuilding"); }
    std::set<const ecs::generated::GameEntity*> upgradable;
};

/// Unlocked buildings by race in unlock order, and unlocked unit levels.
class FakeUnlocks final : public IAvailableBuildingManager, public IAvailableUnitManager {
  public:
    void AddAvailableBuilding(data::EObjectType, std::int32_t) override { NotAsked("AddAvailableBuilding"); }
    bool IsUpgradeAvailable(data::EObjectType, std::int32_t) const override { NotAsked("IsUpgradeAvailable"); }
    // The span looks straight into the stored vector without copying it, so adding to that race's
    // list while a span is in use can invalidate it. A race without an entry gives an empty span.
    std::span<const AvailableBuilding> GetAvailableTechnologies(data::ERaceType race) const override {
        const auto it = buildings.find(race);
        if (it == buildings.end()) return {};
        return it->second;
    }
    void AddAvailableUnit(data::EObjectType, std::int32_t) override { NotAsked("AddAvailableUnit"); }
    // The stored number is the highest unlocked level and covers those below it: with 2 stored,
    // levels 0 to 2 are available and 3 is not. A type without an entry is unavailable at any
    // level, even 0.
    bool IsUnitAvailable(data::EObjectType type, std::int32_t level) const override {
        const auto it = units.find(type);
        return it != units.end() && it->second >= level;
    }
    std::map<data::ERaceType, std::vector<AvailableBuilding>> buildings;
    // Highest unlocked level by unit type.
    std::map<data::EObjectType, std::int32_t> units;
};

/// Building behaviour rows by type; a type without a row throws as the table does.
class FakeBuildingBehaviours final : public data::IBuildingBehaviourParametersDatabase {
  public:
    // A second call for the same type replaces the first row. The coefficient comes first in this
    // value type but last in the unit one below, so the two initializers must not be swapped or
    // copied across.
    void Row(data::EObjectType type, data::BehaviourParameters parameters, float countCoeff = 1) {
        rows[type] = data::BuildingBehaviourVo{countCoeff, parameters};
    }
    // Returns a reference into rows. Adding other types leaves it valid, as map nodes do not move,
    // but calling Row again for the same type changes the value seen through it.
    const data::BuildingBehaviourVo& GetBehaviour(data::EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end()) throw std::out_of_range("[FakeBuildingBehaviours] no row " + data::EnumToString(type));
        return it->second;
    }
    std::map<data::EObjectType, data::BuildingBehaviourVo> rows;
};

/// Unit behaviour rows by type; a type without a row throws as the table does.
class FakeUnitBehaviours final : public data::IUnitBehaviourParametersDatabase {
  public:
    // The type is stored in the row as well as used as its key; filing through this method keeps
    // the two equal.
    void Row(data::EObjectType type, data::BehaviourParameters parameters, float countCoeff = 1) {
        rows[type] = data::UnitBehaviourVo{type, parameters, countCoeff};
    }
    // Returned by value, so a later Row call does not alter a result already taken.
    data::UnitBehaviourVo GetBehaviour(data::EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end()) throw std::out_of_range("[FakeUnitBehaviours] no row " + data::EnumToString(type));
        return it->second;
    }
    std::map<data::EObjectType, data::UnitBehaviourVo> rows;
};

/// What each building type and level produces, and the price of each unit level.
class FakeProduction final : public data::IUnitProducingBuildingDatabase, public data::IUnitPricesDatabase {
  public:
    // A missing type and level means the building produces nothing, which is a normal answer and
    // does not throw, unlike a missing price. Both branches are lvalues of the same const type, so
    // the reference is to a member and not to a temporary.
    const std::vector<data::ProducingUnit>& GetBuilding(data::EObjectType type, int level) const override {
        // Levels match exactly: a list filed for level 1 is not found when level 2 is asked for.
        const auto it = producing.find({type, level});
        return it == producing.end() ? none : it->second;
    }
    data::UnitProducingBuilding FindBuilding(data::EObjectType, int) const override { NotAsked("FindBuilding"); }
    const std::vector<data::ProducingUnit>& GetUnitsByEra(data::EObjectType, data::EEraType) const override {
        NotAsked("GetUnitsByEra");
    }
    // Every type and level a planner prices has to be filed first. The exception names the type
    // but not the level, so check both when it appears.
    data::UnitLevelPrice GetPrice(data::EObjectType type, int level) const override {
        const auto it = prices.find({type, level});
        if (it == prices.end()) throw std::out_of_range("[FakeProduction] no price " + data::EnumToString(type));
        return it->second;
    }
    std::map<std::pair<data::EObjectType, int>, std::vector<data::ProducingUnit>> producing;
    std::map<std::pair<data::EObjectType, int>, data::UnitLevelPrice> prices;
    // Backs the empty answer of GetBuilding and must stay empty. It is a member so that the
    // returned reference outlives the call.
    std::vector<data::ProducingUnit> none;
};

/// Workers by building type and level.
class FakeResourceSettings final : public data::IResourceBuildingSettingsDatabase {
  public:
    // The pair must match exactly. A stored 0 is a valid answer meaning no workers, whereas a pair
    // without a row throws.
    std::int32_t GetWorkersAmount(data::EObjectType type, int level) const override {
        const auto it = workers.find({type, level});
        if (it == workers.end()) throw std::out_of_range("[FakeResourceSettings] no row " + data::EnumToString(type));
        return it->second;
    }
    std::int32_t GetProduceSpeed(data::EObjectType) const override { NotAsked("GetProduceSpeed"); }
    data::EItemType GetResourceItem(data::EObjectType) const override { NotAsked("GetResourceItem"); }
    std::map<std::pair<data::EObjectType, int>, std::int32_t> workers;
};

/// A garden-bed service with a farmland count, a list of offered tiles (the last one offered again once the
/// list is used up, as the service offers one tile until it is farmland) and beds with their plantable cells.
class FakeGardenBeds final : public IGardenBedSettlementService {
  public:
    void ClearSingleTile(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked("ClearSingleTile"); }
    bool IsValidTile(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked("IsValidTile"); }
    bool NeedGardenBed(ecs::generated::SettlementEntity&) override { NotAsked("NeedGardenBed"); }
    // With tiles A and B offered, successive calls give A, B, B and so on. With none offered it
    // returns false and leaves position untouched.
    bool TryGetPosition(ecs::generated::SettlementEntity&, core::Vector2Short& position) override {
        // Counted before the empty check, so refused calls are included.
        ++positionCalls;
        if (offered.empty()) return false;
        position = offered.front();
        // The last tile is never removed, which is what makes it repeat.
        if (offered.size() > 1) offered.erase(offered.begin());
        return true;
    }
    bool TryGetRandomWith(ecs::generated::SettlementEntity&, const Condition&, map::MapEntity&) override {
        NotAsked("TryGetRandomWith");
    }
    void GetGardenBedsWith(ecs::generated::SettlementEntity&, const Condition&, std::vector<map::MapEntity>&) override {
        NotAsked("GetGardenBedsWith");
    }
    // Appends to the buffer without clearing it, so whatever the caller already had in it stays in
    // front.
    void GetNotPlantedGardenBeds(ecs::generated::SettlementEntity&,
                                 std::vector<std::shared_ptr<GardenBedArea>>& buffer) override {
        buffer.insert(buffer.end(), notPlanted.begin(), notPlanted.end());
    }
    void GetMapEntitiesAvailableToPlanting(const GardenBedArea&, std::vector<map::MapEntity>&) override {
        NotAsked("GetMapEntitiesAvailableToPlanting");
    }
    // Looked up by address with at(), so a bed that was not made through Bed() throws
    // out_of_range.
    int GetMapEntitiesAvailableToPlantingCount(const GardenBedArea& bed) override { return plantable.at(&bed); }
    bool IsCorrupted(ecs::generated::SettlementEntity&, const GardenBedArea&) override { NotAsked("IsCorrupted"); }
    std::shared_ptr<GardenBedArea> FindGardenBedByPoint(ecs::generated::SettlementEntity&, core::Vector2Short) override {
        NotAsked("FindGardenBedByPoint");
    }
    bool RemoveArea(ecs::generated::SettlementEntity&, const GardenBedArea&) override { NotAsked("RemoveArea"); }
    // Set by the test alone; making beds through Bed() does not raise it.
    int GetCount(ecs::generated::SettlementEntity&) override { return farmland; }
    bool TryCreateGardenBed(ecs::generated::SettlementEntity&, core::Vector2Short) override {
        NotAsked("TryCreateGardenBed");
    }
    std::vector<std::shared_ptr<GardenBedArea>> RestoreGardenBeds(
        const std::vector<std::shared_ptr<GardenBedArea>>&) const override {
        NotAsked("RestoreGardenBeds");
    }

    // Registers a bed as unplanted with a free-cell count the test chooses; the count is not
    // checked against the zone. The shared pointer kept in notPlanted keeps the bed alive, and
    // with it the raw address used as key in plantable.
    std::shared_ptr<GardenBedArea> Bed(core::RectPoints zone, int plantableCells) {
        auto bed = std::make_shared<GardenBedArea>(zone);
        plantable[bed.get()] = plantableCells;
        notPlanted.push_back(bed);
        return bed;
    }

    int farmland = 0;
    // Runs over the whole life of the fake and is never reset, so a test with several evaluations
    // compares running totals.
    int positionCalls = 0;
    std::vector<core::Vector2Short> offered;
    std::vector<std::shared_ptr<GardenBedArea>> notPlanted;
    // Keys are bare addresses that own nothing; each bed must stay in notPlanted or be held by the
    // test.
    std::map<const GardenBedArea*, int> plantable;
};

/// The Game and Settlement contexts with one settlement, and helpers that make its buildings and units.
struct PlannerFixture : ::testing::Test {
    // The order of these members matters, as they are initialized from top to bottom: game needs
    // contexts, settlement is created inside contexts, and bot takes the address of settlement.
    // Moving one above what it uses would read an unconstructed member.
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    ecs::generated::SettlementEntity& settlement = MakeSettlement(ecs::core::Uid(900));
    FakeBotContext bot{&settlement};

    // Population starts at 0, so a test that sets none has no inhabitants to plan for. Further
    // settlements can be made with other uids, but Building and Unit attach to the fixture's own
    // settlement.
    ecs::generated::SettlementEntity& MakeSettlement(ecs::core::Uid uid) {
        ecs::generated::SettlementEntity& s = contexts.Settlement().CreateEntity();
        s.AddUid(uid);
        s.AddRace(data::ERaceType::Human);
        s.AddPopulation(0);
        s.AddMaxPopulation(0);
        return s;
    }
    /// A building of the settlement at a level; `progress` < 0 leaves it without a Progress component.
    ecs::generated::GameEntity& Building(data::EObjectType type, std::int32_t level, std::int32_t progress) {
        ecs::generated::GameEntity& b = game.CreateBuilding(type, {0, 0});
        b.AddLevel(level);
        if (progress >= 0) b.AddProgress(progress);
        b.AddInSettlement(settlement.Uid().Value);
        return b;
    }
    // Joins the settlement by uid only. A planner that reads the profession cache sees the unit
    // only after the test adds it there.
    ecs::generated::GameEntity& Unit(data::EObjectType type, std::int32_t level) {
        ecs::generated::GameEntity& u = game.CreateUnit(type, {0, 0}, level);
        u.AddInSettlement(settlement.Uid().Value);
        return u;
    }
    /// The plans of the kind, in list order; fails the test on a plan of another kind.
    template <typename TPlan>
    static std::vector<const TPlan*> Plans(const PlannedActions& plans) {
        std::vector<const TPlan*> typed;
        for (const auto& plan : plans) {
            const auto* p = dynamic_cast<const TPlan*>(plan.get());
            EXPECT_NE(p, nullptr) << "a plan of another kind";
            if (p) typed.push_back(p);
        }
        return typed;
    }
};

}  // namespace terrarch::world::settlements::test
