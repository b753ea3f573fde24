// Projectile damage: a ranged strike flies from above its thrower to the target's tile and hurts the first
// object there outside the thrower's settlement, with what the thrower had at the throw; a fire ball sets it
// burning once; a lava ball turns the tiles around its landing into lava.
#include <gtest/gtest.h>

#include "game/data/variables.hpp"
#include "game/world/units/combat/apply_damage_service.hpp"
#include "game/world/units/combat/projectile_damage.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

class Projectiles : public UnitsFixture, public ::testing::Test {
  protected:
    /// A ranged strike of `type` from `thrower` at `target`.
    void Throw(GameEntity& thrower, GameEntity& target, data::EProjectileType type) {
        data::CombatLevelSettings row;
        row.type = data::EAttackType::Range;
        row.attackOffset = 0.75f;
        row.projectileType = type;
        row.projectileSpeed = 6;
        EXPECT_FALSE(Get<IApplyDamageService>().Apply(UnitDamage(thrower, target, row)));  // nothing yet
    }
    /// A settlement entity's uid.
    Uid Settlement() { return Get<ecs::core::ISettlementUtils>().Create().Uid().Value; }
};

TEST_F(Projectiles, AnArrowFliesToTheTargetsTileAndHurtsTheFirstObjectOutsideTheThrowersSettlement) {
    const Uid ours = Settlement();
    GameEntity& archer = Unit({1, 1}, 10, 10, 4);
    archer.AddInSettlement(ours);
    GameEntity& friendly = Unit({3, 4}, 10, 10);
    friendly.AddInSettlement(ours);
    GameEntity& enemy = Unit({3, 4}, 10, 10);
    enemy.AddInSettlement(Settlement());
    enemy.ReplacePosition({2.5f, 3.5f});  // rounds away from zero to the tile (3, 4)

    Throw(archer, enemy, data::EProjectileType::Arrow);
    ASSERT_EQ(viewer.flights.size(), 1u);
    EXPECT_EQ(viewer.flights[0].type, data::EProjectileType::Arrow);
    EXPECT_EQ(viewer.flights[0].from, (core::Vector2{1.0f, 1.75f}));
    EXPECT_EQ(viewer.flights[0].to, (core::Vector2{2.5f, 3.5f}));
    EXPECT_EQ(viewer.flights[0].speed, 6.0f);
    EXPECT_EQ(enemy.Health().Value, 10);  // not before it lands

    viewer.Land(0);
    EXPECT_EQ(friendly.Health().Value, 10);
    EXPECT_FALSE(friendly.IsDamaged());
    EXPECT_EQ(enemy.Health().Value, 6);
    EXPECT_FALSE(archer.HasKills());  // a projectile counts no kill
}

TEST_F(Projectiles, AThrowerOutsideASettlementHitsWhateverStandsFirstAndAnEmptyTileLosesTheHit) {
    GameEntity& thrower = Unit({1, 1}, 10, 10, 3);
    GameEntity& first = Unit({5, 5}, 10, 10);
    first.AddInSettlement(Settlement());
    GameEntity& second = Unit({5, 5}, 10, 10);
    GameEntity& target = Unit({6, 6}, 10, 10);
    Throw(thrower, first, data::EProjectileType::SnowBall);
    Throw(thrower, target, data::EProjectileType::AcidBall);
    Get<map::IMapGrid>().Remove({6, 6}, &target);  // gone from the tile before the landing
    viewer.Land(0);
    viewer.Land(1);
    EXPECT_EQ(first.Health().Value, 7);
    EXPECT_EQ(second.Health().Value, 10);
    EXPECT_EQ(target.Health().Value, 10);
}

TEST_F(Projectiles, TheHitDealsTheDamageTheThrowerHadAtTheThrow) {
    GameEntity& thrower = Unit({1, 1}, 10, 10, 5);
    GameEntity& target = Unit({4, 4}, 20, 20);
    Throw(thrower, target, data::EProjectileType::NecroBall);
    thrower.ReplaceDamage(8);  // upgraded meanwhile
    viewer.Land(0);
    EXPECT_EQ(target.Health().Value, 15);
}

TEST_F(Projectiles, AFireBallSetsItsTargetBurningOnlyOnce) {
    GameEntity& wizard = Unit({1, 1}, 10, 10, 2);
    GameEntity& target = Unit({4, 4}, 20, 20);
    Throw(wizard, target, data::EProjectileType::FireBall);
    viewer.Land(0);
    EXPECT_EQ(target.Health().Value, 18);
    ASSERT_EQ(Effects(target, data::EEffectType::Burning).size(), 1u);
    Frame();  // the burning passes the filter: now present

    Throw(wizard, target, data::EProjectileType::FireBall);
    viewer.Land(1);
    EXPECT_EQ(target.Health().Value, 16);
    EXPECT_EQ(Effects(target, data::EEffectType::Burning).size(), 1u);
}

TEST_F(Projectiles, ALavaBallOnTheCornerTurnsOnlyTheTilesOnTheMapIntoLava) {
    core::Completable landing;
    Get<IProjectileDamageApplyService>().Apply(LavaProjectileDamage(landing, {0, 0}));
    EXPECT_TRUE(Commands().empty());
    landing.Invoke();
    const std::vector<ecs::core::ChangeTile> changes = Commands();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].TilePosition, (core::Vector2Short{0, 1}));  // in the order of the shape
    EXPECT_EQ(changes[1].TilePosition, (core::Vector2Short{1, 0}));
    EXPECT_EQ(changes[2].TilePosition, (core::Vector2Short{0, 0}));
    for (const ecs::core::ChangeTile& change : changes) {
        EXPECT_EQ(change.NewTile, data::ETileType::YellowLava);
        EXPECT_EQ(change.ReasonType, ecs::core::EReasonType::World);
        EXPECT_FALSE(change.ToolType.has_value());
    }
    EXPECT_EQ(Tile(1, 1).TileType(), data::ETileType::Plain);
}

TEST_F(Projectiles, EachProjectileTypeNamesTheStrategyOfItsName) {
    GameEntity& thrower = Unit({1, 1});
    core::Completable arrival;
    const std::pair<data::EProjectileType, EProjectileDamageStrategy> names[] = {
        {data::EProjectileType::Arrow, EProjectileDamageStrategy::Arrow},
        {data::EProjectileType::NecroBall, EProjectileDamageStrategy::NecroBall},
        {data::EProjectileType::AcidBall, EProjectileDamageStrategy::AcidBall},
        {data::EProjectileType::SnowBall, EProjectileDamageStrategy::SnowBall},
        {data::EProjectileType::LavaBall, EProjectileDamageStrategy::LavaBall},
        {data::EProjectileType::WaterBall, EProjectileDamageStrategy::WaterBall},
        {data::EProjectileType::FireBall, EProjectileDamageStrategy::FireBall}};
    for (const auto& name : names)
        EXPECT_EQ(ProjectileDamage(thrower, name.first, arrival, {0, 0}).Strategy(), name.second);
}

/// A record that claims the strategy of another kind.
class MislabelledDamage final : public IProjectileDamage {
  public:
    EProjectileDamageStrategy Strategy() const override { return EProjectileDamageStrategy::Lava; }
};

TEST_F(Projectiles, ARecordOfAnotherKindIsAnInvalidCast) {
    EXPECT_THROW(Get<IProjectileDamageApplyService>().Apply(MislabelledDamage()), data::InvalidCastError);
}

}  // namespace
}  // namespace terrarch::world::units::test
