// Test doubles of the harvest, planning, item and eating tasks: the real item service, settlement
// utilities, a small map with its math and the three tables, beside recording fakes of the plague, food,
// garden-bed, plant and settlement-bot services. `Bind` hands all of them to a container.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::units::testing {

using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;

// Being noreturn, it lets the non-void overrides below call it without a return statement. A task
// that reaches one of them ends in a std::logic_error naming the method, so the test stops at that
// call instead of going on with a made-up answer.
[[noreturn]] inline void NotUsedByTheTasks(const char* what) {
    throw std::logic_error(std::string("[harvest doubles] not used by the tasks: ") + what);
}

/// Notes every spread, in order.
class RecordingPlague final : public IPlagueService {
  public:
    // The pair keeps the order of the arguments. The harvest test expects {tree, settler}, so a
    // swapped call shows up.
    void Spread(Uid first, Uid second) override { spreads.emplace_back(first, second); }
    std::vector<std::pair<Uid, Uid>> spreads;
};

/// Notes every meal and answers the entity and tile meals from `eats`; a settlement meal eats what it is
/// offered, up to `storeBite`.
class RecordingFood final : public settlements::IConsumeFoodService {
  public:
    // One settlement meal. `amount` is what was eaten after the cap, not what the task offered.
    struct StoreMeal {
        Uid consumer;
        Uid owner;
        std::int32_t amount;
    };
    bool FindFood(GameEntity&) override { NotUsedByTheTasks("FindFood"); }
    // Eats the smaller of the offer and `storeBite`: an offer of 3 with a bite of 2 gives 2, with
    // a bite of 5 it gives 3. A bite of 0 plays an eater who takes nothing, and that call is still
    // noted, with amount 0. No items are moved here, so a store filled through the real item
    // service keeps its stock from one meal to the next.
    std::int32_t ConsumeFood(Uid consumer, Uid owner, std::int32_t amount) override {
        const std::int32_t eaten = std::min(amount, storeBite);
        storeMeals.push_back({consumer, owner, eaten});
        return eaten;
    }
    // The strategy is noted before `eats` is answered, so a refused meal counts as a call too.
    bool ConsumeFood(GameEntity&, data::EConsumeFoodStrategy strategy) override {
        entityMeals.push_back(strategy);
        return eats;
    }
    // Tile meals go to a list of their own, so a test can tell that a tile target was not eaten as
    // an object, and the reverse.
    bool ConsumeTile(GameEntity&, data::EConsumeFoodStrategy strategy) override {
        tileMeals.push_back(strategy);
        return eats;
    }
    std::vector<StoreMeal> storeMeals;
    std::vector<data::EConsumeFoodStrategy> entityMeals;
    std::vector<data::EConsumeFoodStrategy> tileMeals;
    // One switch for the entity and the tile meals. Settlement meals ignore it and follow
    // `storeBite`.
    bool eats = true;
    // Far above the amounts the tests plan, so an offer is eaten whole unless a test lowers it.
    std::int32_t storeBite = 1000;
};

/// A bot's eating work for a unit, handed over to it: the meal the bot planned.
class RunningMeal final : public settlements::IWorkAction, public settlements::IMealWorkAction {
  public:
    // `unit` and `food` go into the plan, which is what a task can compare with the unit's own
    // planned harvest: a meal of 3 fits a settler who plans 3, a meal of 2 does not.
    RunningMeal(settlements::ISettlementBotContext& context, Uid unit, std::int32_t food)
        : plan_(context, unit, food, 1.0f) {}
    std::int32_t Id() const override { return 1; }
    const settlements::IPlannedAction& PlannedAction() const override { return plan_; }
    // The state is fixed: in progress, not complete, not executable. Nothing a task calls on the
    // meal changes these answers, so a test may keep it in the work list as long as it likes.
    bool InProgress() const override { return true; }
    bool IsComplete() const override { return false; }
    bool CanExecute() override { return false; }
    void Execute() override {}
    void Dispose() override {}
    // The one call that leaves a trace. A test reads `eaten` to learn whether the task took the
    // meal for the bot's own and told it so.
    void MealEaten() override { eaten = true; }
    bool eaten = false;

  private:
    settlements::UnitEatPlannedAction plan_;
};

/// A bot context whose only reservation is the food one.
class FoodReserveContext final : public settlements::ISettlementBotContext {
  public:
    // `free` is moved into `available` first, and the reservation is then made from that member,
    // as the parameter is empty by that point. With both lists at {Wheat, 4} the food reservation
    // ends up holding 4 wheat. `food` keeps the iterator into `reserves` that AddReserve returns.
    explicit FoodReserveContext(ecs::generated::SettlementEntity& settlement, std::vector<data::ItemVo> free = {},
                                std::vector<data::ItemVo> wanted = {})
        : settlement_(settlement), available(std::move(free)) {
        food = settlements::ReserveItemsUtils::AddReserve(reserves, available, required, wanted);
    }
    void ItemsAdded(std::span<const data::ItemVo>) override { NotUsedByTheTasks("ItemsAdded"); }
    // Notes the item in `added` and leaves `available` alone, so a test sees exactly what a task
    // gave back. The span overload throws, so leftovers have to come one item at a time.
    void ItemsAdded(data::ItemVo item) override { added.push_back(item); }
    data::BehaviourParameters Behaviour() const override { NotUsedByTheTasks("Behaviour"); }
    void Behaviour(data::BehaviourParameters) override { NotUsedByTheTasks("Behaviour"); }
    ecs::generated::SettlementEntity& SettlementEntity() override { return settlement_; }
    std::vector<data::ItemVo>& AvailableItems() override { return available; }
    std::vector<settlements::RequiredItems>& RequiredItems() override { return required; }
    // Dereferences the iterator unchecked, so the element behind `food` has to stay in `reserves`
    // for as long as a task may ask for it.
    settlements::ReserveItemsAction& FoodReserve() override { return *food; }
    settlements::ItemsCollectorsMap& ItemsCollectors() override { return collectors; }
    settlements::ReserveItemsList& ReserveItemsActions() override { return reserves; }
    settlements::WorkActionList& WorkActions() override { return works; }
    std::int32_t GetNextWorkId() override { NotUsedByTheTasks("GetNextWorkId"); }

  private:
    ecs::generated::SettlementEntity& settlement_;

  public:
    std::vector<data::ItemVo> available;
    std::vector<data::ItemVo> added;  // handed back to the free stock
    // A test pushes a RunningMeal here to play a meal the bot has already planned for a unit.
    settlements::WorkActionList works;
    std::vector<settlements::RequiredItems> required;
    settlements::ReserveItemsList reserves;
    settlements::ReserveItemsList::iterator food;
    settlements::ItemsCollectorsMap collectors;
};

/// The contexts a test files by settlement; none by default, like the game until the bot runs.
class FiledBotContexts final : public settlements::ISettlementBotContextsHolder {
  public:
    std::span<settlements::ISettlementBotContext* const> Contexts() const override { return list_; }
    // Answers null for a settlement without a filed context, which is how a test plays the game
    // before the bot runs.
    settlements::ISettlementBotContext* Find(Uid settlementUid) const override {
        const auto it = byUid_.find(static_cast<std::int32_t>(settlementUid));
        return it == byUid_.end() ? nullptr : it->second;
    }
    void Add(std::unique_ptr<settlements::ISettlementBotContext>) override { NotUsedByTheTasks("Add"); }
    std::unique_ptr<settlements::ISettlementBotContext> Remove(Uid) override { NotUsedByTheTasks("Remove"); }
    void Clear() override { NotUsedByTheTasks("Clear"); }
    // Keeps a bare pointer: the caller owns the context and has to keep it alive while a task may
    // look it up. Filing again under the same uid replaces the entry, so Find answers the newest
    // context.
    void File(Uid settlementUid, settlements::ISettlementBotContext& context) {
        byUid_[static_cast<std::int32_t>(settlementUid)] = &context;
        list_.push_back(&context);
    }

  private:
    // The key is the uid cast to 32 bits; File and Find have to cast alike to meet on the same
    // entry.
    std::map<std::int32_t, settlements::ISettlementBotContext*> byUid_;
    std::vector<settlements::ISettlementBotContext*> list_;
};

/// Garden beds of one tile list for every settlement; the search asks the condition of each tile in order.
class ListedGardenBeds final : public settlements::IGardenBedSettlementService {
  public:
    // Appends to the buffer without clearing it and keeps the order of `tiles`. The settlement is
    // noted before the search, so `asked` also counts searches that find nothing. The entity does
    // not narrow the result.
    void GetGardenBedsWith(SettlementEntity& entity, const Condition& condition,
                           std::vector<map::MapEntity>& buffer) override {
        asked.push_back(&entity);
        for (const map::MapEntity& tile : tiles)
            if (condition(tile)) buffer.push_back(tile);
    }
    void ClearSingleTile(SettlementEntity&, core::Vector2Short) override { NotUsedByTheTasks("ClearSingleTile"); }
    bool IsValidTile(SettlementEntity&, core::Vector2Short) override { NotUsedByTheTasks("IsValidTile"); }
    bool NeedGardenBed(SettlementEntity&) override { NotUsedByTheTasks("NeedGardenBed"); }
    bool TryGetPosition(SettlementEntity&, core::Vector2Short&) override { NotUsedByTheTasks("TryGetPosition"); }
    bool TryGetRandomWith(SettlementEntity&, const Condition&, map::MapEntity&) override {
        NotUsedByTheTasks("TryGetRandomWith");
    }
    void GetNotPlantedGardenBeds(SettlementEntity&, std::vector<std::shared_ptr<settlements::GardenBedArea>>&) override {
        NotUsedByTheTasks("GetNotPlantedGardenBeds");
    }
    void GetMapEntitiesAvailableToPlanting(const settlements::GardenBedArea&, std::vector<map::MapEntity>&) override {
        NotUsedByTheTasks("GetMapEntitiesAvailableToPlanting");
    }
    int GetMapEntitiesAvailableToPlantingCount(const settlements::GardenBedArea&) override {
        NotUsedByTheTasks("GetMapEntitiesAvailableToPlantingCount");
    }
    bool IsCorrupted(SettlementEntity&, const settlements::GardenBedArea&) override { NotUsedByTheTasks("IsCorrupted"); }
    std::shared_ptr<settlements::GardenBedArea> FindGardenBedByPoint(SettlementEntity&, core::Vector2Short) override {
        NotUsedByTheTasks("FindGardenBedByPoint");
    }
    bool RemoveArea(SettlementEntity&, const settlements::GardenBedArea&) override { NotUsedByTheTasks("RemoveArea"); }
    int GetCount(SettlementEntity&) override { NotUsedByTheTasks("GetCount"); }
    bool TryCreateGardenBed(SettlementEntity&, core::Vector2Short) override { NotUsedByTheTasks("TryCreateGardenBed"); }
    std::vector<std::shared_ptr<settlements::GardenBedArea>> RestoreGardenBeds(
        const std::vector<std::shared_ptr<settlements::GardenBedArea>>&) const override {
        NotUsedByTheTasks("RestoreGardenBeds");
    }

    std::vector<map::MapEntity> tiles;
    // Its size tells a test whether a task got as far as the search or gave up before it.
    std::vector<SettlementEntity*> asked;
};

/// Mature are the plants put in `mature`.
class ListedMaturePlants final : public settlements::IPlantService {
  public:
    // Compares addresses, so the very entity under test has to be inserted. Type and level play no
    // part: a Bush put in the set is mature as well.
    bool IsMature(const GameEntity& entity) const override { return mature.contains(&entity); }
    void TrySpreadPlant(data::EObjectType, core::Vector2Short, bool, bool) override { NotUsedByTheTasks("TrySpreadPlant"); }
    GameEntity* PlacePlant(data::EObjectType, core::Vector2Short) override { NotUsedByTheTasks("PlacePlant"); }
    bool ExecuteStrategy(settlements::ISpreadStrategy&, core::Vector2Short, bool) override {
        NotUsedByTheTasks("ExecuteStrategy");
    }
    std::set<const GameEntity*> mature;
};

/// No tile sprite is ever drawn here.
class NoTileSprites final : public map::ITileDatabaseProvider {
  public:
    const map::SpriteRef& ShadowTile() const override { return none_; }
    const map::SpriteRef& GetTile(data::ETileType, std::int32_t) const override { return none_; }
    // Answers here do not throw, because the real map below is built over this provider. Index 0
    // and a count of 1 fit together: the index lies within the count.
    std::int32_t GetRandomTileIndex(data::ETileType) const override { return 0; }
    std::int32_t VariantCount(data::ETileType) const override { return 1; }

  private:
    // A member, since the two getters return it by reference and a temporary would be gone by the
    // time the caller reads it.
    map::SpriteRef none_;
};

/// The services the harvest tasks are made with, over the given contexts and a 16 × 16 map.
struct HarvestWorld {
    // The holder is built over the map, so the map gets its size first. Both take the same 16 ×
    // 16, and test coordinates should stay within 0 to 15.
    explicit HarvestWorld(ecs::core::Contexts& contexts)
        : itemUtils(contexts.Item()), items(itemUtils), settlementUtils(contexts.Settlement()) {
        map.Initialize(16, 16);
        holder.Initialize(16, 16);
    }

    /// Binds every service the harvest tasks ask for as the instance here.
    void Bind(engine::di::Container& c) {
        // The services are bound under their interfaces, hence the casts, so a task made by the
        // container works with the same fakes a test fills and reads. Cooldowns and the
        // game-entity utils, which some harvest tasks also take, are not among them and need
        // bindings of their own.
        c.Bind<settlements::IItemService>().FromInstance(static_cast<settlements::IItemService&>(items));
        c.Bind<ecs::core::ISettlementUtils>().FromInstance(static_cast<ecs::core::ISettlementUtils&>(settlementUtils));
        c.Bind<IPlagueService>().FromInstance(static_cast<IPlagueService&>(plague));
        c.Bind<settlements::IConsumeFoodService>().FromInstance(static_cast<settlements::IConsumeFoodService&>(food));
        c.Bind<settlements::ISettlementBotContextsHolder>().FromInstance(
            static_cast<settlements::ISettlementBotContextsHolder&>(botContexts));
        c.Bind<settlements::IGardenBedSettlementService>().FromInstance(
            static_cast<settlements::IGardenBedSettlementService&>(gardenBeds));
        c.Bind<settlements::IPlantService>().FromInstance(static_cast<settlements::IPlantService&>(plants));
        c.Bind<map::IMapMath>().FromInstance(static_cast<map::IMapMath&>(mapMath));
        c.Bind<map::IMap>().FromInstance(static_cast<map::IMap&>(map));
        c.Bind<data::IUnitConsumableDatabase>().FromInstance(static_cast<data::IUnitConsumableDatabase&>(consumables));
        c.Bind<data::ITileEatingTransformationDatabase>().FromInstance(
            static_cast<data::ITileEatingTransformationDatabase&>(tileEating));
        c.Bind<data::IObjectParametersDatabase>().FromInstance(
            static_cast<data::IObjectParametersDatabase&>(objectParameters));
    }

    // Members are constructed in the order they stand in: `items` is built on `itemUtils`, `map`
    // on `commands` and `tileSprites`, `holder` on `map`, and `mapMath` on `holder`, `brushes` and
    // `brushDatabase`. Moving one above something it is built on would hand it an object that is
    // not constructed yet.
    ecs::core::Impls::ItemUtils itemUtils;
    settlements::Impls::ItemService items;
    ecs::core::Impls::SettlementUtils settlementUtils;
    RecordingPlague plague;
    RecordingFood food;
    FiledBotContexts botContexts;
    ListedGardenBeds gardenBeds;
    ListedMaturePlants plants;
    ecs::core::Impls::CommandsesBuffer commands;
    NoTileSprites tileSprites;
    map::Impls::Map map{commands, tileSprites};
    map::Impls::MapEntityHolder holder{map};
    map::test::CentredBrushes brushes;
    data::Impls::BrushDatabase brushDatabase{{}, {}};
    map::Impls::MapMath mapMath{holder, brushes, brushDatabase};
    // a Human eats berries, then grass
    data::Impls::UnitConsumableDatabase consumables{{{
        {data::EObjectType::Human, {data::EConsumeFoodStrategy::Berry, data::EConsumeFoodStrategy::Grass}},
    }}};
    // Plain is eaten as grass or berries, Sand as sand; the other types not at all
    data::Impls::TileEatingTransformationDatabase tileEating{EatingRows()};
    // a Bush is berries at level 0 and wood at level 1; a Tree wood
    data::Impls::ObjectParametersDatabase objectParameters{{{
        {data::EObjectType::Bush, data::EObjectGroup::None,
         {{0, data::EObjectSize::Small, data::EConsumeFoodStrategy::Berry, data::EItemType::Berry, 0},
          {1, data::EObjectSize::Small, data::EConsumeFoodStrategy::Wood, data::EItemType::Wood, 0}}},
        {data::EObjectType::Tree, data::EObjectGroup::None,
         {{0, data::EObjectSize::Small, data::EConsumeFoodStrategy::Wood, data::EItemType::Wood, 0}}},
    }}};

    // Pushes a row for the tile types from 0 to SnowRock in enum order, so a row's index equals
    // its enum value and the casts below pick the right one. Rows start without strategies, which
    // makes a type inedible. A type numbered after SnowRock would get no row.
    static data::Impls::TileEatingTransformationDatabase::Data EatingRows() {
        using data::EConsumeFoodStrategy;
        using data::ETileType;
        data::Impls::TileEatingTransformationDatabase::Data rows;
        for (std::int32_t t = 0; t <= static_cast<std::int32_t>(ETileType::SnowRock); ++t)
            rows.tileTransformations.push_back({static_cast<ETileType>(t), {}});
        // Grass stands before Berry here, the reverse of the Human's own order, so a test can tell
        // whether the tile's order or the eater's decides.
        rows.tileTransformations[static_cast<std::size_t>(ETileType::Plain)].strategies = {
            {EConsumeFoodStrategy::Grass, ETileType::GroundPlain, 2},
            {EConsumeFoodStrategy::Berry, ETileType::GroundPlain, 1}};
        // Sand is edible, but in a way the Human's list does not contain. That gives the case of a
        // tile with a strategy that this eater still cannot use.
        rows.tileTransformations[static_cast<std::size_t>(ETileType::Sand)].strategies = {
            {EConsumeFoodStrategy::Sand, ETileType::GroundPlain, 1}};
        return rows;
    }
};

}  // namespace terrarch::world::units::testing
