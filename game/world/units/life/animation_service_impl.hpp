// AnimationService and its strategies: the animation of a unit's current task, by a table common to all
// units that a unit type's own strategy may override.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/world/units/life/animation_service.hpp"

namespace terrarch::world::units {

class IChangeAnimationByTaskStrategy {
  public:
    virtual ~IChangeAnimationByTaskStrategy() = default;
    /// The object type whose units use this strategy.
    virtual data::EObjectType ObjectType() const = 0;
    /// The animation name for the task.
    virtual std::string_view GetAnimation(ETaskType type, ecs::generated::GameEntity& entity) const = 0;
};

/// The common table: Walking "Moving", Attacking "Attack", Harvesting "Interacting", SkillUsing
/// "SkillUsing", every other task "Idle".
class AChangeAnimationByTaskStrategy : public IChangeAnimationByTaskStrategy {
  public:
    std::string_view GetAnimation(ETaskType type, ecs::generated::GameEntity& entity) const override;
};

/// What a unit type without its own strategy plays.
class DefaultChangeAnimationByTaskStrategy final : public AChangeAnimationByTaskStrategy {
  public:
    data::EObjectType ObjectType() const override { return data::EObjectType::None; }
    static std::unique_ptr<IChangeAnimationByTaskStrategy> Create() {
        return std::make_unique<DefaultChangeAnimationByTaskStrategy>();
    }
};

/// Humans also interact while they build: Construct, PlaceFoundation, WalkwayMaking, GardenBedMaking.
class HumanChangeAnimationByTaskStrategy final : public AChangeAnimationByTaskStrategy {
  public:
    using Contracts = engine::di::Contracts<IChangeAnimationByTaskStrategy>;
    data::EObjectType ObjectType() const override { return data::EObjectType::Human; }
    std::string_view GetAnimation(ETaskType type, ecs::generated::GameEntity& entity) const override;
};

namespace Impls {

class AnimationService final : public IAnimationService {
  public:
    using Inject = engine::di::Inject<std::vector<IChangeAnimationByTaskStrategy*>>;
    using Contracts = engine::di::Contracts<IAnimationService>;
    explicit AnimationService(std::vector<IChangeAnimationByTaskStrategy*> strategies)
        : _strategies(std::move(strategies)),
          _defaultChangeAnimationByTaskStrategy(DefaultChangeAnimationByTaskStrategy::Create()) {}

    /// Replaces CurrentAnimation only when it differs, so an unchanged name raises no change.
    void UpdateAnimation(ecs::generated::GameEntity& entity) override;
    /// The animation of the unit's Task (None when it has none) by the first strategy of its object type,
    /// else by the default one.
    std::string_view GetAnimation(ecs::generated::GameEntity& entity) const;

  private:
    std::vector<IChangeAnimationByTaskStrategy*> _strategies;
    std::unique_ptr<IChangeAnimationByTaskStrategy> _defaultChangeAnimationByTaskStrategy;
};

}  // namespace Impls
}  // namespace terrarch::world::units
