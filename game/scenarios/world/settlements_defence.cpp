// Fighting between settlements and intruders: a human pulls down another settlement's barrack, towers and
// warriors hurt a zombie beside them, a warrior pulls down a settlement's main hut.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "game/data/building_parameters.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/settlements_building.hpp"
#include "game/world/units/ai/tree_actions.hpp"

namespace terrarch::scenarios::settlements {

using namespace harness;
using data::EObjectType;
using data::EToolCategory;
using data::EToolType;
using TestUtils::GameEntity;

namespace {

// Stages fights on a small plain and judges each by its outcome: a building type must vanish, or a
// zombie must drop below its maximum health, before a timeout. The free helpers put both sides on
// the map and wait for those outcomes, and the test classes combine them. Each scenario clears the
// saved world and starts the game before it places anything, because the helpers act on the
// running world. The type check here tests for the component before reading it, so a filter can be
// handed entities that have no object type.
bool IsOf(GameEntity& entity, EObjectType type) {
    return entity.HasObjectType() && entity.ObjectType().Value == type;
}

/// Waits (5 s) until exactly one entity of the type has the level.
Routine HasOneAtLevel(EObjectType type, std::int32_t level) {
    // An entity without a level counts as no match, so a missing component is not read. The named
    // function object lives in the routine's frame and so lasts as long as the wait below.
    const std::function<bool(GameEntity&)> atLevel = [level](GameEntity& entity) {
        return entity.HasLevel() && entity.Level().Index == level;
    };
    Routine found = TestUtils::HasGameEntityType(type, atLevel, 1, 5);
    co_yield std::move(found);
}

/// The building at the map centre, leading a settlement of its own.
void PlaceDefendedBuilding(EObjectType type, std::int32_t level) {
    // A null result means that the building did not fit; throwing at once names the cause, where a
    // later wait would only run out of time.
    GameEntity* building = TestUtils::PlaceBuilding(type, TestUtils::MapCenter(), level);
    if (!building) throw std::runtime_error(fmt::format("[Settlements] a {} does not fit at the centre", int(type)));
    // The settlement is made from the building, and its uid is then written into the building, so
    // each side of the link knows the other.
    const ecs::core::Uid settlement = TestUtils::CreateSettlement(*building).Uid().Value;
    building->ReplaceInSettlement(settlement);
}

/// Waits until no entity of the type is left anywhere.
Routine HumanDestroyEnemyBuilding(EObjectType type, float timeout) {
    // A count of 0 also holds on a map where the building was never placed, so callers first wait
    // with HasOneAtLevel. The count covers the type on the whole map, whatever the level or the
    // settlement.
    Routine gone = TestUtils::AssertEntityMatch<GameEntity>("Human destroy enemy building")
                       .SetEntityFilter([type](GameEntity& entity) { return IsOf(entity, type); })
                       .SetCountCondition([](int count) { return count == 0; })
                       .SetTimeout(timeout)
                       .Build();
    co_yield std::move(gone);
}

/// A zombie on (4, 7) that stands still until the scenario ends.
Routine CreateStoppedZombie() {
    // The tab comes before the tool, and the brain is stopped last, once there is a zombie to
    // stop. A zombie free to walk could leave the place where the defenders are expected to reach
    // it.
    co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
    co_yield TestUtils::ClickOnToolView(EToolType::Zombie);
    co_yield TestUtils::UseTool(core::Vector2Short{4, 7});
    co_yield TestUtils::SetBrainStopped(EObjectType::Zombie, true);
}

/// Waits (15 s) until exactly one zombie is below its maximum health.
Routine ZombieDamaged() {
    Routine damaged = TestUtils::AssertEntityMatch<GameEntity>("Zombie damaged")
                          .SetEntityFilter([](GameEntity& entity) { return IsOf(entity, EObjectType::Zombie); })
                          .SetEntityMatch([](GameEntity& entity) {
                              // Both components are tested before they are read. Any loss is
                              // enough: at a maximum of 10, a health of 9 matches and a health of
                              // 10 does not.
                              return entity.HasHealth() && entity.HasMaxHealth() &&
                                     entity.Health().Value < entity.MaxHealth().Value;
                          })
                          .SetCount(1)
                          .SetTimeout(15)
                          .Build();
    co_yield std::move(damaged);
}

// The common ground of the fights. Subclasses that substitute more resources call this class's
// SubstituteResources first and add their own afterwards.
class ASettlementFightTest : public harness::AGameTest {
  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, data::ETileType::Plain);
    }

    // Ends only when the building is seen in the world at its level, so the next step can count on
    // an opponent being there.
    Routine CreateBuilding(EObjectType type, std::int32_t level) {
        PlaceDefendedBuilding(type, level);
        co_yield HasOneAtLevel(type, level);
    }
};

// A single human with a settlement of its own gets the attack as its preferred work and has to
// bring down a barrack that belongs to another settlement.
class AttackEnemyBuildingTest final : public ASettlementFightTest {
  public:
    Routine Attack_Enemy_Building_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        // The first level listed for the barrack is read from the database, and the same number
        // serves to place the barrack and later to find it.
        const std::int32_t level =
            TestUtils::Get<data::IBuildingParametersDatabase>().Get(EObjectType::HumanBarrack).levels.front().level;
        PlaceDefendedBuilding(EObjectType::HumanBarrack, level);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        co_yield TestUtils::UseTool(core::Vector2Short{3, 2});
        std::vector<GameEntity*> humans;
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, humans);
        GameEntity& human = *humans.front();
        // Puts the human and the barrack into different settlements, which is what makes the
        // barrack an enemy's building for the attack.
        human.ReplaceInSettlement(TestUtils::CreateSettlement(human).Uid().Value);
        // Kept in a member and not in a local, so that the decorator does not end with this
        // routine's frame while the brain still refers to it.
        _attack = AddPreferredWork(human, data::EActionType::AttackEnemyBuilding);
        co_yield HasOneAtLevel(EObjectType::HumanBarrack, level);
        // The faster clock covers only the demolition; it is set back to 1 before the closing
        // pause.
        SetTimeScale(10);
        co_yield HumanDestroyEnemyBuilding(EObjectType::HumanBarrack, 30);
        SetTimeScale(1);
        co_yield WaitForSeconds{0.5f};
    }

  protected:
    void SubstituteResources() override {
        ASettlementFightTest::SubstituteResources();
        // No plan is handed to this bot in the scenario, so the settlements plan no work that
        // would compete with the attack.
        _planningSettlementBotProcessor = Mock::SettlementBot::Produce();
    }

  private:
    std::shared_ptr<Mock::SettlementBot::PlanningSettlementBotProcessor> _planningSettlementBotProcessor;
    std::unique_ptr<world::units::ActionDecorator> _attack;
};

// Repeats one fight for each level listed for the archer tower, with a new world for each.
class ArcherTowerDefenceSettlementTest final : public ASettlementFightTest {
  public:
    Routine ArcherTower_Defence_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        // The list is copied, so the loop does not hold a reference into the database while the
        // game is started again inside it.
        const auto levels = TestUtils::Get<data::IBuildingParametersDatabase>().Get(EObjectType::HumanArcherTower).levels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            co_yield CreateBuilding(EObjectType::HumanArcherTower, levels[i].level);
            co_yield CreateStoppedZombie();
            co_yield ZombieDamaged();
            co_yield WaitForSeconds{0.5f};
            // Leaves before a restart that no fight would use. With three levels the fights run at
            // i = 0, 1 and 2, and the restarts follow only 0 and 1.
            if (i + 1 == levels.size()) break;
            // The old tower would still occupy the centre, and a zombie already hurt would satisfy
            // the next ZombieDamaged without a shot from the new tower.
            TestUtils::ClearPersistence();
            co_yield TestUtils::RunGame();
        }
    }

  protected:
    void SubstituteResources() override {
        ASettlementFightTest::SubstituteResources();
        Mock::TechnologyState::Apply();
    }
};

// The warrior gets no preferred work here: it has to turn on the zombie at (4, 7) through its own
// behaviour.
class WarriorProtectSettlementTest final : public ASettlementFightTest {
  public:
    Routine Warrior_Protect_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        const core::Vector2Short center = TestUtils::MapCenter();
        // The casts are written out because a brace list does not accept an integer variable where
        // a float is expected.
        TestUtils::SpawnUnit(EObjectType::HumanHeavyWarrior, {float(center.x), float(center.y)}, 0);
        co_yield HasOneAtLevel(EObjectType::HumanHeavyWarrior, 0);
        co_yield CreateStoppedZombie();
        co_yield ZombieDamaged();
        co_yield WaitForSeconds{0.5f};
    }

  protected:
    void SubstituteResources() override {
        ASettlementFightTest::SubstituteResources();
        Mock::TechnologyState::Apply();
    }
};

class WarriorAttackEnemySettlementTest final : public ASettlementFightTest {
  public:
    // The parameter of one case; ToString turns {4, 10} into "(4, 10)".
    struct Position {
        core::Vector2Short Value;
        std::string ToString() const { return fmt::format("({}, {})", Value.x, Value.y); }
    };
    // One start in each quarter of the 16 × 16 map, so the warrior approaches the hut from four
    // sides.
    static std::vector<Position> Source() { return {{{4, 4}}, {{4, 10}}, {{10, 4}}, {{10, 10}}}; }

    Routine Warrior_Attack_Success(Position position) {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        TestUtils::SpawnUnit(EObjectType::HumanHeavyWarrior, {float(position.Value.x), float(position.Value.y)}, 0);
        co_yield HasOneAtLevel(EObjectType::HumanHeavyWarrior, 0);
        // The warrior is already confirmed on the map when the hut appears. This step also waits
        // for the hut, so the later count of 0 can only mean that it is gone.
        co_yield CreateBuilding(EObjectType::HumanMainHut, 0);
        SetTimeScale(5);
        // The warrior is not given the attack as preferred work, unlike the human at the barrack,
        // and the limit is 600 where that fight has 30.
        co_yield HumanDestroyEnemyBuilding(EObjectType::HumanMainHut, 600);
        co_yield WaitForSeconds{0.5f};
    }

  protected:
    void SubstituteResources() override {
        ASettlementFightTest::SubstituteResources();
        Mock::TechnologyState::Apply();
    }
};

}  // namespace

TERRARCH_SCENARIO("settlements", AttackEnemyBuildingTest, Attack_Enemy_Building_Success, 0);
TERRARCH_SCENARIO("settlements", ArcherTowerDefenceSettlementTest, ArcherTower_Defence_Success, 0);
TERRARCH_SCENARIO("settlements", WarriorProtectSettlementTest, Warrior_Protect_Success, 0);
TERRARCH_SCENARIO_CASES("settlements", WarriorAttackEnemySettlementTest, Warrior_Attack_Success, 0, Source);

}  // namespace terrarch::scenarios::settlements
