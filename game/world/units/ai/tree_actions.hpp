// The bases of the brain's actions: an action that runs the behaviour tree of its name, the settlement's
// job actions, the hunting creatures' actions, and the decorator that fixes an action's weight. Every
// action's type, cooldown and tree come from one table (ActionRowOf).
#pragma once

#include <string_view>

#include "engine/di/inject.hpp"
#include "game/data/object_type.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::world::units {

class IBehaviourTreeFactory;
class IWeightHelpingService;

/// The weight of an action that does not apply now; the brain never begins it.
inline constexpr float kNotNowWeight = -10.0f;

/// What an action type is: seconds between two weight computations, and the tree it runs.
struct ActionRow {
    EActionType type;
    float cooldown;
    std::string_view treeName;
};

/// The row of that action type. Throws std::out_of_range for a value that is no action type.
const ActionRow& ActionRowOf(EActionType type);

class ITreeAction {
  public:
    virtual ~ITreeAction() = default;
    virtual IBehaviourTree& BehaviourTree() const = 0;
};

/// An action that runs its tree over the unit's Memory. Its tree is built through the factory when the
/// action is made, so a tree that cannot be built stops the scene at start.
class ATreeAction : public IAction, public ITreeAction {
  public:
    using Contracts = engine::di::Contracts<IAction>;

    EActionType Type() const final { return row_.type; }
    float Cooldown() const final { return row_.cooldown; }
    std::string_view TreeName() const { return row_.treeName; }
    IBehaviourTree& BehaviourTree() const final { return tree_; }

    /// Nothing to prepare.
    bool Begin(GameEntity& entity) override;
    /// One update of the tree with the unit's Memory; Failure for an entity without Memory.
    ETaskStatus Execute(GameEntity& entity, const ExecuteState& executeState) override;
    /// The unit stops where it is.
    bool End(GameEntity& entity) override;

  protected:
    ATreeAction(IBehaviourTreeFactory& factory, EActionType type);

  private:
    const ActionRow& row_;
    IBehaviourTree& tree_;
};

/// A job the settlement bot hands to a worker (building, farming, harvesting, delivering, moving on
/// order, tower defence): always wanted at the job weight.
class ABotTreeAction : public ATreeAction {
  public:
    static constexpr float kJobWeight = 300.0f;
    float GetWeight(GameEntity& entity) override;

  protected:
    using ATreeAction::ATreeAction;
};

/// A creature that hunts every living unit in sight but those of its own kind.
class AUniqueHuntingAction : public ATreeAction {
  public:
    static constexpr float kHuntWeight = 300.0f;
    data::EObjectType HunterType() const { return hunterType_; }
    float GetWeight(GameEntity& entity) override;

  protected:
    AUniqueHuntingAction(IBehaviourTreeFactory& factory, EActionType type, data::EObjectType hunterType,
                         IWeightHelpingService& weightHelping)
        : ATreeAction(factory, type), hunterType_(hunterType), weightHelping_(weightHelping) {}

  private:
    data::EObjectType hunterType_;
    IWeightHelpingService& weightHelping_;
};

/// Gives the wrapped action a fixed weight (a scenario makes a unit take up one action); everything else
/// is the wrapped action's.
class ActionDecorator final : public IAction {
  public:
    ActionDecorator(IAction& action, float weight) : action_(action), weight_(weight) {}
    EActionType Type() const override { return action_.Type(); }
    float Cooldown() const override { return action_.Cooldown(); }
    float GetWeight(GameEntity&) override { return weight_; }
    bool Begin(GameEntity& entity) override { return action_.Begin(entity); }
    ETaskStatus Execute(GameEntity& entity, const ExecuteState& executeState) override {
        return action_.Execute(entity, executeState);
    }
    bool End(GameEntity& entity) override { return action_.End(entity); }

  private:
    IAction& action_;
    float weight_;
};

}  // namespace terrarch::world::units
