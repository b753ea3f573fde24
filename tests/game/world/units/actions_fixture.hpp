// Test doubles of the unit actions' tests: a tree factory that hands out one recording tree per name,
// effects, skills, allowed tiles and a random value set by hand, and a world whose units see what a test
// puts in their vision.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/container.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/ai/unit_actions_installer.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "tests/game/world/units/ai_fixture.hpp"

namespace terrarch::world::units::testing {

/// A tree that answers each update from a script (the last status repeats) and notes the updates.
class RecordingTree final : public IBehaviourTree {
  public:
    explicit RecordingTree(std::string name) : leaf_(std::move(name)) {}
    ITask& Root() const override { return leaf_; }
    ETaskStatus Update(TaskState& taskState, GameEntity& entity, const ExecuteState&) override {
        states.push_back(&taskState);
        updated.push_back(&entity);
        const ETaskStatus status = script[std::min(updated.size() - 1, script.size() - 1)];
        if (status != ETaskStatus::Continue) taskState.clear();
        return status;
    }
    std::vector<ETaskStatus> script{ETaskStatus::Success};
    std::vector<TaskState*> states;
    std::vector<GameEntity*> updated;

  private:
    mutable ScriptedLeaf leaf_;
};

/// One tree per name, made on the first request; every request is noted in order.
class RecordingTreeFactory final : public IBehaviourTreeFactory {
  public:
    IBehaviourTree& Create(std::string_view treeName) override {
        requests.emplace_back(treeName);
        auto [it, made] = trees.try_emplace(std::string(treeName));
        if (made) it->second = std::make_unique<RecordingTree>(std::string(treeName));
        return *it->second;
    }
    std::vector<std::string> requests;
    std::map<std::string, std::unique_ptr<RecordingTree>, std::less<>> trees;
};

class FakeEffects final : public IEffectService {
  public:
    bool AddEffect(Uid target, EEffectType type) override {
        added.emplace_back(static_cast<std::int32_t>(target), type);
        return present.insert({static_cast<std::int32_t>(target), type}).second;
    }
    void RemoveEffect(Uid target, EEffectType type) override { present.erase({static_cast<std::int32_t>(target), type}); }
    bool HasEffect(Uid target, EEffectType type) override {
        return present.contains({static_cast<std::int32_t>(target), type});
    }
    std::set<std::pair<std::int32_t, EEffectType>> present;
    std::vector<std::pair<std::int32_t, EEffectType>> added;  // every call, in order
};

/// Skills by owner; the cast side is not used by the weights.
class FakeSkills final : public ISkillService {
  public:
    ecs::generated::SkillEntity* GetSkillByOwner(Uid owner) override {
        auto it = skills.find(static_cast<std::int32_t>(owner));
        return it == skills.end() ? nullptr : it->second;
    }
    bool FindTarget(GameEntity&) override { return false; }
    bool IsSkillAvailable(GameEntity&) override { return false; }
    void Execute(GameEntity&, ecs::generated::SkillEntity&, const data::SkillLevelVariableVo&) override {}
    std::map<std::int32_t, ecs::generated::SkillEntity*> skills;
};

/// Walkable tiles are listed; every tile asked about is noted.
class FakeMoves final : public IAllowForMovingService {
  public:
    bool CanMove(data::EObjectType type, core::Vector2Short position) const override {
        asked.emplace_back(type, position);
        return walkable.contains({position.x, position.y});
    }
    bool CanMove(data::EObjectType, const map::MapEntity&) const override { return false; }
    bool CanMove(data::EMoveType, core::Vector2Short) const override { return false; }
    bool CanMove(data::EMoveType, const map::MapEntity&) const override { return false; }
    data::ETileType GetTileType(core::Vector2Short) const override { return data::ETileType::Plain; }
    std::set<std::pair<std::int16_t, std::int16_t>> walkable;
    mutable std::vector<std::pair<data::EObjectType, core::Vector2Short>> asked;
};

class FixedRandom final : public ecs::core::IRandomProvider {
  public:
    float value = 0.0f;
    float Value() const override { return value; }
    std::int32_t Range(std::int32_t min, std::int32_t) const override { return min; }
    std::int32_t Range(std::int32_t) const override { return 0; }
    std::int16_t Range(std::int16_t) const override { return 0; }
    float Range(float min, float) const override { return min; }
    float Range(float) const override { return 0.0f; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
};

/// The unit actions bound by their installer over the doubles, in binding order; `Action(type)` is the
/// bound action of that type.
struct ActionsFixture : WorldFixture {
    RecordingTreeFactory factory;
    FakeEffects effects;
    FakeSkills skills;
    FakeMoves moves;
    FixedRandom random;
    engine::di::Container container;
    std::vector<IAction*> actions;

    ActionsFixture() {
        container.Bind<IBehaviourTreeFactory>().FromInstance(static_cast<IBehaviourTreeFactory&>(factory));
        container.Bind<ecs::core::IGameUtils>().FromInstance(static_cast<ecs::core::IGameUtils&>(utils));
        container.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        container.Bind<IEffectService>().FromInstance(static_cast<IEffectService&>(effects));
        container.Bind<ISkillService>().FromInstance(static_cast<ISkillService&>(skills));
        container.Bind<IAllowForMovingService>().FromInstance(static_cast<IAllowForMovingService&>(moves));
        container.Install<UnitActionsInstaller>();
        actions = container.ResolveAll<IAction>();
    }

    IAction& Action(EActionType type) {
        auto found = std::find_if(actions.begin(), actions.end(), [type](IAction* action) { return action->Type() == type; });
        if (found == actions.end()) throw std::out_of_range("no action of that type");
        return **found;
    }
    float Weight(EActionType type, GameEntity& entity) { return Action(type).GetWeight(entity); }

    /// A unit of that type with an empty vision.
    GameEntity& Seer(data::EObjectType type = data::EObjectType::Human) {
        GameEntity& unit = NewUnit(type);
        unit.AddVision(std::make_shared<map::VisionContext>());
        return unit;
    }
    static void Sees(GameEntity& seer, GameEntity& seen, map::EVisibleObjectGroup group = map::EVisibleObjectGroup::Units) {
        seer.Vision().Value->GetGroupWithWriteAccess(group).Add(&seen);
    }
    /// A building of that type standing at the origin.
    GameEntity& Building(data::EObjectType type) { return utils.CreateBuilding(type, {0, 0}); }
    static void Attack(GameEntity& attacker, const GameEntity& target) {
        attacker.ReplaceTarget(target.Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    }
};

}  // namespace terrarch::world::units::testing
