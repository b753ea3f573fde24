// The building and garden-bed work actions, and the handing-over of a unit action that every unit work
// action shares.
#include "game/world/settlements/bot/building_work_actions.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/core/enum_traits.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using units::ETargetType;
using units::ETaskStatus;
using units::ETaskType;

namespace detail {

// Gives `unit` the library's action of this type and ties to `disposables` the begin and end
// callbacks, the notice of removal and the taking back of the work. A type the library lacks
// throws before the unit is touched or anything is registered. The callbacks run later, so
// whatever they capture has to live until `disposables` is disposed.
void HandOverUnitAction(units::IActionLibrary& actionLibrary, GameEntity& unit, data::EActionType type,
                        engine::rx::CompositeDisposable& disposables, std::function<void()> onBegin,
                        std::function<void(ETaskStatus)> onEnd, std::function<void()> onRemoved,
                        std::function<bool()> mayTakeBack) {
    units::IAction* action = actionLibrary.Get(type);
    if (action == nullptr)
        throw std::logic_error("[WorkAction] No " + std::string(terrarch::core::EnumName(type)) +
                               " action in the action library");
    units::IWork* work = ecs::core::GameEntityExtensions::AddWork(unit, *action);
    // a unit without a brain takes no work: its death watch ends the work action
    if (!work) return;
    // Reached only when the unit took the work: on the early return above, none of the callbacks
    // is kept, so neither onEnd nor onRemoved will report anything.
    disposables.Add(work->BeginWork().Subscribe([begin = std::move(onBegin)](engine::rx::Unit) { begin(); }));
    // The end stream completes when the unit's work is removed. Something else may take the work off the
    // unit before its tree has begun or ended (a newer job given the same worker): the unit is off the job
    // then, and without this the work action would wait for an end that never comes.
    disposables.Add(work->EndWork().Subscribe([end = std::move(onEnd)](ETaskStatus status) { end(status); },
                                              [](std::exception_ptr) {},
                                              [removed = std::move(onRemoved)] { removed(); }));
    // mayTakeBack is asked at disposal, not now, and before the entity is used. The captured
    // pointer is not checked, so the predicate has to return false once the unit may be gone.
    GameEntity* entity = &unit;
    disposables.Add(engine::rx::Disposable([entity, type, take = std::move(mayTakeBack)] {
        if (take()) ecs::core::GameEntityExtensions::RemoveWorkIfAction(*entity, type);
    }));
}

}  // namespace detail

// construction

BuildingConstructionWorkAction::BuildingConstructionWorkAction(std::int32_t id,
                                                               const BuildingConstructionPlannedAction& action,
                                                               ISettlementBotContext& botContext,
                                                               units::IActionLibrary& actionLibrary,
                                                               ecs::core::IGameUtils& game, IUnitManager& unitManager)
    : AUnitWorkAction(id, action),
      _actionLibrary(actionLibrary),
      _game(game),
      _unitManager(unitManager),
      _botContext(botContext) {}

GameEntity* BuildingConstructionWorkAction::GetUnit() {
    return _unitManager.GetFreeWorker(_botContext);
}

// The plan keeps just the building's uid, so the building may have vanished by the time a worker
// is attached; the job then ends at once and no action is handed over.
void BuildingConstructionWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    if (_game.GetEntityWithUid(Action.TargetUid) == nullptr) {
        _isComplete = true;
        return;
    }
    GameEntity* unit = &unitEntity;
    const ecs::core::Uid target = Action.TargetUid;
    // The unit's target is set in the begin callback, when the work starts, not here. The callback
    // holds copies of the pointer and the uid because this function has returned by then.
    HandOver(
        _actionLibrary, unitEntity, data::EActionType::BuildingConstruction,
        [unit, target] { unit->ReplaceTarget(target, ETaskType::Construct, ETargetType::GameEntity); },
        [this](ETaskStatus status) {
            // a failed run leaves the worker on the job: the brain tries the work again
            if (status == ETaskStatus::Success) _isComplete = true;
        });
}

// The end callback holds `this`, so the unit action is let go here, before the base class is
// disposed and before the object can be destroyed.
void BuildingConstructionWorkAction::Dispose() {
    DisposeUnitAction();
    AUnitWorkAction::Dispose();
}

// placement

BuildingPlacementWorkAction::BuildingPlacementWorkAction(std::int32_t id, const BuildingPlacementPlannedAction& action,
                                                         ISettlementBotContext& botContext, IUnitManager& unitManager,
                                                         units::IActionLibrary& actionLibrary,
                                                         const data::IBuildingUpgradeDatabase& buildingUpgradeDatabase,
                                                         ISettlementBuildingService& settlementBuildingService)
    : AUnitWorkAction(id, action),
      _botContext(botContext),
      _unitManager(unitManager),
      _actionLibrary(actionLibrary),
      _settlementBuildingService(settlementBuildingService) {
    // The items for this type and level are reserved as soon as the job exists, before any worker
    // is looked for. Dispose undoes it, so a job that is dropped without Dispose would keep its
    // reserve.
    _reserveNode = ReserveItemsUtils::AddReserve(_botContext.ReserveItemsActions(), _botContext.AvailableItems(),
                                                 _botContext.RequiredItems(),
                                                 buildingUpgradeDatabase.GetItems(Action.ObjectType, Action.Level));
}

// Looks for a place starting from where a candidate stands, and calls GetFreeWorker only once a
// place is found. Null covers three cases: no candidate, a candidate off the map, and no place for
// the building.
GameEntity* BuildingPlacementWorkAction::GetUnit() {
    GameEntity* candidate = _unitManager.FindFreeWorker(_botContext);
    // a collector may be inside a building, off the map: there is no tile to look for a place from, so the
    // placement waits for another worker rather than read a position the unit does not have
    if (candidate == nullptr || !candidate->HasMapPosition()) return nullptr;
    const std::optional<core::Vector2Short> position = _settlementBuildingService.GetPositionForBuilding(
        _botContext.SettlementEntity().Uid().Value, Action.ObjectType, candidate->MapPosition().Value);
    if (!position) return nullptr;
    // WorkAttachedToUnit reads this, so it has to run after a successful GetUnit. A later call
    // overwrites it with a newly found place.
    _position = *position;
    return _unitManager.GetFreeWorker(_botContext);
}

void BuildingPlacementWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    GameEntity* unit = &unitEntity;
    const data::EObjectType type = Action.ObjectType;
    const std::int32_t level = Action.Level;
    // A copy for the begin callback, so that a new search writing _position does not move a
    // placement already handed over.
    const core::Vector2Short position = _position;
    HandOver(
        _actionLibrary, unitEntity, data::EActionType::FoundationPlacement,
        [unit, type, position, level] { unit->ReplacePlanedBuilding(type, position, level); },
        [this](ETaskStatus status) {
            // Success uses the reserve and ends the job. Failure ends it too, with the reserve
            // unused and left for Dispose to remove. Any other status leaves the job open.
            if (status == ETaskStatus::Success) {
                _reserveNode->Use();
                _isComplete = true;
            } else if (status == ETaskStatus::Failure) {
                _isComplete = true;
            }
        });
}

// The end callback calls Use on _reserveNode, so the unit action is let go before the node is
// removed. RemoveReserve runs after a success as well, then with a node already used.
void BuildingPlacementWorkAction::Dispose() {
    DisposeUnitAction();
    ReserveItemsUtils::RemoveReserve(_botContext.ReserveItemsActions(), _reserveNode, _botContext.AvailableItems(),
                                     _botContext.RequiredItems());
    AUnitWorkAction::Dispose();
}

// producing at a building

BuildingProduceResourceWorkAction::BuildingProduceResourceWorkAction(
    std::int32_t id, const BuildingProduceResourcePlannedAction& action, ISettlementBotContext& botContext,
    IUnitManager& unitManager, units::IActionLibrary& actionLibrary, ecs::core::IGameUtils& game)
    : AUnitWorkAction(id, action),
      _unitManager(unitManager),
      _botContext(botContext),
      _actionLibrary(actionLibrary),
      _game(game) {}

// Refuses when no worker is found, when the worker already has an action, or when it is not
// instantiated. The unit found is not kept, so a later GetUnit asks the manager again.
bool BuildingProduceResourceWorkAction::CanExecute() {
    const GameEntity* unit = GetUnit();
    return unit != nullptr && !unit->HasAction() && unit->IsInstantiated();
}

GameEntity* BuildingProduceResourceWorkAction::GetUnit() {
    return _unitManager.GetFreeWorker(_botContext);
}

// A building that is gone ends the job as complete, as in construction, so that it does not wait
// for a target that cannot be reached by its uid.
void BuildingProduceResourceWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    if (_game.GetEntityWithUid(Action.TargetUid) == nullptr) {
        _isComplete = true;
        return;
    }
    GameEntity* unit = &unitEntity;
    const ecs::core::Uid target = Action.TargetUid;
    HandOver(
        _actionLibrary, unitEntity, data::EActionType::BuildingProduceResource,
        [unit, target] { unit->ReplaceTarget(target, ETaskType::Harvesting, ETargetType::GameEntity); },
        [this, unit](ETaskStatus status) {
            // One run is the whole job whatever its status, unlike construction, where a failed
            // run keeps the job open.
            _isComplete = true;
            // The component and the pointer inside it are both checked, since the unit may have no
            // brain when the work ends. Only a success stops the brain; another status leaves it
            // as it is.
            if (status == ETaskStatus::Success && unit->HasBrain() && unit->Brain().Value)
                unit->Brain().Value->SetStop(true);
        });
}

void BuildingProduceResourceWorkAction::Dispose() {
    DisposeUnitAction();
    AUnitWorkAction::Dispose();
}

// upgrading a building

BuildingUpgradeWorkAction::BuildingUpgradeWorkAction(std::int32_t id, const BuildingUpgradePlannedAction& action,
                                                     ISettlementBotContext& botContext,
                                                     units::IActionLibrary& actionLibrary, ecs::core::IGameUtils& game,
                                                     IUnitManager& unitManager)
    : AUnitWorkAction(id, action),
      _actionLibrary(actionLibrary),
      _game(game),
      _unitManager(unitManager),
      _botContext(botContext) {}

GameEntity* BuildingUpgradeWorkAction::GetUnit() {
    return _unitManager.GetFreeWorker(_botContext);
}

// Ends at once when the building to upgrade no longer exists; otherwise the unit gets the target
// when its work begins.
void BuildingUpgradeWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    if (_game.GetEntityWithUid(Action.TargetUid) == nullptr) {
        _isComplete = true;
        return;
    }
    GameEntity* unit = &unitEntity;
    const ecs::core::Uid target = Action.TargetUid;
    // The status is ignored, so a failed upgrade completes the job as well. Another try needs a
    // new plan, which the upgrade planner offers while CanUpgrade still accepts the building.
    HandOver(
        _actionLibrary, unitEntity, data::EActionType::BuildingUpgrade,
        [unit, target] { unit->ReplaceTarget(target, ETaskType::Upgrade, ETargetType::GameEntity); },
        [this](ETaskStatus) { _isComplete = true; });
}

void BuildingUpgradeWorkAction::Dispose() {
    DisposeUnitAction();
    AUnitWorkAction::Dispose();
}

// garden beds

GardenBedCreationWorkAction::GardenBedCreationWorkAction(std::int32_t id, const GardenBedBuildingPlannedAction& action,
                                                         ISettlementBotContext& botContext, IUnitManager& unitManager,
                                                         units::IActionLibrary& actionLibrary,
                                                         map::IMapEntityHolder& mapEntityHolder)
    : AUnitWorkAction(id, action),
      _botContext(botContext),
      _unitManager(unitManager),
      _actionLibrary(actionLibrary),
      _mapEntityHolder(mapEntityHolder) {}

GameEntity* GardenBedCreationWorkAction::GetUnit() {
    return _unitManager.GetFreeWorker(_botContext);
}

// The goal is a tile position rather than a building's uid, so there is no lookup here that could
// end the job early.
void GardenBedCreationWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    GameEntity* unit = &unitEntity;
    map::IMapEntityHolder* holder = &_mapEntityHolder;
    const core::Vector2Short position = Action.Position;
    HandOver(
        _actionLibrary, unitEntity, ActionType,
        [unit, holder, position] {
            // The position is turned into a uid only when the work begins, so the target is the
            // entity the holder gives for that tile at that moment. The holder is captured by
            // pointer and has to outlive the subscription.
            unit->ReplaceTarget(holder->GetEntity(position).Uid(), ETaskType::GardenBedMaking, ETargetType::Tile);
        },
        [this](ETaskStatus) { _isComplete = true; });
}

// As with the other jobs, the unit action goes first: its end callback writes _isComplete through
// `this`.
void GardenBedCreationWorkAction::Dispose() {
    DisposeUnitAction();
    AUnitWorkAction::Dispose();
}

}  // namespace terrarch::world::settlements
