// Finding food in sight and eating it.
#include "game/world/settlements/economy/consume_food_service_impl.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::settlements::Impls {

using data::EConsumeFoodStrategy;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using units::ETargetType;
using units::ETaskType;

namespace {

// Squared distances sort like real ones, so the root is spared: (1, 2) to (4, 6) gives 9 + 16 =
// 25.
float SqrDistance(core::Vector2 a, core::Vector2 b) {
    const core::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Both components are set together because ConsumeGameEntity and ConsumeTile refuse to eat unless
// both are present. Replace overwrites an earlier plan.
void PlanFood(GameEntity& eater, data::ItemVo item, Uid target, ETargetType targetType) {
    eater.ReplacePlanedHarvest(item);
    eater.ReplaceTarget(target, ETaskType::ConsumingFood, targetType);
}

/// What the eater may take of its plan: the smaller of the plan and its room, never below 0 (an eater
/// above its maximum asks for nothing, rather than a negative amount that would add to the store).
std::int32_t PlannedBite(const GameEntity& eater, std::int32_t planned) {
    // A plan of 5 with room for 3 gives 3; a room of -2 gives 0.
    return std::max(0, std::min(planned, ecs::core::GameEntityExtensions::GetHungryValue(eater)));
}

}  // namespace

// Searches in two passes: objects first, and tiles only if no object fits, so a distant object
// wins over a tile at the eater's feet. The result also stays in the strategy's own fields, so one
// strategy object can serve only one search at a time. When it returns false, a plan the eater
// already had is left in place.
bool AConsumeFoodStrategy::FindTargetForConsumed(GameEntity& entity) {
    _closestTargetUid = Uid::Empty;
    _closestTargetItem = {data::EItemType::None, 0};
    if (!entity.HasVision() || !entity.Vision().Value || !entity.HasPosition()) return false;
    const map::VisionContext& vision = *entity.Vision().Value;
    const core::Vector2 eaterPosition = entity.Position().Value;
    const EConsumeFoodStrategy kind = ConsumeFoodStrategy();

    float best = std::numeric_limits<float>::max();
    for (GameEntity* candidate : vision.GetGroup(ConsumedItemGroup())) {
        if (!candidate->HasObjectType() || !candidate->HasLevel() || !candidate->HasPosition() ||
            !candidate->HasUid())
            continue;
        // at throws std::out_of_range for a level the type does not have; a negative index becomes
        // a huge size and throws as well.
        const data::ObjectLevelParametersVo& level =
            ObjectParametersDatabase.Get(candidate->ObjectType().Value)
                .levelParameters.at(static_cast<std::size_t>(candidate->Level().Index));
        // The kind of food belongs to the level, so the same object type can be food at one level
        // and not at another.
        if (level.compositionType != kind) continue;
        const float distance = SqrDistance(candidate->Position().Value, eaterPosition);
        // The cheap distance test comes before the filter and the item lookup, so candidates
        // farther than the best so far cost neither.
        if (distance > best) continue;  // an equal distance: the later candidate wins
        if (!TargetFilter(entity, *candidate)) continue;
        // The plan records the whole store, not what the eater needs; PlannedBite cuts it down to
        // the room at the time of eating.
        const std::int32_t amount = _itemService.GetItemAmount(candidate->Uid().Value, level.objectItem);
        if (amount <= 0) continue;
        _closestTargetUid = candidate->Uid().Value;
        _closestTargetItem = {level.objectItem, amount};
        // Moved only after all tests have passed, so an unsuitable candidate cannot shut out a
        // farther one: with an occupied object at 4 and a free one at 9, the one at 9 is planned.
        best = distance;
    }
    if (_closestTargetUid != Uid::Empty) {
        PlanFood(entity, _closestTargetItem, _closestTargetUid, ETargetType::GameEntity);
        return true;
    }

    // The tile list is read at the first search that gets this far and then kept, which relies on
    // a strategy's kind never changing. Later changes to the table would not be seen.
    if (!edibleRead_) {
        edible_ = _tileEatingTransformationDatabase.GetByConsumeStrategy(kind);
        edibleRead_ = true;
    }
    const std::vector<data::ETileType>& edible = edible_;
    if (edible.empty()) return false;
    const map::MapEntity* closestTile = nullptr;
    // With no object chosen, best is still at its starting maximum, so the first edible tile is
    // accepted whatever its distance.
    for (const map::MapEntity& tile : vision.VisibleTiles) {
        if (std::find(edible.begin(), edible.end(), tile.TileType()) == edible.end()) continue;
        const core::Vector2Short at = tile.TilePosition();
        const float distance = SqrDistance({static_cast<float>(at.x), static_cast<float>(at.y)}, eaterPosition);
        if (distance > best) continue;
        closestTile = &tile;
        best = distance;
    }
    if (closestTile == nullptr) return false;

    // The first entry of this kind sets the amount. If the tile has none, the plan carries 0 and
    // ConsumeTile later gains nothing from it.
    std::int32_t count = 0;
    for (const data::TileEatingStrategyTransformationVo& entry :
         _tileEatingTransformationDatabase.Get(closestTile->TileType()).strategies) {
        if (entry.consumeFoodStrategy != kind) continue;
        count = entry.compositionCount;
        break;
    }
    _closestTargetUid = closestTile->Uid();
    _closestTargetItem = {ItemFromTile(), count};
    PlanFood(entity, _closestTargetItem, _closestTargetUid, ETargetType::Tile);
    return true;
}

bool AConsumeFoodStrategy::TargetFilter(GameEntity&, GameEntity& target) {
    // The task tested is the one PlanFood sets, which keeps a second eater from choosing an object
    // already claimed for eating.
    return !target.IsDestroyed() && _gameUtils.GetInteractorsCount(target.Uid().Value, ETaskType::ConsumingFood) == 0;
}

bool AConsumeFoodStrategy::ConsumeGameEntity(GameEntity& entity) {
    if (!entity.HasTarget() || !entity.HasPlanedHarvest() || !entity.HasUid()) return false;
    const Uid target = entity.Target().Uid;
    const data::ItemVo planned = entity.PlanedHarvest().Item;
    const std::int32_t bite = PlannedBite(entity, planned.amount);
    // The store may have shrunk since the plan was made, so the returned amount counts, not the
    // bite. With a plan of 6, room for 4 and 3 returned, hunger rises by 3. A bite of 0 never
    // reaches the item service.
    const std::int32_t eaten = bite > 0 ? _itemService.ConsumeItem(target, {planned.type, bite}) : 0;
    if (eaten < 1) return false;
    // Reached only after something was eaten; a failed attempt spreads nothing.
    _plagueService.Spread(entity.Uid().Value, target);
    // Hunger grows with eating, so it measures how full the unit is: 7 plus 3 eaten gives 10.
    entity.ReplaceHunger(entity.Hunger().Value + eaten);
    return true;
}

bool AConsumeFoodStrategy::ConsumeTile(GameEntity& entity) {
    if (!entity.HasTarget() || !entity.HasPlanedHarvest() || !entity.HasUid()) return false;
    const Uid tile = entity.Target().Uid;
    // a tile owns no items: what the eater gains is its plan, as far as its room allows
    const std::int32_t gained = PlannedBite(entity, entity.PlanedHarvest().Item.amount);
    // An eater without room stops here, before the tile is changed.
    if (gained < 1) return false;
    _plagueService.Spread(entity.Uid().Value, tile);
    entity.ReplaceHunger(entity.Hunger().Value + gained);
    // Hunger has already risen at this point, so false from here means that the tile did not
    // change, not that nothing was gained.
    return _mapService.UpdateTileTypeByConsumingFood(tile, ConsumeFoodStrategy());
}

bool BerryConsumeFoodStrategy::TargetFilter(GameEntity& entity, GameEntity& target) {
    // The shared checks run first, so a destroyed or claimed target is refused before its growth
    // is looked at.
    return AConsumeFoodStrategy::TargetFilter(entity, target) && !target.IsGrowing();
}

bool MeatConsumeFoodStrategy::TargetFilter(GameEntity& entity, GameEntity& target) {
    if (!AConsumeFoodStrategy::TargetFilter(entity, target)) return false;
    // Signed values are needed because the difference below may be negative: an eater of size 2
    // and prey of size 4 give -2, which would wrap to a huge number if unsigned.
    const auto eaterSize = static_cast<std::int32_t>(
        ObjectParametersDatabase.GetObjectSize(entity.ObjectType().Value, entity.Level().Index));
    const auto preySize = static_cast<std::int32_t>(
        ObjectParametersDatabase.GetObjectSize(target.ObjectType().Value, target.Level().Index));
    // Limits one direction only: prey too small for the eater is refused, while larger prey is not
    // refused for its size.
    if (eaterSize - preySize > MAX_DIFFERENCE_SIZE) return false;
    // An eater that deals no damage at its level cannot go for meat.
    if (_combatDatabase.Get(entity.ObjectType().Value, entity.Level().Index).damage <= 0) return false;
    // Members of one settlement do not eat each other. Both must have the component, so a unit
    // without a settlement is not protected by this test.
    if (entity.HasInSettlement() && target.HasInSettlement() && entity.InSettlement().Uid == target.InSettlement().Uid)
        return false;
    // The same rule for unit groups: only two units of the same group spare each other.
    return !(entity.HasUnitGroup() && target.HasUnitGroup() && entity.UnitGroup().Uid == target.UnitGroup().Uid);
}

ConsumeFoodService::ConsumeFoodService(ecs::core::IGameUtils& gameUtils, IItemService& itemService,
                                       units::IPlagueService& plagueService,
                                       const data::IUnitConsumableDatabase& unitConsumableDatabase,
                                       std::vector<IConsumeFoodStrategy*> strategies)
    : _gameUtils(gameUtils),
      _itemService(itemService),
      _plagueService(plagueService),
      _unitConsumableDatabase(unitConsumableDatabase) {
    // The pointers are kept but not owned, so the strategies must outlive the service. If two
    // report the same kind, the later one takes the slot.
    for (IConsumeFoodStrategy* strategy : strategies) {
        const auto slot = static_cast<std::size_t>(strategy->ConsumeFoodStrategy());
        // A negative kind turns into a huge size in the cast, so this one test catches both ends.
        if (slot >= kSlots)
            throw std::out_of_range(fmt::format("[ConsumeFoodService] Strategy kind {} is no kind of food",
                                                static_cast<std::int32_t>(strategy->ConsumeFoodStrategy())));
        _eatingStrategies[slot] = strategy;
    }
}

IConsumeFoodStrategy& ConsumeFoodService::Strategy(EConsumeFoodStrategy strategy) const {
    const auto slot = static_cast<std::size_t>(strategy);
    // A kind without a strategy throws instead of counting as no food found, so a gap between the
    // unit table and the registered strategies shows at the first search that meets it.
    if (slot >= kSlots || _eatingStrategies[slot] == nullptr)
        throw std::runtime_error(fmt::format("[ConsumeFoodService] No eating strategy for {}",
                                             data::EnumToString(strategy)));
    return *_eatingStrategies[slot];
}

bool ConsumeFoodService::FindFood(GameEntity& entity) {
    if (!entity.HasObjectType()) return false;
    // Table order outranks distance: food of the first kind at the edge of sight is planned even
    // if food of the second kind lies closer.
    for (const EConsumeFoodStrategy kind : _unitConsumableDatabase.GetByType(entity.ObjectType().Value))
        if (Strategy(kind).FindTargetForConsumed(entity)) return true;
    return false;
}

// Works without a plan: neither Target nor PlanedHarvest is read or changed. Asked for 10 with
// room for 4, it requests 4; if the store yields 2, hunger rises by 2 and 2 is returned. An
// unknown consumer eats 0.
std::int32_t ConsumeFoodService::ConsumeFood(Uid consumer, Uid owner, std::int32_t amount) {
    GameEntity* eater = _gameUtils.GetEntityWithUid(consumer);
    if (eater == nullptr) return 0;
    const std::int32_t bite = PlannedBite(*eater, amount);
    const std::int32_t eaten = bite > 0 ? _itemService.ConsumeItem(owner, {data::EItemType::Wheat, bite}) : 0;
    if (eaten > 0) {
        _plagueService.Spread(consumer, owner);
        eater->ReplaceHunger(eater->Hunger().Value + eaten);
    }
    return eaten;
}

bool ConsumeFoodService::ConsumeFood(GameEntity& entity, EConsumeFoodStrategy strategy) {
    // The target type stored in the plan is not checked on this path, so the caller must choose
    // between ConsumeFood and ConsumeTile by it.
    return Strategy(strategy).ConsumeGameEntity(entity);
}

bool ConsumeFoodService::ConsumeTile(GameEntity& entity, EConsumeFoodStrategy strategy) {
    // The kind should be the one that made the plan, because the strategy passes its own kind on
    // when the tile is changed.
    return Strategy(strategy).ConsumeTile(entity);
}

}  // namespace terrarch::world::settlements::Impls
