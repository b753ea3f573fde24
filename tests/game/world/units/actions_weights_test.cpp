// The unit actions' weights: the action table as bound, madness over everything, enemy avoidance by
// distance and health, the hunts, self defence while protecting, the settlement and skill rules, and the
// hunger terms of units that cannot starve.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/ai/tree_actions.hpp"
#include "tests/game/world/units/actions_fixture.hpp"

namespace terrarch::world::units {
namespace {

using A = EActionType;
using data::EObjectType;
using map::EVisibleObjectGroup;
using testing::ActionsFixture;
using testing::TestAction;

// One expected line of the action table. Its index in rows is compared with the position in the
// resolved list, so a new binding needs its row at the same place.
struct Row {
    A type;
    float cooldown;
    const char* tree;
};

TEST_F(ActionsFixture, TheInstallerBindsOneActionPerTypeInTheGameOrderEachBuildingItsTreeOnce) {
    const std::vector<Row> rows = {
        {A::AttackEnemySettlement, 0.5f, "Attack enemy settlement"},
        {A::Eating, 5, "Eating"},
        {A::EnemyAvoiding, 2, "Avoid enemy"},
        {A::HerbivorousWandering, 5, "Herbivorous wandering"},
        {A::Madness, 1, "Madness"},
        {A::CockroachHunting, 1, "Cockroach hunting"},
        {A::ZombieHunting, 1, "Zombie hunting"},
        {A::SelfDefence, 0.5f, "Self defence"},
        {A::FoundationPlacement, 1, "Place foundation"},
        {A::MoveToGameEntity, 1, "Move to game entity without end point"},
        {A::BuildingConstruction, 1, "Building construction"},
        {A::BuildingUpgrade, 1, "Upgrade building"},
        {A::WheatPlanting, 1, "Plant wheat"},
        {A::WalkwayMaking, 1, "Make walkway"},
        {A::HarvestTree, 1, "Harvest tree"},
        {A::HarvestStraw, 1, "Harvest straw"},
        {A::ProtectInhabitant, 1, "Protect inhabitant"},
        {A::AttackPredatorInRange, 1, "Attack predator in range"},
        {A::GardenBedCreation, 1, "Garden bed creation"},
        {A::HarvestWheat, 1, "Harvest wheat"},
        {A::SettlementWandering, 5, "Settlement wandering"},
        {A::SettlementEat, 4.5f, "Settlement eat"},
        {A::MoveToEndPoint, 1, "Move to end point"},
        {A::SlimeHunting, 1, "Slime hunting"},
        {A::AttackEnemyBuilding, 2, "Attack enemy building"},
        {A::TowerDefence, 1, "Tower defence"},
        {A::BuildingProduceResource, 1, "Building produce resource"},
        {A::DeliverResource, 1, "Deliver resource"},
        {A::AttackAnyHumanBuilding, 0.5f, "Attack any human building"},
        {A::AttackAnyHumans, 0.5f, "Attack any human"},
        {A::AttackAnyoneExceptAnimal, 0.5f, "Attack anyone except animal"},
        {A::UseSkill, 1, "Use skill"},
        {A::JoinToClosestSettlement, 0.5f, "Join to closest settlement"},
        {A::ProtectSubordinates, 1, "Protect subordinates"},
        {A::WanderingAroundOwner, 0.5f, "Wandering around owner"},
        {A::ProtectOwnerGroup, 1, "Protect owner group"},
    };
    // The sizes must match before the loop, because the same index reads both lists.
    ASSERT_EQ(actions.size(), rows.size());
    std::vector<std::string> trees;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].tree);
        EXPECT_EQ(actions[i]->Type(), rows[i].type);
        EXPECT_EQ(actions[i]->Cooldown(), rows[i].cooldown);
        // The action list holds plain IAction pointers, and only the tree interface exposes
        // BehaviourTree. The assertion stops the test before a null pointer is used.
        auto* treeAction = dynamic_cast<ITreeAction*>(actions[i]);
        ASSERT_NE(treeAction, nullptr);
        // Compares addresses, so the action must hold the very tree the factory keeps under that
        // name. A name that was never requested makes at throw, which fails the test too.
        EXPECT_EQ(&treeAction->BehaviourTree(), factory.trees.at(rows[i].tree).get());
        trees.emplace_back(rows[i].tree);
    }
    // The request log has to equal the names in row order, so a repeated request, a different
    // order or a tree requested outside the table breaks the equality.
    EXPECT_EQ(factory.requests, trees);  // at construction, one request each
}

TEST_F(ActionsFixture, FixedWeightsDoNotDependOnTheEntity) {
    GameEntity& unit = Seer();
    for (A job : {A::FoundationPlacement, A::BuildingConstruction, A::BuildingUpgrade, A::WheatPlanting,
                  A::WalkwayMaking, A::HarvestTree, A::HarvestStraw, A::MoveToGameEntity, A::GardenBedCreation,
                  A::MoveToEndPoint, A::TowerDefence, A::BuildingProduceResource, A::DeliverResource})
        EXPECT_EQ(Weight(job, unit), 300.0f) << terrarch::core::EnumName(job);
    // Wheat stands above the thirteen jobs at 300 and also above self defence at 400, so a worker
    // under attack keeps harvesting wheat but drops the other jobs. Wandering at 10 wins only when
    // little else applies.
    EXPECT_EQ(Weight(A::HarvestWheat, unit), 500.0f);
    EXPECT_EQ(Weight(A::HerbivorousWandering, unit), 10.0f);
    EXPECT_EQ(Weight(A::SettlementWandering, unit), 10.0f);
    EXPECT_EQ(Weight(A::AttackEnemySettlement, unit), 350.0f);
}

// The same unit is weighed before and after it gets the effect, so the jump from -10 to 10000
// comes from the effect alone. The strongest rival for this unit is joining a settlement, at 1100.
TEST_F(ActionsFixture, AMadUnitWeighsMadnessAboveEverythingElse) {
    GameEntity& unit = Seer();
    EXPECT_EQ(Weight(A::Madness, unit), -10.0f);
    effects.present.insert({static_cast<std::int32_t>(unit.Uid().Value), data::EEffectType::Madness});
    EXPECT_EQ(Weight(A::Madness, unit), 10000.0f);
    for (IAction* other : actions) {
        // Madness itself has to be skipped, as 10000 is not less than 10000.
        if (other->Type() == A::Madness) continue;
        EXPECT_LT(other->GetWeight(unit), 10000.0f) << terrarch::core::EnumName(other->Type());
    }
}

// The attacker's position is an offset from the unit, which stands at (10, 10). The expected
// weight adds 300 for a herbivore, up to 1500 for missing health and 120 times the random value;
// without a near attacker it is -1.
struct AvoidCase {
    const char* name;
    core::Vector2Short attacker;  // none when the attacker attacks someone else
    bool attacks;
    bool herbivore;
    std::int32_t health;
    std::int32_t maxHealth;  // -1: no MaxHealth component
    float random;
    float weight;
};

TEST_F(ActionsFixture, EnemyAvoidanceCountsNearAttackersOnlyAndWeighsHerbivoresHealthAndChance) {
    // Half health gives 1500 / 16 = 93.75, as the fourth power of the missing share 0.5 does, so
    // the herbivore case totals 393.75. The offset (3, 4) lies at distance 5, equal to the range
    // view, and does not count, while (3, 3) at about 4.24 does.
    const std::vector<AvoidCase> cases = {
        {"no attacker", {1, 0}, false, true, 10, 10, 0.5f, -1.0f},
        {"an attacker at the edge of sight is not near", {3, 4}, true, true, 10, 10, 0.5f, -1.0f},
        {"a healthy non-herbivore under attack", {3, 3}, true, false, 10, 10, 0.5f, 60.0f},
        {"a herbivore at half health", {0, -4}, true, true, 5, 10, 0.0f, 300.0f + 1500.0f / 16.0f},
        {"near death and by chance", {-1, 0}, true, false, 0, 10, 1.0f, 1500.0f + 120.0f},
        {"no maximum health: no health term", {1, 1}, true, false, 3, -1, 0.0f, 0.0f},
        {"a maximum of 0: no health term", {1, 1}, true, true, 0, 0, 0.0f, 300.0f},
    };
    for (const AvoidCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Units of earlier cases stay in the world near the same tile, but they target their own
        // case's unit and so do not count for this one. The attacker is not put into the vision
        // either: nearness comes from map positions and the range view.
        GameEntity& unit = Seer();
        unit.ReplaceMapPosition({10, 10});
        unit.AddRangeView(5);
        unit.IsHerbivorous(c.herbivore);
        unit.AddHealth(c.health);
        // Leaving the component off is a different case from a maximum of 0, and both have to drop
        // the health term.
        if (c.maxHealth >= 0) unit.AddMaxHealth(c.maxHealth);
        GameEntity& attacker = NewUnit();
        // Adding to a short yields an int, and brace initialization refuses to narrow it back
        // without the cast.
        attacker.ReplaceMapPosition({static_cast<std::int16_t>(10 + c.attacker.x),
                                     static_cast<std::int16_t>(10 + c.attacker.y)});
        if (c.attacks) Attack(attacker, unit);
        // This attacker is present in every case, so the two results of -1 also show that being
        // targeted from afar is not enough.
        GameEntity& far = NewUnit();  // attacks from beyond sight: never near
        far.ReplaceMapPosition({30, 30});
        Attack(far, unit);
        random.value = c.random;
        const float weight = Weight(A::EnemyAvoiding, unit);
        // Dividing a health of 0 by a maximum of 0 would yield NaN. The separate check names that
        // failure directly, before the comparison of the weight.
        EXPECT_FALSE(std::isnan(weight));
        EXPECT_FLOAT_EQ(weight, c.weight);
    }
}

TEST_F(ActionsFixture, ZombiesHuntALivingUnitInSightWithFewerThanNineAttackers) {
    GameEntity& zombie = Seer(EObjectType::Zombie);
    EXPECT_EQ(Weight(A::ZombieHunting, zombie), -10.0f);  // nothing in sight
    GameEntity& victim = NewUnit();
    Sees(zombie, victim);
    std::vector<GameEntity*> attackers;
    // The attackers are not put into the zombie's vision; they count because they target the
    // victim. Removing one target brings nine down to eight, which is below the limit and gives
    // 1000 again.
    for (int i = 0; i < 9; ++i) {
        attackers.push_back(&NewUnit(EObjectType::Zombie));
        Attack(*attackers.back(), victim);
    }
    EXPECT_EQ(Weight(A::ZombieHunting, zombie), -10.0f);  // nine already
    attackers.back()->RemoveTarget();
    EXPECT_EQ(Weight(A::ZombieHunting, zombie), 1000.0f);
    victim.IsDead(true);
    EXPECT_EQ(Weight(A::ZombieHunting, zombie), -10.0f);
}

// The first weighing sees only a living unit of the hunter's own type and a dead wolf, so both
// exclusions must hold to give -10. The living sheep then raises the weight to 300 although the
// other two are still in view.
TEST_F(ActionsFixture, UniqueHuntersSpareTheirOwnKindAndTheDead) {
    for (auto [hunt, hunter] : {std::pair{A::CockroachHunting, EObjectType::AncientCockroach},
                                std::pair{A::SlimeHunting, EObjectType::AcidSlime}}) {
        SCOPED_TRACE(terrarch::core::EnumName(hunt));
        GameEntity& self = Seer(hunter);
        Sees(self, NewUnit(hunter));
        GameEntity& dead = NewUnit(EObjectType::Wolf);
        dead.IsDead(true);
        Sees(self, dead);
        EXPECT_EQ(Weight(hunt, self), -10.0f);
        Sees(self, NewUnit(EObjectType::Sheep));
        EXPECT_EQ(Weight(hunt, self), 300.0f);
        // The reference cast throws if the action is not built on the shared hunting base, so this
        // line checks the base as well as the hunter type.
        EXPECT_EQ(dynamic_cast<AUniqueHuntingAction&>(Action(hunt)).HunterType(), hunter);
    }
}

TEST_F(ActionsFixture, SelfDefenceAnswersAnAttackerInSightButNotWhileProtectingInhabitants) {
    GameEntity& unit = Seer();
    GameEntity& other = NewUnit(EObjectType::Wolf);
    Sees(unit, other);
    other.ReplaceTarget(unit.Uid().Value, ETaskType::Walking, ETargetType::GameEntity);
    EXPECT_EQ(Weight(A::SelfDefence, unit), -10.0f);  // near, but no attacker
    // An attack can show in the target's task type or in the separate Task component. Here the
    // target still says ConsumingFood, and only the later ReplaceTask to Attacking turns the wolf
    // into an attacker.
    other.ReplaceTarget(unit.Uid().Value, ETaskType::ConsumingFood, ETargetType::GameEntity);
    EXPECT_EQ(Weight(A::SelfDefence, unit), -10.0f);  // a hunter on its way
    other.ReplaceTask(ETaskType::Attacking);
    EXPECT_EQ(Weight(A::SelfDefence, unit), 400.0f);  // a hunter striking its prey
    // Takes the Task component away again, so that the next weight of 400 comes from the target's
    // own Attacking type.
    other.RemoveTask();
    other.ReplaceTarget(unit.Uid().Value, ETaskType::Walking, ETargetType::GameEntity);
    Attack(other, unit);
    EXPECT_EQ(Weight(A::SelfDefence, unit), 400.0f);

    auto brain = std::make_shared<Impls::Brain>(unit, time);
    TestAction protect(A::ProtectInhabitant, 500.0f);
    // A continuing result keeps the action current after Execute, which the next assertion relies
    // on.
    protect.result = ETaskStatus::Continue;
    brain->AddWork(protect);
    // The weight is read through the unit, so the brain has to be attached to it. The wolf is
    // still attacking, so the running protection alone turns 400 into -10.
    unit.AddBrain(brain);
    brain->Execute();
    ASSERT_TRUE(brain->IsCurrentAction(A::ProtectInhabitant));
    EXPECT_EQ(Weight(A::SelfDefence, unit), -10.0f);
}

TEST_F(ActionsFixture, APredatorIsHuntedWhereTheHunterMayWalkWhileItCanBeAttacked) {
    GameEntity& hunter = Seer(EObjectType::HumanWarrior);
    GameEntity& wolf = NewUnit(EObjectType::Wolf);
    wolf.ReplacePosition({2.5f, -1.5f});  // halves away from zero: tile (3, -2)
    Sees(hunter, wolf);
    // Truncating the position would ask about tile (2, -1), which is not listed, and the weight
    // would stay at -10 even for a predator.
    moves.walkable.insert({3, -2});
    EXPECT_EQ(Weight(A::AttackPredatorInRange, hunter), -10.0f);  // no predator
    wolf.IsPredator(true);
    EXPECT_EQ(Weight(A::AttackPredatorInRange, hunter), 500.0f);
    // Calling back on an empty vector is undefined, so the log is checked first. The type asked
    // about must be the hunter's, since it is the hunter that has to walk there.
    ASSERT_FALSE(moves.asked.empty());
    EXPECT_EQ(moves.asked.back().first, EObjectType::HumanWarrior);
    EXPECT_EQ(moves.asked.back().second, (core::Vector2Short{3, -2}));

    std::vector<GameEntity*> attackers;
    for (int i = 0; i < 3; ++i) {
        attackers.push_back(&NewUnit());
        Attack(*attackers.back(), wolf);
    }
    EXPECT_EQ(Weight(A::AttackPredatorInRange, hunter), -10.0f);  // three attack it already
    // Each refusal is undone before the next is set up, so every -10 has a single cause.
    for (GameEntity* attacker : attackers)
        attacker->RemoveTarget();
    moves.walkable.clear();
    EXPECT_EQ(Weight(A::AttackPredatorInRange, hunter), -10.0f);  // it stands where the hunter may not walk
    moves.walkable.insert({3, -2});
    hunter.AddInSettlement(ecs::core::Uid{7});
    wolf.AddInSettlement(ecs::core::Uid{7});
    EXPECT_EQ(Weight(A::AttackPredatorInRange, hunter), -10.0f);  // a fellow settler (people are predators too)
    wolf.ReplaceInSettlement(ecs::core::Uid{8});
    EXPECT_EQ(Weight(A::AttackPredatorInRange, hunter), 500.0f);  // another settlement's
}

TEST_F(ActionsFixture, SettlementRulesFollowMembership) {
    const ecs::core::Uid mine{7};
    const ecs::core::Uid theirs{8};
    GameEntity& unit = Seer();
    EXPECT_EQ(Weight(A::ProtectInhabitant, unit), -10.0f);
    // The unit's missing membership alone gives 1100; no settlement has been set up at this point.
    EXPECT_EQ(Weight(A::JoinToClosestSettlement, unit), 1100.0f);
    EXPECT_EQ(Weight(A::SettlementEat, unit), -10.0f);

    unit.AddInSettlement(mine);
    EXPECT_EQ(Weight(A::JoinToClosestSettlement, unit), -10.0f);
    GameEntity& neighbour = NewUnit();
    neighbour.AddInSettlement(mine);
    GameEntity& loner = NewUnit(EObjectType::Wolf);
    Sees(unit, neighbour);
    Sees(unit, loner);
    EXPECT_EQ(Weight(A::ProtectInhabitant, unit), -10.0f);  // its own and a unit of no settlement
    // Protection needs a living unit in view that belongs to a different settlement. The neighbour
    // with id 7 and the wolf without an id leave the weight at -10, the stranger with id 8 raises
    // it to 500, and its death takes it back.
    GameEntity& stranger = NewUnit();
    stranger.AddInSettlement(theirs);
    Sees(unit, stranger);
    EXPECT_EQ(Weight(A::ProtectInhabitant, unit), 500.0f);
    stranger.IsDead(true);
    EXPECT_EQ(Weight(A::ProtectInhabitant, unit), -10.0f);
}

TEST_F(ActionsFixture, EnemyBuildingsAreOtherSettlementsAndZombieHousesEverySettlementForALoner) {
    GameEntity& loner = Seer();
    GameEntity& member = Seer();
    member.AddInSettlement(ecs::core::Uid{7});
    // One hut is seen by both units, so the different results depend on the viewer: a unit without
    // a settlement treats settlement 7 as hostile, a member of 7 does not.
    GameEntity& hut = Building(EObjectType::HumanHut);
    hut.AddInSettlement(ecs::core::Uid{7});
    Sees(loner, hut, EVisibleObjectGroup::Buildings);
    Sees(member, hut, EVisibleObjectGroup::Buildings);
    EXPECT_EQ(Weight(A::AttackEnemyBuilding, loner), 400.0f);
    EXPECT_EQ(Weight(A::AttackEnemyBuilding, member), -10.0f);  // its own
    // The zombie house has no settlement set, so its type alone makes it an enemy.
    Sees(member, Building(EObjectType::ZombieHouse), EVisibleObjectGroup::Buildings);
    EXPECT_EQ(Weight(A::AttackEnemyBuilding, member), 400.0f);

    // Asked directly, without a vision: the wolf belongs to settlement 9 and not 7, so only its
    // not being a building can make the answer false.
    Impls::AttackHelpingService attack;
    GameEntity& wolf = NewUnit(EObjectType::Wolf);
    wolf.AddInSettlement(ecs::core::Uid{9});
    EXPECT_FALSE(attack.IsEnemyBuilding(ecs::core::Uid{7}, wolf));  // no building
}

TEST_F(ActionsFixture, RaceAndKindAttacksLookForHumansAndForAnyNonAnimalOfAnotherKind) {
    GameEntity& golem = Seer(EObjectType::GolemAcid);
    GameEntity& hut = Building(EObjectType::HumanHut);
    Sees(golem, hut, EVisibleObjectGroup::Buildings);
    EXPECT_EQ(Weight(A::AttackAnyHumanBuilding, golem), -10.0f);
    // The hut's object type does not suffice; the weight changes only once the Human race is on
    // the entity.
    hut.AddRace(data::ERaceType::Human);
    EXPECT_EQ(Weight(A::AttackAnyHumanBuilding, golem), 400.0f);

    GameEntity& sheep = NewUnit(EObjectType::Sheep);
    sheep.AddUnitType(data::EUnitType::Animal);
    GameEntity& twin = NewUnit(EObjectType::GolemAcid);
    twin.AddUnitType(data::EUnitType::MagicBeast);
    Sees(golem, sheep);
    Sees(golem, twin);
    // The hut of Human race is still in view among the buildings, so -10 also shows that this
    // action looks for units and not for buildings.
    EXPECT_EQ(Weight(A::AttackAnyHumans, golem), -10.0f);
    EXPECT_EQ(Weight(A::AttackAnyoneExceptAnimal, golem), -10.0f);  // an animal and its own kind
    GameEntity& human = NewUnit(EObjectType::Human);
    human.AddUnitType(data::EUnitType::Humanoid);
    human.AddRace(data::ERaceType::Human);
    Sees(golem, human);
    EXPECT_EQ(Weight(A::AttackAnyHumans, golem), 500.0f);
    EXPECT_EQ(Weight(A::AttackAnyoneExceptAnimal, golem), 500.0f);
}

TEST_F(ActionsFixture, SkillsOwnersAndTargetsDecideTheirActions) {
    GameEntity& unit = Seer(EObjectType::Necromancer);
    EXPECT_EQ(Weight(A::UseSkill, unit), -10.0f);  // no skill
    ecs::generated::SkillEntity& skill = contexts.Skill().CreateEntity();
    // The double finds skills by the owner's id, so this entry is what gives the unit a skill.
    skills.skills[static_cast<std::int32_t>(unit.Uid().Value)] = &skill;
    EXPECT_EQ(Weight(A::UseSkill, unit), 600.0f);
    // A skill that carries a cooldown makes the action unavailable, and the weight falls from 600
    // to -10.
    skill.AddCooldown(3.0f);
    EXPECT_EQ(Weight(A::UseSkill, unit), -10.0f);

    EXPECT_EQ(Weight(A::WanderingAroundOwner, unit), -10.0f);
    unit.AddOwner(ecs::core::Uid{3});
    EXPECT_EQ(Weight(A::WanderingAroundOwner, unit), 100.0f);

    for (A protect : {A::ProtectSubordinates, A::ProtectOwnerGroup}) {
        // A new guard per action keeps the target set for one from affecting the other. Having a
        // target is what gives 550, and a target that is already being attacked gives -10.
        GameEntity& guard = Seer();
        EXPECT_EQ(Weight(protect, guard), -10.0f);
        guard.AddTarget(ecs::core::Uid{3}, ETaskType::Walking, ETargetType::GameEntity);
        EXPECT_EQ(Weight(protect, guard), 550.0f);
        guard.ReplaceTarget(ecs::core::Uid{3}, ETaskType::Attacking, ETargetType::GameEntity);
        EXPECT_EQ(Weight(protect, guard), -10.0f);
    }
}

// Hunger counts the food left, so a value equal to the maximum means full and 0 means starving.
struct HungerCase {
    const char* name;
    std::int32_t hunger;     // -1: no Hunger component
    std::int32_t maxHunger;  // -1: no MaxHunger component
    float eating;
};

TEST_F(ActionsFixture, EatingWeighsTheMissingFoodAndNothingForUnitsThatCannotStarve) {
    // Half the food missing gives 1000 / 16 = 62.5, the fourth power of 0.5 times 1000, so eating
    // stays weak until a unit is nearly empty. Without a usable maximum the result is 0 rather
    // than a division by zero.
    const std::vector<HungerCase> cases = {
        {"full", 10, 10, 0.0f},
        {"half fed", 5, 10, 1000.0f / 16.0f},
        {"starving", 0, 10, 1000.0f},
        {"no maximum hunger", 0, -1, 0.0f},
        {"a maximum of 0", 0, 0, 0.0f},
        {"no hunger", -1, 10, 0.0f},
    };
    for (const HungerCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& unit = Seer();
        if (c.hunger >= 0) unit.AddHunger(c.hunger);
        if (c.maxHunger >= 0) unit.AddMaxHunger(c.maxHunger);
        const float eating = Weight(A::Eating, unit);
        EXPECT_FALSE(std::isnan(eating));
        EXPECT_FLOAT_EQ(eating, c.eating);
        // Membership has to come first, as the settlement meal weighs -10 outside one. Inside, it
        // is a tenth heavier than plain eating, 1100 against 1000 for a starving unit, so a
        // settler prefers it.
        unit.AddInSettlement(ecs::core::Uid{7});
        EXPECT_FLOAT_EQ(Weight(A::SettlementEat, unit), c.eating * 1.1f);
    }
}

}  // namespace
}  // namespace terrarch::world::units
