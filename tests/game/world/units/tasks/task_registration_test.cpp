// The AI installer: composite builders first in their order, every registered name known to the tree
// data checker, and a tree of registered leaves built and run through the container's factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/data_check.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/tasks/ai_installer.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/units/tasks/ai_task_services.hpp"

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

/// The trees table of these tests, and no unit settings, in place of the shipped ones while it lives; made
/// before the map fixture, which binds the tables.
class TreesSubstitute {
  public:
    TreesSubstitute() {
        auto trees = std::make_shared<data::Impls::BehaviourTreesDatabase>(
            data::Impls::BehaviourTreesDatabase::Data{{data::ActionGraph{
                "Idle",
                {ActionNode{0, EActionNodeKind::Root, "", {1}},
                 ActionNode{1, EActionNodeKind::Collection, "sequence", {2, 3, 4}},
                 ActionNode{2, EActionNodeKind::Task, "apply target", {}},
                 ActionNode{3, EActionNodeKind::Task, "idle", {}},
                 ActionNode{4, EActionNodeKind::Task, "task type none condition", {}}}}}});
        trees->Initialize();
        core::ResourceSubstitute::AddSubstitute<data::IBehaviourTreesDatabase>(trees);
        core::ResourceSubstitute::AddSubstitute<data::IUnitSettingsDatabase>(std::make_shared<NoUnitSettings>());
    }
    ~TreesSubstitute() { core::ResourceSubstitute::Clear(); }
    TreesSubstitute(const TreesSubstitute&) = delete;
    TreesSubstitute& operator=(const TreesSubstitute&) = delete;
};

/// The shipped tables and the map's services with the units' and settlements' services the leaf tasks
/// call: what a game scene gives the AI installer.
struct InstallerFixture : TreesSubstitute, map::test::MapFixture, ::testing::Test {
    testing::AiTaskServices services{contexts};
    engine::di::Container& container = c;

    void SetUp() override {
        services.Bind(container, contexts);
        container.Install<AiInstaller>();
        Build(8, 8);
    }

    GameEntity& NewUnit() {
        GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::None, {0.0f, 0.0f}, 0);
        unit.AddMemory(std::make_shared<std::vector<std::int32_t>>());
        return unit;
    }
    static std::vector<std::int32_t>& Memory(GameEntity& unit) { return *unit.Memory().Value; }
};

TEST_F(InstallerFixture, CompositesComeFirstAndEveryRegisteredNameIsKnownToTheDataChecker) {
    std::vector<std::string> names;
    for (ITaskBuilder* builder : container.ResolveAll<ITaskBuilder>())
        names.emplace_back(builder->Name());
    // composites, conventions, moving and targeting, fighting and skills, harvest, settlement and creatures
    ASSERT_EQ(names.size(), 11u + 19u + 39u + 8u + 8u + 18u);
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

TEST_F(InstallerFixture, EveryShippedTreeBuildsFromTheRegisteredTasks) {
    data::Impls::BehaviourTreesDatabase& shipped = *databases->behaviourTrees;
    shipped.Initialize();
    Impls::BehaviourTreeFactory factory(shipped, container.Resolve<ITaskBuildersLibrary>());
    ASSERT_EQ(shipped.Trees().size(), 38u);
    for (const data::BTreeVo& tree : shipped.Trees())
        EXPECT_NO_THROW(factory.Create(tree.name)) << tree.name;
}

}  // namespace
}  // namespace terrarch::world::units
