// The game's AI installer over test doubles: the composites, then the tasks in the game's order, every
// name one the data checker knows; the 36 actions in the game's order, one per type, each with its tree
// built at start; the action library ready before the default initialization order; a task seen only by
// its builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/app/ai_installer.hpp"
#include "game/data/data_check.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/units/action_helping_services.hpp"
#include "game/world/units/action_initialize_service.hpp"
#include "game/world/units/action_library.hpp"
#include "game/world/units/behaviour_tree_builders.hpp"
#include "game/world/units/behaviour_tree_factory.hpp"
#include "game/world/units/tasks/waiting_tasks.hpp"
#include "game/world/units/tree_actions.hpp"
#include "tests/game/world/units/actions_fixture.hpp"
#include "tests/game/world/units/skill_doubles.hpp"

namespace terrarch::app {
namespace {

using data::ActionNode;
using data::EActionNodeKind;
using world::units::EActionType;
using namespace world::units::testing;
namespace units = world::units;

// Every leaf task in the order the game binds it; `bound` is false for a task whose family has not
// landed (its row in the installer is a PENDING comment).
struct TaskRow {
    std::string_view name;
    bool bound;
};
constexpr TaskRow kTaskOrder[] = {
    {"task type attack condition", true},
    {"task type construct condition", true},
    {"task type upgrade condition", true},
    {"task type place foundation condition", true},
    {"task type harvest condition", true},
    {"task type none condition", true},
    {"task type walk condition", true},
    {"task type walkway make condition", true},
    {"task type garden bed make condition", true},
    {"has target condition", false},
    {"close to end point condition", false},
    {"has end point condition", false},
    {"assign target as group member target", false},
    {"is target game entity", false},
    {"is target tile", false},
    {"is target unit", false},
    {"is target alive", false},
    {"can clear building area", false},
    {"has pursuit cooldown condition", true},
    {"has planned harvesting condition", false},
    {"game entity target is exist condition", false},
    {"is target type attacking condition", false},
    {"target is dead condition", false},
    {"target in attack distance", false},
    {"close to target", true},
    {"has settlement condition", false},
    {"is skill available", true},
    {"replace garden bed making cooldown", true},
    {"add pursuit cooldown", true},
    {"harvest cooldown", true},
    {"replace walkway making cooldown", true},
    {"replace wheat planting cooldown", true},
    {"consume food cooldown", true},
    {"kill target", true},
    {"has resources for build", false},
    {"harvest for settlement", false},
    {"place foundation", false},
    {"idle", true},
    {"choose wander point", false},
    {"find food", false},
    {"choose far wander point", false},
    {"choose point in settlement", false},
    {"plan tree harvesting", false},
    {"plan straw harvesting", false},
    {"stop move", false},
    {"plan wheat harvesting", false},
    {"consume settlement food", false},
    {"find target for zombie", false},
    {"find target for acid slime", false},
    {"transformation target to zombie", false},
    {"construct building", false},
    {"upgrade building", false},
    {"assign end border point for moving", false},
    {"get flee end point", false},
    {"assign closest enemy as target", false},
    {"start moving", false},
    {"assign end point from tile target", false},
    {"assign target game entity as end point", false},
    {"assign end point for planned building", false},
    {"remove target", false},
    {"target any unit in range", false},
    {"cockroach growing", false},
    {"init attack", true},
    {"start moving to game entity", false},
    {"plant wheat", false},
    {"make walkway", false},
    {"protect inhabitant", true},
    {"find predator", false},
    {"find enemy settler", false},
    {"start protection", true},
    {"make garden bed", false},
    {"attack enemy settlement", false},
    {"assign target to clear for planned building", false},
    {"foundation place is clear", false},
    {"destroy for settlement", false},
    {"place foundation cooldown", true},
    {"assign as target closest warehouse", false},
    {"find enemy building", false},
    {"hide unit", false},
    {"move items to target", false},
    {"find closest human building", false},
    {"find closest human", false},
    {"find closest enemy not animal", false},
    {"find target for skill in range", true},
    {"skill using", true},
    {"assign target as subordinate target", false},
    {"apply target", true},
    {"join to settlement", false},
    {"assign end point near owner", false},
    {"consume target as food", false},
    {"return true", false},
    {"find closest meat entity", false},
};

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

class NoUnitSettings final : public data::IUnitSettingsDatabase {
  public:
    void Initialize() override {}
    const data::UnitSettingVo* Get(data::EObjectType) const override { return nullptr; }
    data::UnitLevelParametersVo GetParameters(data::EObjectType, int) const override { return {}; }
};

/// A chicken's works; no harvesting rows.
class ChickenActions final : public data::IBrainActionsDatabase, public data::IItemsHarvestingActionDatabase {
  public:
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
    explicit DefaultOrderProbe(units::IActionLibrary& library) : library_(library) {}
    void Initialize() override { sawMadness = library_.Get(EActionType::Madness) != nullptr; }
    bool sawMadness = false;

  private:
    units::IActionLibrary& library_;
};

/// Asks for a task class itself, which only its builder may receive.
class WantsATask {
  public:
    using Inject = engine::di::Inject<units::IdleWaitingTask&>;
    explicit WantsATask(units::IdleWaitingTask&) {}
};

struct AiInstallerFixture : WorldFixture {
    FakeCooldowns cooldowns{time};
    NoUnitSettings settings;
    FractionRandom random;
    ChickenActions actions;
    FakeSkillService skills;
    RecordingApplyDamage damage;
    FixedCombat combat;
    FakeEffects effects;
    FakeMoves moves;
    ecs::core::Impls::CommandsesBuffer commands;
    data::Impls::BehaviourTreesDatabase trees{ActionTrees()};
    engine::di::Container container;

    void SetUp() override {
        trees.Initialize();
        container.Bind<world::settlements::ICooldownService>().FromInstance(
            static_cast<world::settlements::ICooldownService&>(cooldowns));
        container.Bind<data::IUnitSettingsDatabase>().FromInstance(static_cast<data::IUnitSettingsDatabase&>(settings));
        container.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
        container.Bind<ecs::core::ITimeProvider>().FromInstance(static_cast<ecs::core::ITimeProvider&>(time));
        container.Bind<data::IBrainActionsDatabase>().FromInstance(static_cast<data::IBrainActionsDatabase&>(actions));
        container.Bind<data::IItemsHarvestingActionDatabase>().FromInstance(
            static_cast<data::IItemsHarvestingActionDatabase&>(actions));
        container.Bind<data::IBehaviourTreesDatabase>().FromInstance(
            static_cast<data::IBehaviourTreesDatabase&>(trees));
        container.Bind<ecs::core::IGameUtils>().FromInstance(static_cast<ecs::core::IGameUtils&>(utils));
        container.Bind<units::ISkillService>().FromInstance(static_cast<units::ISkillService&>(skills));
        container.Bind<units::IApplyDamageService>().FromInstance(static_cast<units::IApplyDamageService&>(damage));
        container.Bind<data::ICombatDatabase>().FromInstance(static_cast<data::ICombatDatabase&>(combat));
        container.Bind<ecs::core::ICommandsBuffer>().FromInstance(static_cast<ecs::core::ICommandsBuffer&>(commands));
        container.Bind<units::IEffectService>().FromInstance(static_cast<units::IEffectService&>(effects));
        container.Bind<units::IAllowForMovingService>().FromInstance(static_cast<units::IAllowForMovingService&>(moves));
        container.BindInterfacesTo<units::Impls::WeightHelpingService>().AsSingle();
        container.BindInterfacesTo<units::Impls::AttackHelpingService>().AsSingle();
        container.BindInterfacesAndSelfTo<DefaultOrderProbe>().AsSingle();
        container.Install<AiInstaller>();
        container.Start();
    }
};

TEST_F(AiInstallerFixture, TheLibraryListsTheCompositesThenTheTasksInTheGameOrder) {
    std::vector<std::string> names;
    for (units::ITaskBuilder* builder : container.ResolveAll<units::ITaskBuilder>())
        names.emplace_back(builder->Name());
    const std::vector<std::string> composites{"sequence",           "sequence repeater",    "selector",
                                              "selector repeater",  "parallel",             "inverter",
                                              "repeat forever",     "repeat until failure", "repeat until success",
                                              "return success",     "return failure"};
    std::vector<std::string> expected = composites;
    for (const TaskRow& row : kTaskOrder)
        if (row.bound) expected.emplace_back(row.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(expected.size(), 11u + 27u);  // grows to 11 + 92 as the task families land
}

TEST(AiInstallerTaskOrder, NamesEveryTaskTheDataCheckerKnowsOnce) {
    std::multiset<std::string_view> ordered;
    for (const TaskRow& row : kTaskOrder)
        ordered.insert(row.name);
    const auto checker = data::TreeLeafTaskNames();
    EXPECT_EQ(ordered, std::multiset<std::string_view>(checker.begin(), checker.end()));
    EXPECT_EQ(std::size(kTaskOrder), 92u);
}

TEST_F(AiInstallerFixture, EveryActionTypeHasOneActionInTheGameOrderWithItsTreeBuiltAtStart) {
    const std::vector<units::IAction*> bound = container.ResolveAll<units::IAction>();
    ASSERT_EQ(bound.size(), std::size(kActionOrder));
    auto& library = container.Resolve<units::IActionLibrary>();
    auto& factory = container.Resolve<units::IBehaviourTreeFactory>();
    for (std::size_t i = 0; i < bound.size(); ++i) {
        const EActionType type = kActionOrder[i];
        SCOPED_TRACE(std::string(terrarch::core::EnumName(type)));
        EXPECT_EQ(bound[i]->Type(), type);
        EXPECT_EQ(library.Get(type), bound[i]);
        auto* treeAction = dynamic_cast<units::ITreeAction*>(bound[i]);
        ASSERT_NE(treeAction, nullptr);
        EXPECT_EQ(&treeAction->BehaviourTree(), &factory.Create(units::ActionRowOf(type).treeName));
    }
}

TEST_F(AiInstallerFixture, TheActionLibraryIsFilledBeforeTheDefaultOrderAndGivesBrains) {
    EXPECT_TRUE(container.Resolve<DefaultOrderProbe>().sawMadness);
    ecs::generated::GameEntity& chicken = NewUnit(data::EObjectType::Chicken);
    container.Resolve<units::IActionInitializeService>().InitializeDefaultBrain(chicken);
    std::vector<EActionType> works;
    for (const units::IWork* work : chicken.Brain().Value->Works())
        works.push_back(work->ActionType());
    EXPECT_EQ(works, actions.chicken);
}

TEST_F(AiInstallerFixture, ATaskIsSeenOnlyByItsBuilder) {
    EXPECT_THROW(container.Instantiate<WantsATask>(), engine::di::ContainerException);
    EXPECT_EQ(container.TryResolve<units::IdleWaitingTask>(), nullptr);
    const units::ITaskBuilder* idle = container.Resolve<units::ITaskBuildersLibrary>().Get("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Name(), "idle");
}

}  // namespace
}  // namespace terrarch::app
