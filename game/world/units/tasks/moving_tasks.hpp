// The moving and navigation leaf tasks: they decide where a unit walks and start or stop the walk. None
// moves a unit: they write EndPoint, a Walking Target, the MovingToGameEntity flag or Task, and the
// end-point, path and movement systems do the rest.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"
#include "game/world/units/movement/move_point.hpp"

namespace terrarch::data {
class IBrushDatabase;
}
namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
class IMap;
class IMapEntityHolder;
class IMapMath;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class ISettlementGridService;
}

namespace terrarch::world::units {

class IAllowForMovingService;
class IBorderPointFindService;
class IMoveService;

/// Task = Walking (unless it already is); Success.
class StartMovingTask : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::START_MOVING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// Sets MovingToGameEntity, so the end point follows the target, then starts moving.
class StartMovingToGameEntityTask final : public StartMovingTask {
  public:
    std::string_view Name() const override { return TaskNames::START_MOVING_TO_GAME_ENTITY; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// Clears both moving flags and removes EndPoint and MoveEndPoint where present; Success.
class StopMoveTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::STOP_MOVE; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

class HasEndPointConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::HAS_END_POINT_CONDITION; }
    bool Condition(GameEntity& entity) override;
};

/// The unit stands on its MoveEndPoint (squared distance below 1e-5); false without one.
class CloseToEndPointConditionTask final : public AConditionTask {
  public:
    static constexpr float kCloseSqrDistance = 0.00001f;
    std::string_view Name() const override { return TaskNames::CLOSE_TO_END_POINT_CONDITION; }
    bool Condition(GameEntity& entity) override;
};

/// EndPoint = the alive target's Position.
class AssignTargetGameEntityAsEndPointTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit AssignTargetGameEntityAsEndPointTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_TARGET_GAME_ENTITY_AS_END_POINT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

/// EndPoint = the tile whose uid the Target holds, whatever its target type.
class AssignEndPointFromTileTargetTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<map::IMap&>;
    explicit AssignEndPointFromTileTargetTask(map::IMap& map) : map_(map) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_END_POINT_FROM_TILE_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    map::IMap& map_;
};

/// EndPoint = a walkable tile on the border of the PlanedBuilding's area.
class AssignEndPointForPlannedBuildingTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<const IBorderPointFindService&>;
    explicit AssignEndPointForPlannedBuildingTask(const IBorderPointFindService& borderPoints)
        : borderPoints_(borderPoints) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_END_POINT_FOR_PLANNED_BUILDING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    const IBorderPointFindService& borderPoints_;
};

/// EndPoint = the tile from which the unit reaches its target: the border of a building, the side of
/// another object or of a tile. A unit without a Target is logged at debug level (brains run it often).
class AssignBorderEndPointForMovingTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, map::IMap&, const IBorderPointFindService&>;
    AssignBorderEndPointForMovingTask(ecs::core::IGameUtils& gameUtils, map::IMap& map,
                                      const IBorderPointFindService& borderPoints)
        : gameUtils_(gameUtils), map_(map), borderPoints_(borderPoints) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_END_BORDER_POINT_FOR_MOVING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    map::IMap& map_;
    const IBorderPointFindService& borderPoints_;
};

/// Target = (a walkable tile from the move service, Walking, Tile).
class AChooseWanderPointTask : public AActionTask {
  public:
    using Inject = engine::di::Inject<IMoveService&, const map::IMapEntityHolder&>;
    AChooseWanderPointTask(IMoveService& moveService, const map::IMapEntityHolder& tiles)
        : moveService_(moveService), tiles_(tiles) {}
    ETaskStatus OnUpdate(GameEntity& entity) override;

  protected:
    IMoveService& moveService_;

  private:
    /// found false when there is none.
    virtual MovePoint FindPoint(const GameEntity& entity) = 0;
    const map::IMapEntityHolder& tiles_;
};

/// A wander point near the unit.
class ChooseWanderPointTask final : public AChooseWanderPointTask {
  public:
    static constexpr std::int32_t RADIUS = 6;
    using AChooseWanderPointTask::AChooseWanderPointTask;
    std::string_view Name() const override { return TaskNames::CHOOSE_WANDER_POINT; }

  private:
    MovePoint FindPoint(const GameEntity& entity) override;
};

/// A wander point 20 to 30 tiles away.
class ChooseFarWanderPointTask final : public AChooseWanderPointTask {
  public:
    static constexpr std::int32_t MIN_DISTANCE = 20;
    static constexpr std::int32_t MAX_DISTANCE = 30;
    using AChooseWanderPointTask::AChooseWanderPointTask;
    std::string_view Name() const override { return TaskNames::CHOOSE_FAR_WANDER_POINT; }

  private:
    MovePoint FindPoint(const GameEntity& entity) override;
};

/// Target = (a random tile of the unit's settlement, Walking, Tile); one draw per call, which must lie on
/// the map and be walkable for the unit.
class ChoosePointInSettlementTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&, settlements::ISettlementGridService&,
                                      const map::IMapEntityHolder&, const IAllowForMovingService&>;
    ChoosePointInSettlementTask(ecs::core::ISettlementUtils& settlementUtils,
                                settlements::ISettlementGridService& gridService,
                                const map::IMapEntityHolder& tiles,
                                const IAllowForMovingService& allowForMoving)
        : settlementUtils_(settlementUtils),
          gridService_(gridService),
          tiles_(tiles),
          allowForMoving_(allowForMoving) {}
    std::string_view Name() const override { return TaskNames::CHOOSE_POINT_IN_SETTLEMENT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::ISettlementUtils& settlementUtils_;
    settlements::ISettlementGridService& gridService_;
    const map::IMapEntityHolder& tiles_;
    const IAllowForMovingService& allowForMoving_;
};

/// EndPoint = a random walkable tile of the small circle around the owner; tiles are drawn until one is
/// walkable or none is left.
class AssignEndPointNearOwnerTask final : public AActionTask {
  public:
    static constexpr std::string_view BRUSH = "circle";
    static constexpr std::int32_t BRUSH_SIZE = 0;
    using Inject =
        engine::di::Inject<ecs::core::IGameUtils&, const data::IBrushDatabase&, const map::IMapMath&,
                           const IAllowForMovingService&, const ecs::core::IRandomProvider&>;
    AssignEndPointNearOwnerTask(ecs::core::IGameUtils& gameUtils, const data::IBrushDatabase& brushes,
                                const map::IMapMath& mapMath, const IAllowForMovingService& allowForMoving,
                                const ecs::core::IRandomProvider& random)
        : gameUtils_(gameUtils),
          brushes_(brushes),
          mapMath_(mapMath),
          allowForMoving_(allowForMoving),
          random_(random) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_END_POINT_NEAR_OWNER; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    const data::IBrushDatabase& brushes_;
    const map::IMapMath& mapMath_;
    const IAllowForMovingService& allowForMoving_;
    const ecs::core::IRandomProvider& random_;
};

/// EndPoint = 10 units away from the alive target, straight away from it; a random direction when the
/// two stand on one spot.
class GetFleeEndPointTask final : public AActionTask {
  public:
    static constexpr float FLEE_DISTANCE = 10.0f;
    static constexpr float SAME_SPOT_SQR_DISTANCE = 0.05f;
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const ecs::core::IRandomProvider&>;
    GetFleeEndPointTask(ecs::core::IGameUtils& gameUtils, const ecs::core::IRandomProvider& random)
        : gameUtils_(gameUtils), random_(random) {}
    std::string_view Name() const override { return TaskNames::GET_FLEE_END_POINT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    const ecs::core::IRandomProvider& random_;
};

}  // namespace terrarch::world::units
