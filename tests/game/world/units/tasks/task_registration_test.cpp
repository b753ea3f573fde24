// The AI installer: composite builders first in their order, every registered name known to the tree
// data checker, and a tree of registered leaves built and run through the container's factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "game/data/data_check.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/units/action_library.hpp"
#include "game/world/units/ai_installer.hpp"
#include "game/world/units/behaviour_tree_builders.hpp"
#include "game/world/units/behaviour_tree_factory.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/settlement_task_doubles.hpp"
#include "tests/game/world/units/skill_doubles.hpp"

namespace terrarch::world::units {
namespace {

using data::ActionNode;
using data::EActionNodeKind;

class NoUnitSettings final : public data::IUnitSettingsDatabase {
  public:
    void Initialize() override {}
    const data::UnitSettingVo* Get(data::EObjectType) const override { return nullptr; }
    data::UnitLevelParametersVo GetParameters(data::EObjectType, int) const override { return {}; }
};

class NoActions final : public data::IBrainActionsDatabase, public data::IItemsHarvestingActionDatabase {
  public:
    const std::vector<data::EActionType>& GetActionTypes(data::EObjectType) const override { return none; }
    const std::vector<data::HarvestingAction>& HarvestingActions() const override { return rows; }
    std::vector<data::EActionType> none;
    std::vector<data::HarvestingAction> rows;
};

struct InstallerFixture : testing::WorldFixture {
    testing::FakeCooldowns cooldowns{time};
    NoUnitSettings settings;
    ecs::core::Impls::MirelRandomProvider random;
    NoActions actions;
    testing::FakeSkillService skills;
    testing::RecordingApplyDamage damage;
    testing::FixedCombat combat;
    ecs::core::Impls::CommandsesBuffer commands;
    testing::SettlementTaskServices settlementTasks;
    data::Impls::BehaviourTreesDatabase trees{data::Impls::BehaviourTreesDatabase::Data{{data::ActionGraph{
        "Idle",
        {ActionNode{0, EActionNodeKind::Root, "", {1}},
         ActionNode{1, EActionNodeKind::Collection, "sequence", {2, 3, 4}},
         ActionNode{2, EActionNodeKind::Task, "apply target", {}},
         ActionNode{3, EActionNodeKind::Task, "idle", {}},
         ActionNode{4, EActionNodeKind::Task, "task type none condition", {}}}}}}};
    engine::di::Container container;

    void SetUp() override {
        trees.Initialize();
        container.Bind<settlements::ICooldownService>().FromInstance(
            static_cast<settlements::ICooldownService&>(cooldowns));
        container.Bind<data::IUnitSettingsDatabase>().FromInstance(static_cast<data::IUnitSettingsDatabase&>(settings));
        container.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        container.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        container.Bind<data::IBrainActionsDatabase>().FromInstance(static_cast<data::IBrainActionsDatabase&>(actions));
        container.Bind<data::IItemsHarvestingActionDatabase>().FromInstance(
            static_cast<data::IItemsHarvestingActionDatabase&>(actions));
        container.Bind<data::IBehaviourTreesDatabase>().FromInstance(
            static_cast<data::IBehaviourTreesDatabase&>(trees));
        container.Bind<ecs::core::IGameUtils>().FromInstance(static_cast<ecs::core::IGameUtils&>(utils));
        container.Bind<ISkillService>().FromInstance(static_cast<ISkillService&>(skills));
        container.Bind<IApplyDamageService>().FromInstance(static_cast<IApplyDamageService&>(damage));
        container.Bind<data::ICombatDatabase>().FromInstance(static_cast<data::ICombatDatabase&>(combat));
        container.Bind<ecs::core::ICommandsBuffer>().FromInstance(static_cast<ecs::core::ICommandsBuffer&>(commands));
        settlementTasks.Bind(container);
        container.Install<AiInstaller>();
        container.Start();
    }
};

TEST_F(InstallerFixture, CompositesComeFirstAndEveryRegisteredNameIsKnownToTheDataChecker) {
    std::vector<std::string> names;
    for (ITaskBuilder* builder : container.ResolveAll<ITaskBuilder>())
        names.emplace_back(builder->Name());
    // composites, conventions, fighting and skills, settlement and creatures
    ASSERT_EQ(names.size(), 11u + 19u + 8u + 18u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 11),
              (std::vector<std::string>{"sequence", "sequence repeater", "selector", "selector repeater", "parallel",
                                        "inverter", "repeat forever", "repeat until failure", "repeat until success",
                                        "return success", "return failure"}));
    auto known = [](std::string_view name) {
        for (auto list : {data::TreeCollectionNames(), data::TreeDecoratorNames(), data::TreeLeafTaskNames()})
            if (std::find(list.begin(), list.end(), name) != list.end()) return true;
        return false;
    };
    for (const std::string& name : names)
        EXPECT_TRUE(known(name)) << name;
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());  // names are unique
}

TEST_F(InstallerFixture, TheFactoryBuildsAndRunsATreeOfRegisteredLeavesOnce) {
    IBehaviourTreeFactory& factory = container.Resolve<IBehaviourTreeFactory>();
    IBehaviourTree& tree = factory.Create("Idle");
    EXPECT_EQ(&factory.Create("Idle"), &tree);
    GameEntity& unit = NewUnit();
    unit.AddTarget(ecs::core::Uid{9}, ETaskType::Walking, ETargetType::GameEntity);
    // apply target shows Walking, so idle starts a wait of 0 s (no settings) and continues
    EXPECT_EQ(tree.Update(Memory(unit), unit, {}), ETaskStatus::Continue);
    EXPECT_EQ(unit.Task().Value, ETaskType::Idle);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(tree.Update(Memory(unit), unit, {}), ETaskStatus::Success);  // idle over; the unit idles
    EXPECT_TRUE(Memory(unit).empty());
    EXPECT_EQ(container.Resolve<IActionLibrary>().Get(data::EActionType::Madness), nullptr);
}

}  // namespace
}  // namespace terrarch::world::units
