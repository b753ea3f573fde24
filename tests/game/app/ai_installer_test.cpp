// The game's AI installer over the map fixture's scene and the task services: the composites, then the
// 92 tasks in the game's order, every name one the data checker knows; the 36 actions in the game's order,
// one per type, each with its tree built at start; the action library ready before the default
// initialization order; a task seen only by its builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/app/ai_installer.hpp"
#include "game/data/data_check.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "game/world/units/tasks/waiting_tasks.hpp"
#include "game/world/units/ai/tree_actions.hpp"
#include "tests/game/world/units/actions_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/units/tasks/ai_task_services.hpp"

namespace terrarch::app {
namespace {

using data::ActionNode;
using data::EActionNodeKind;
using world::units::EActionType;
using namespace world::units::testing;
namespace units = world::units;

// Every leaf task in the order the game binds it.
constexpr std::string_view kTaskOrder[] = {
    "task type attack condition",
    "task type construct condition",
    "task type upgrade condition",
    "task type place foundation condition",
    "task type harvest condition",
    "task type none condition",
    "task type walk condition",
    "task type walkway make condition",
    "task type garden bed make condition",
    "has target condition",
    "close to end point condition",
    "has end point condition",
    "assign target as group member target",
    "is target game entity",
    "is target tile",
    "is target unit",
    "is target alive",
    "can clear building area",
    "has pursuit cooldown condition",
    "has planned harvesting condition",
    "game entity target is exist condition",
    "is target type attacking condition",
    "target is dead condition",
    "target in attack distance",
    "close to target",
    "has settlement condition",
    "is skill available",
    "replace garden bed making cooldown",
    "add pursuit cooldown",
    "harvest cooldown",
    "replace walkway making cooldown",
    "replace wheat planting cooldown",
    "consume food cooldown",
    "kill target",
    "has resources for build",
    "harvest for settlement",
    "place foundation",
    "idle",
    "choose wander point",
    "find food",
    "choose far wander point",
    "choose point in settlement",
    "plan tree harvesting",
    "plan straw harvesting",
    "stop move",
    "plan wheat harvesting",
    "consume settlement food",
    "find target for zombie",
    "find target for acid slime",
    "transformation target to zombie",
    "construct building",
    "upgrade building",
    "assign end border point for moving",
    "get flee end point",
    "assign closest enemy as target",
    "start moving",
    "assign end point from tile target",
    "assign target game entity as end point",
    "assign end point for planned building",
    "remove target",
    "target any unit in range",
    "cockroach growing",
    "init attack",
    "start moving to game entity",
    "plant wheat",
    "make walkway",
    "protect inhabitant",
    "find predator",
    "find enemy settler",
    "start protection",
    "make garden bed",
    "attack enemy settlement",
    "assign target to clear for planned building",
    "foundation place is clear",
    "destroy for settlement",
    "place foundation cooldown",
    "assign as target closest warehouse",
    "find enemy building",
    "hide unit",
    "move items to target",
    "find closest human building",
    "find closest human",
    "find closest enemy not animal",
    "find target for skill in range",
    "skill using",
    "assign target as subordinate target",
    "apply target",
    "join to settlement",
    "assign end point near owner",
    "consume target as food",
    "return true",
    "find closest meat entity",
};

// Used twice: as the expected order of the bound actions, compared index by index, and as the list
// of types that ActionTrees makes a graph for. A new action type therefore needs its place here,
// or it has neither a tree nor an expected position.
constexpr EActionType kActionOrder[] = {
    EActionType::AttackEnemySettlement, EActionType::Eating, EActionType::EnemyAvoiding,
    EActionType::HerbivorousWandering, EActionType::Madness, EActionType::CockroachHunting,
    EActionType::ZombieHunting, EActionType::SelfDefence, EActionType::FoundationPlacement,
    EActionType::MoveToGameEntity, EActionType::BuildingConstruction, EActionType::BuildingUpgrade,
    EActionType::WheatPlanting, EActionType::WalkwayMaking, EActionType::HarvestTree,
    EActionType::HarvestStraw, EActionType::ProtectInhabitant, EActionType::AttackPredatorInRange,
    EActionType::GardenBedCreation, EActionType::HarvestWheat, EActionType::SettlementWandering,
    EActionType::SettlementEat, EActionType::MoveToEndPoint, EActionType::SlimeHunting,
    EActionType::AttackEnemyBuilding, EActionType::TowerDefence, EActionType::BuildingProduceResource,
    EActionType::DeliverResource, EActionType::AttackAnyHumanBuilding, EActionType::AttackAnyHumans,
    EActionType::AttackAnyoneExceptAnimal, EActionType::UseSkill, EActionType::JoinToClosestSettlement,
    EActionType::ProtectSubordinates, EActionType::WanderingAroundOwner, EActionType::ProtectOwnerGroup,
};

// Has no settings for any type: Get gives null and the parameters are the default ones, so nothing
// in these tests depends on a unit's numbers.
class NoUnitSettings final : public data::IUnitSettingsDatabase {
  public:
    void Initialize() override {}
    const data::UnitSettingVo* Get(data::EObjectType) const override { return nullptr; }
    data::UnitLevelParametersVo GetParameters(data::EObjectType, int) const override { return {}; }
};

/// A chicken's works; no harvesting rows.
class ChickenActions final : public data::IBrainActionsDatabase, public data::IItemsHarvestingActionDatabase {
  public:
    // The result is a reference, so the empty answer for other types has to be a member too; a
    // temporary vector would be gone when the caller reads it.
    const std::vector<EActionType>& GetActionTypes(data::EObjectType type) const override {
        return type == data::EObjectType::Chicken ? chicken : none;
    }
    const std::vector<data::HarvestingAction>& HarvestingActions() const override { return rows; }
    std::vector<EActionType> chicken{EActionType::EnemyAvoiding, EActionType::HerbivorousWandering,
                                     EActionType::Eating, EActionType::Madness};
    std::vector<EActionType> none;
    std::vector<data::HarvestingAction> rows;
};

/// Every action's tree, each a small sequence of bound leaves.
data::Impls::BehaviourTreesDatabase::Data ActionTrees() {
    data::Impls::BehaviourTreesDatabase::Data data;
    // Every graph has the same shape: root 0 leads to sequence 1, which leads to leaves 2 and 3.
    // The numbers in the last braces are the ids of the children and must match the nodes' own
    // ids. The graph's name comes from the action's row, the same key the tree is later asked for
    // by, and both leaf names are in the task order above.
    for (EActionType type : kActionOrder)
        data.graphs.push_back(data::ActionGraph{
            std::string(units::ActionRowOf(type).treeName),
            {ActionNode{0, EActionNodeKind::Root, "", {1}},
             ActionNode{1, EActionNodeKind::Collection, "sequence", {2, 3}},
             ActionNode{2, EActionNodeKind::Task, "apply target", {}},
             ActionNode{3, EActionNodeKind::Task, "idle", {}}}});
    return data;
}

/// Initialized at the default order, bound before the installer: notes whether the action library was
/// filled by then.
class DefaultOrderProbe final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<units::IActionLibrary&>;
    using Contracts = engine::di::Contracts<>;
    // Only the reference is kept here. The library is looked at in Initialize, since what counts
    // is its state at that moment and not when the probe is built.
    explicit DefaultOrderProbe(units::IActionLibrary& library) : library_(library) {}
    // Madness is one of the bound action types, so null here means that the library had not been
    // filled yet. The answer is stored because asking again after the start would find the library
    // full in either case.
    void Initialize() override { sawMadness = library_.Get(EActionType::Madness) != nullptr; }
    bool sawMadness = false;

  private:
    units::IActionLibrary& library_;
};

/// Asks for a task class itself, which only its builder may receive.
class WantsATask {
  public:
    using Inject = engine::di::Inject<units::IdleWaitingTask&>;
    // The body does nothing, as the parameter alone makes the point: the container has to supply a
    // task to call this constructor.
    explicit WantsATask(units::IdleWaitingTask&) {}
};

/// Each action's small tree, no unit settings and a chicken's works in place of the shipped tables while it
/// lives; made before the map fixture, which binds the tables.
class ActionTablesSubstitute {
  public:
    // The substitutes go into a registry reached through static calls, not into this object, so
    // they have to be in place before the map fixture's constructor binds the tables. That is why
    // this class stands first among the fixture's bases.
    ActionTablesSubstitute() {
        auto trees = std::make_shared<data::Impls::BehaviourTreesDatabase>(ActionTrees());
        // The trees are initialized by hand before they are registered, so whoever receives the
        // database gets it ready to read.
        trees->Initialize();
        terrarch::core::ResourceSubstitute::AddSubstitute<data::IBehaviourTreesDatabase>(trees);
        terrarch::core::ResourceSubstitute::AddSubstitute<data::IUnitSettingsDatabase>(
            std::make_shared<NoUnitSettings>());
        // One object stands in for two tables, and the fixture keeps a pointer to it, so a test
        // can compare a brain with the very list it was made from.
        terrarch::core::ResourceSubstitute::AddSubstitute<data::IBrainActionsDatabase>(actions);
        terrarch::core::ResourceSubstitute::AddSubstitute<data::IItemsHarvestingActionDatabase>(actions);
    }
    // Clears the whole registry, not just the four entries made above, so that the next test
    // starts with none. As the first base this is destroyed last, after the map fixture and the
    // container it holds.
    ~ActionTablesSubstitute() { terrarch::core::ResourceSubstitute::Clear(); }
    // A copy would clear the registry in its own destructor while the first object still relies on
    // the entries.
    ActionTablesSubstitute(const ActionTablesSubstitute&) = delete;
    ActionTablesSubstitute& operator=(const ActionTablesSubstitute&) = delete;

    // The initializer here runs before the constructor's body, which registers this pointer; it is
    // not null by then.
    std::shared_ptr<ChickenActions> actions = std::make_shared<ChickenActions>();
};

/// The game's installer over the map fixture's scene and the services the tasks call.
struct AiInstallerFixture : ActionTablesSubstitute, world::map::test::MapFixture, ::testing::Test {
    // The contexts come from the map fixture, a base class, and so exist before this member is
    // built.
    units::testing::AiTaskServices services{contexts};
    FakeEffects effects;
    engine::di::Container& container = c;

    void SetUp() override {
        services.Bind(container, contexts, /*bindBotContexts=*/false);  // the installer binds the bot's
        // The container is given the fixture's own object, which has to live as long as the
        // container may use it. The cast picks the interface it is bound under.
        container.Bind<units::IEffectService>().FromInstance(static_cast<units::IEffectService&>(effects));
        container.BindInterfacesTo<units::Impls::WeightHelpingService>().AsSingle();
        // Bound under its interfaces, so that it is initialized with the rest, and under its own
        // type, so that a test can resolve it and read what it saw.
        container.BindInterfacesAndSelfTo<DefaultOrderProbe>().AsSingle();
        container.Install<AiInstaller>();
        // Build comes last: the tests find the library filled and the trees made once it has
        // returned, so each binding it starts from has to be there before.
        Build(8, 8);
    }

    ecs::generated::GameEntity& NewUnit(data::EObjectType type) {
        ecs::generated::GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(type, {0.0f, 0.0f}, 0);
        unit.AddMemory(std::make_shared<std::vector<std::int32_t>>());
        return unit;
    }
};

TEST_F(AiInstallerFixture, TheLibraryListsTheCompositesThenTheTasksInTheGameOrder) {
    std::vector<std::string> names;
    // Builders come back in the order of their binding, and the names are collected in that order
    // without sorting.
    for (units::ITaskBuilder* builder : container.ResolveAll<units::ITaskBuilder>())
        names.emplace_back(builder->Name());
    // The eleven composites come first, then the leaves. Comparing whole lists catches a missing,
    // an extra and a misplaced builder alike: 11 + 92 = 103 names.
    const std::vector<std::string> composites{"sequence",           "sequence repeater",    "selector",
                                              "selector repeater",  "parallel",             "inverter",
                                              "repeat forever",     "repeat until failure", "repeat until success",
                                              "return success",     "return failure"};
    std::vector<std::string> expected = composites;
    for (std::string_view name : kTaskOrder)
        expected.emplace_back(name);
    EXPECT_EQ(names, expected);
}

TEST(AiInstallerTaskOrder, NamesEveryTaskTheDataCheckerKnowsOnce) {
    // A multiset keeps repeated names, which a set would fold into one: a task listed twice has to
    // make the comparison fail. Order plays no part here, as the checker's list may be arranged
    // differently.
    std::multiset<std::string_view> ordered;
    for (std::string_view name : kTaskOrder)
        ordered.insert(name);
    // The list is held in a local so that both iterators below belong to the same object; two
    // separate calls could give ends of two different ones.
    const auto checker = data::TreeLeafTaskNames();
    EXPECT_EQ(ordered, std::multiset<std::string_view>(checker.begin(), checker.end()));
    EXPECT_EQ(std::size(kTaskOrder), 92u);
}

TEST_F(AiInstallerFixture, EveryActionTypeHasOneActionInTheGameOrderWithItsTreeBuiltAtStart) {
    const std::vector<units::IAction*> bound = container.ResolveAll<units::IAction>();
    // Stops the test on a wrong count, since the loop uses one index for both lists and would run
    // past the end of the expected order if there were more actions.
    ASSERT_EQ(bound.size(), std::size(kActionOrder));
    auto& library = container.Resolve<units::IActionLibrary>();
    auto& factory = container.Resolve<units::IBehaviourTreeFactory>();
    for (std::size_t i = 0; i < bound.size(); ++i) {
        const EActionType type = kActionOrder[i];
        // Adds the type's name to any failure in this round; without it a message would not say
        // which of the 36 actions is meant.
        SCOPED_TRACE(std::string(terrarch::core::EnumName(type)));
        EXPECT_EQ(bound[i]->Type(), type);
        // Pointers are compared: the library has to hand out the bound action itself, not a second
        // one of the same type.
        EXPECT_EQ(library.Get(type), bound[i]);
        // The actions are bound under an interface that does not show their tree, so the cast asks
        // for the other one. The assertion has to come before the pointer is used.
        auto* treeAction = dynamic_cast<units::ITreeAction*>(bound[i]);
        ASSERT_NE(treeAction, nullptr);
        // Addresses are compared, so this holds just when the factory returns one and the same
        // tree for a name each time and the action keeps that tree.
        EXPECT_EQ(&treeAction->BehaviourTree(), &factory.Create(units::ActionRowOf(type).treeName));
    }
}

TEST_F(AiInstallerFixture, TheActionLibraryIsFilledBeforeTheDefaultOrderAndGivesBrains) {
    // The start is already over, so this reads what the probe noted during it.
    EXPECT_TRUE(container.Resolve<DefaultOrderProbe>().sawMadness);
    ecs::generated::GameEntity& chicken = NewUnit(data::EObjectType::Chicken);
    container.Resolve<units::IActionInitializeService>().InitializeDefaultBrain(chicken);
    std::vector<EActionType> works;
    for (const units::IWork* work : chicken.Brain().Value->Works())
        works.push_back(work->ActionType());
    // The chicken's list puts Eating third, while the binding order has it before EnemyAvoiding.
    // Equality therefore shows that a brain follows its table's order and not the order in which
    // the actions were bound.
    EXPECT_EQ(works, actions->chicken);
}

TEST_F(AiInstallerFixture, ATaskIsSeenOnlyByItsBuilder) {
    // Asking for the task as a constructor argument fails with the container's exception, while
    // TryResolve reports the same refusal as null.
    EXPECT_THROW(container.Instantiate<WantsATask>(), engine::di::ContainerException);
    EXPECT_EQ(container.TryResolve<units::IdleWaitingTask>(), nullptr);
    // The builder of the same task is found by its name, so the refusals above are about who may
    // receive the task and do not mean that it was left unbound.
    const units::ITaskBuilder* idle = container.Resolve<units::ITaskBuildersLibrary>().Get("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Name(), "idle");
}

}  // namespace
}  // namespace terrarch::app
