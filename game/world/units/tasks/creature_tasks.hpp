// The creature-specific leaf tasks: the cockroach that grows into a larger one, the zombie that turns its
// victim into another zombie, the settler that hides inside a building or tears an object down for its
// settlement, and a neutral leaf.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::map {
class IRemoveFromMapService;
}
namespace terrarch::world::settlements {
class IDestroyingVisualizeService;
}

namespace terrarch::world::units {

class IPlaceInObjectService;
class IUnitService;

/// "return true": Success, nothing else.
class ReturnTrueTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::RETURN_TRUE; }
    ETaskStatus OnUpdate(GameEntity&) override { return ETaskStatus::Success; }
};

/// "cockroach growing": the unit is destroyed and an ancient cockroach one level up is queued where it
/// stands; growing into the last level pushes BugUpgradeEvent. A fully grown one fails.
class CockroachGrowingTask final : public AActionTask {
  public:
    /// The last level index a cockroach grows to.
    static constexpr std::int32_t MAX_LEVEL_INDEX = 2;

    using Inject = engine::di::Inject<IUnitService&>;
    explicit CockroachGrowingTask(IUnitService& units) : units_(units) {}
    std::string_view Name() const override { return TaskNames::COCKROACH_GROWING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    IUnitService& units_;
};

/// "transformation target to zombie": whatever the Target names is destroyed and a zombie of the first
/// level is queued where it stood, with a TransformHumanToZombieEvent. Neither the victim's kind nor its
/// life is tested.
class TransformationTargetToZombieTask final : public AActionTask {
  public:
    static constexpr std::int32_t STARTING_LEVEL_INDEX = 0;

    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IUnitService&>;
    TransformationTargetToZombieTask(ecs::core::IGameUtils& gameUtils, IUnitService& units)
        : gameUtils_(gameUtils), units_(units) {}
    std::string_view Name() const override { return TaskNames::TRANSFORMATION_TARGET_TO_ZOMBIE; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    IUnitService& units_;
};

/// "hide unit": the unit goes inside its target building when there is room, leaves the map and loses its
/// view (Instantiated cleared).
class HideUnitTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<IPlaceInObjectService&, map::IRemoveFromMapService&>;
    HideUnitTask(IPlaceInObjectService& placeInObject, map::IRemoveFromMapService& removeFromMap)
        : placeInObject_(placeInObject), removeFromMap_(removeFromMap) {}
    std::string_view Name() const override { return TaskNames::HIDE_UNIT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    IPlaceInObjectService& placeInObject_;
    map::IRemoveFromMapService& removeFromMap_;
};

/// "destroy for settlement": the alive target plays its destroy animation and goes 2 s later.
class DestroyForSettlement final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, settlements::IDestroyingVisualizeService&>;
    DestroyForSettlement(ecs::core::IGameUtils& gameUtils,
                         settlements::IDestroyingVisualizeService& destroying)
        : gameUtils_(gameUtils), destroying_(destroying) {}
    std::string_view Name() const override { return TaskNames::DESTROY_FOR_SETTLEMENT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    settlements::IDestroyingVisualizeService& destroying_;
};

}  // namespace terrarch::world::units
