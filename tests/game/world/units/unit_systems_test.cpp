// The unit systems: new units announced (not loaded ones), animals up to their world limit on tiles of
// their move type, acid slimes on acid, acid damage, regeneration of the fed, death at no health in the
// Low group and a dead necromancer's followers in the next frame, the brains and hunger of the dead, and
// the animation of moving units.
#include <gtest/gtest.h>

#include "game/core/constant_names.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/life/unit_life_systems.hpp"
#include "game/world/units/life/unit_spawn_systems.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/units/unit_life_fixture.hpp"

namespace terrarch::world::units::test {
namespace {

using data::EEffectType;
using data::EObjectType;
using data::ETileType;

/// The systems in a frame's order: the Normal group's, then the Low group's death at no health.
void BindFrameSystems(engine::di::Container& c) {
    ecs::core::BindSystem<UnitSpawnSystem>(c);
    ecs::core::BindSystem<OnUnitSpawnSystem>(c);
    ecs::core::BindSystem<DeathChiefSystem>(c);
    ecs::core::BindSystem<RemoveHungerEffectFromDeadSystem>(c);
    ecs::core::BindSystem<DisableAiFromDeadSystem>(c);
    ecs::core::BindSystem<UpdateMovingAnimationSystem>(c);
    ecs::core::BindSystem<LowUnitHealthSystem>(c);
}

struct UnitSystemsTest : UnitLifeFixture, ::testing::Test {
    UnitSystemsTest() : UnitLifeFixture(&BindFrameSystems) {}
    std::vector<EffectEntity*> Live(const GameEntity& owner, EEffectType type) {
        std::vector<EffectEntity*> live;
        for (EffectEntity* e : Effects(owner, type))
            if (!e->IsDestroyed()) live.push_back(e);
        return live;
    }
};

TEST_F(UnitSystemsTest, ASpawnedUnitAppearsWithItsSpawnEffectsAndALoadedOneWithNeither) {
    Get<IUnitService>().Spawn(EObjectType::GolemLava, {2, 2}, 0);
    Frame();
    ASSERT_EQ(UnitsOf(EObjectType::GolemLava).size(), 1u);
    GameEntity& golem = *UnitsOf(EObjectType::GolemLava)[0];
    EXPECT_EQ(golem.CurrentAnimation().Value, core::AnimationKeys::APPEAR);  // the same frame
    EXPECT_EQ(Live(golem, EEffectType::LavaImmune).size(), 1u);
    EXPECT_EQ(Live(golem, EEffectType::FireImmune).size(), 1u);

    GameEntity& loaded = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::GolemLava, {3, 3}, 0);
    loaded.IsLoaded(true);  // restored from a save in the same frame
    Frame();
    EXPECT_FALSE(loaded.HasCurrentAnimation());
    EXPECT_TRUE(Get<ecs::core::IEffectUtils>().GetEntitiesWithOwner(UidOf(loaded)).Empty());
}

TEST_F(UnitSystemsTest, HealthZeroIsDeathInTheSameFramesLowGroupAndTheNecromancersFollowersDieInTheNext) {
    GameEntity& chief = Unit({1, 1}, 10, 10, 1, EObjectType::Necromancer);
    GameEntity& skeleton = Unit({2, 1}, 10, 10, 1, EObjectType::Skeleton);
    skeleton.AddOwner(UidOf(chief));
    GameEntity& bystander = Unit({3, 1}, 10, 10, 1, EObjectType::Skeleton);
    Frame();

    Get<IDamageService>().Damage(&chief, 10);
    Frame();
    EXPECT_TRUE(chief.IsDead());
    EXPECT_FALSE(skeleton.IsDead());  // the chief system ran before the Low group
    EXPECT_EQ(destroying.destroyed, (std::vector<GameEntity*>{&chief}));

    Frame();
    EXPECT_TRUE(skeleton.IsDead());
    EXPECT_FALSE(bystander.IsDead());
    EXPECT_EQ(destroying.destroyed, (std::vector<GameEntity*>{&chief, &skeleton}));

    GameEntity& hurt = Unit({4, 1}, 10, 10, 1, EObjectType::Wolf);
    Get<IDamageService>().Damage(&hurt, 9);
    Frame();
    EXPECT_FALSE(hurt.IsDead());  // 1 health is life
}

/// Counts its stops.
class StoppableBrain final : public IBrain {
  public:
    IWork& AddWork(IAction&) override { throw std::logic_error("not used"); }
    void RemoveWork(data::EActionType) override {}
    void SetStop(bool isStopped) override { stopped = isStopped; }
    std::vector<const IWork*> Works() const override { return {}; }
    const ActionTypeSet& FailedActions() const override { return failed; }
    std::string WorkName() const override { return "None"; }
    bool IsStopped() const override { return stopped; }
    bool IsCurrentAction(data::EActionType) const override { return false; }
    void Execute() override {}
    void RemoveAllWorks() override {}
    bool stopped = false;
    ActionTypeSet failed;
};

TEST_F(UnitSystemsTest, TheDeadStopThinkingAndStarving) {
    GameEntity& wolf = Unit({1, 1}, 10, 10, 1, EObjectType::Wolf);
    auto brain = std::make_shared<StoppableBrain>();
    wolf.AddBrain(brain);
    Get<IEffectService>().AddEffect(UidOf(wolf), EEffectType::Hunger);
    Frame();
    ASSERT_TRUE(Get<IEffectService>().HasEffect(UidOf(wolf), EEffectType::Hunger));
    wolf.IsDead(true);
    Frame();
    EXPECT_TRUE(brain->stopped);
    EXPECT_FALSE(Get<IEffectService>().HasEffect(UidOf(wolf), EEffectType::Hunger));
}

TEST_F(UnitSystemsTest, MovingUnitsFollowTheirTaskButNotTheDead) {
    GameEntity& walker = Unit({1, 1}, 10, 10, 1, EObjectType::Wolf);
    walker.AddTask(ETaskType::Walking);
    walker.AddPath(core::Vector2Short{1, 1}, core::Vector2Short{3, 1}, nullptr);
    GameEntity& still = Unit({2, 2}, 10, 10, 1, EObjectType::Wolf);
    still.AddTask(ETaskType::Walking);  // no path
    GameEntity& corpse = Unit({3, 3}, 10, 10, 1, EObjectType::Wolf);
    corpse.AddTask(ETaskType::Walking);
    corpse.AddPath(core::Vector2Short{3, 3}, core::Vector2Short{4, 3}, nullptr);
    corpse.IsDead(true);
    Frame();
    EXPECT_EQ(walker.CurrentAnimation().Value, "Moving");
    EXPECT_EQ(still.CurrentAnimation().Value, core::AnimationKeys::APPEAR);
    EXPECT_EQ(corpse.CurrentAnimation().Value, core::AnimationKeys::APPEAR);
}

/// The animal rows of a test.
class AnimalRows final : public data::IAnimalsSpawnDatabase {
  public:
    explicit AnimalRows(std::vector<data::AnimalSpawnSettingsVo> rows) : rows_(std::move(rows)) {}
    const std::vector<data::AnimalSpawnSettingsVo>& AnimalSpawnSettings() const override { return rows_; }

  private:
    std::vector<data::AnimalSpawnSettingsVo> rows_;
};

struct SpawnSystemsTest : UnitLifeFixture, ::testing::Test {
    /// One interval of a 1 s system.
    void Second(ecs::core::IntervalExecuteSystem& system) {
        time.delta = 1.0f;
        system.Update();
        Get<IUnitService>().ExecuteRequests();
    }
    AnimalSpawnSystem Animals(const AnimalRows& rows) {
        return {time, random, Holder(), Get<IUnitService>(), Get<ecs::core::IGameUtils>(), rows,
                Get<IAllowForMovingService>()};
    }
};

TEST_F(SpawnSystemsTest, AnAnimalSpawnsEveryIntervalUntilTheWorldHoldsItsLimit) {
    const AnimalRows rows({{EObjectType::Chicken, 3, 1, 1, data::EMoveType::Land}});
    AnimalSpawnSystem system = Animals(rows);
    system.Initialize();
    for (int s = 1; s <= 5; ++s)
        Second(system);
    ASSERT_EQ(UnitsOf(EObjectType::Chicken).size(), 3u);  // no fourth
    const std::size_t bounds = random.bounds.size();
    Second(system);
    EXPECT_EQ(random.bounds.size() - bounds, 1u);  // the new interval's draw only: no tile was tried
    UnitsOf(EObjectType::Chicken)[1]->IsDead(true);
    Second(system);
    EXPECT_EQ(UnitsOf(EObjectType::Chicken).size(), 3u);  // one again in the dead one's place
}

TEST_F(SpawnSystemsTest, AnAttemptEveryFewSecondsTriesTenTilesOfTheMapButItsLastRowAndColumn) {
    // a fish on a world of plain: every attempt misses
    const AnimalRows rows({{EObjectType::Fish, 5, 3, 3, data::EMoveType::Nautical}});
    AnimalSpawnSystem system = Animals(rows);
    system.Initialize();
    random.bounds.clear();
    Second(system);
    Second(system);
    EXPECT_TRUE(random.bounds.empty());  // counting towards the third second
    Second(system);
    // ten tiles of two draws each over [0, 7), then the next attempt's time
    std::vector<std::int32_t> expected(20, Side - 1);
    expected.push_back(0);  // Range(3, 3)
    EXPECT_EQ(random.bounds, expected);
    EXPECT_TRUE(UnitsOf(EObjectType::Fish).empty());

    SetTile({0, 0}, ETileType::ShallowWater);  // the scripted draws all land on (0, 0)
    Second(system);
    Second(system);
    Second(system);
    EXPECT_EQ(UnitsOf(EObjectType::Fish).size(), 1u);
}

TEST_F(SpawnSystemsTest, AnAnimalOfAMoveTypeNoTileIsThePlaceKindOfSpawnsWhereItMayStand) {
    EXPECT_FALSE(AnimalSpawnSystem::IsPlaceKind(data::EMoveType::Amphibious));
    EXPECT_FALSE(AnimalSpawnSystem::IsPlaceKind(data::EMoveType::IceLand));
    EXPECT_TRUE(AnimalSpawnSystem::IsPlaceKind(data::EMoveType::SnowWalk));
    // a crab is amphibious: the plain world (0, 0) of the scripted draws suits it as it suits no fish
    const AnimalRows rows({{EObjectType::Crab, 2, 1, 1, data::EMoveType::Amphibious}});
    ASSERT_TRUE(Get<IAllowForMovingService>().CanMove(data::EMoveType::Amphibious, core::Vector2Short{0, 0}));
    AnimalSpawnSystem system = Animals(rows);
    system.Initialize();
    Second(system);
    EXPECT_EQ(UnitsOf(EObjectType::Crab).size(), 1u);
    // where it may not stand (lava), nothing
    SetTile({0, 0}, ETileType::YellowLava);
    ASSERT_FALSE(Get<IAllowForMovingService>().CanMove(data::EMoveType::Amphibious, core::Vector2Short{0, 0}));
    Second(system);
    EXPECT_EQ(UnitsOf(EObjectType::Crab).size(), 1u);
}

/// An 8 by 8 world: 6.4 slime tries every interval.
class SmallWorld final : public data::IMapSettings {
  public:
    const data::MapSetting& MapSetting() const override { return setting_; }

  private:
    data::MapSetting setting_{8, 8};
};

TEST_F(SpawnSystemsTest, SlimesSpawnOnAcidUpToFifteen) {
    SmallWorld world;
    AcidSlimeSpawnSystem system(time, random, Holder(), Get<IUnitService>(), Get<ecs::core::IGameUtils>(), world);
    system.Initialize();
    time.delta = 2.0f;
    system.Update();
    Get<IUnitService>().ExecuteRequests();
    EXPECT_TRUE(UnitsOf(EObjectType::AcidSlime).empty());  // no acid anywhere
    EXPECT_EQ(random.bounds.size(), 12u);                  // six tries of two draws

    SetTile({0, 0}, ETileType::Acid);
    random.bounds.clear();
    system.Update();  // 0.4 left + 6.4: six tries, all on acid
    Get<IUnitService>().ExecuteRequests();
    ASSERT_EQ(UnitsOf(EObjectType::AcidSlime).size(), 6u);
    EXPECT_EQ(UnitsOf(EObjectType::AcidSlime)[0]->Level().Index, 2);
    system.Update();  // 0.8 + 6.4: seven tries
    Get<IUnitService>().ExecuteRequests();
    EXPECT_EQ(UnitsOf(EObjectType::AcidSlime).size(), 13u);
    system.Update();  // capped at 15 - 13: two tries
    Get<IUnitService>().ExecuteRequests();
    EXPECT_EQ(UnitsOf(EObjectType::AcidSlime).size(), 15u);
    random.bounds.clear();
    system.Update();
    Get<IUnitService>().ExecuteRequests();
    EXPECT_EQ(UnitsOf(EObjectType::AcidSlime).size(), 15u);
    EXPECT_TRUE(random.bounds.empty());
}

TEST_F(SpawnSystemsTest, AcidHurtsTwoASecondUnlessImmune) {
    SetTile({1, 1}, ETileType::Acid);
    SetTile({2, 1}, ETileType::Acid);
    GameEntity& wolf = Unit({1, 1}, 10, 10, 1, EObjectType::Wolf);
    GameEntity& slime = Unit({2, 1}, 10, 10, 1, EObjectType::AcidSlime);
    GameEntity& dry = Unit({3, 1}, 10, 10, 1, EObjectType::Wolf);
    Get<IEffectService>().AddEffect(UidOf(slime), EEffectType::AcidImmune);
    Frame();
    AcidDamageSystem system(time, Get<ecs::core::IGameUtils>(), Holder(), Get<IEffectService>(), Get<IDamageService>());
    system.Initialize();
    time.delta = 0.5f;
    system.Update();
    EXPECT_EQ(wolf.Health().Value, 10);  // half a second
    system.Update();
    EXPECT_EQ(wolf.Health().Value, 8);
    time.delta = 2.0f;
    system.Update();
    EXPECT_EQ(wolf.Health().Value, 4);
    EXPECT_EQ(slime.Health().Value, 10);
    EXPECT_EQ(dry.Health().Value, 10);
}

TEST_F(SpawnSystemsTest, TheFedRegenerateFromSeventyPercentOfTheirHunger) {
    FedRegenerationSystem system(time, Get<ecs::core::IGameUtils>(), cooldowns, Get<IHealthService>());
    system.Initialize();
    const auto unit = [this](std::int32_t hunger, std::int32_t maxHunger, std::int32_t health) -> GameEntity& {
        GameEntity& u = Unit({1, 1}, health, 10, 1, EObjectType::Wolf);
        u.AddHunger(hunger);
        u.AddMaxHunger(maxHunger);
        return u;
    };
    GameEntity& fed = unit(70, 100, 5);
    GameEntity& hungry = unit(69, 100, 5);
    GameEntity& odd = unit(7, 10, 5);  // exactly 70 % in another scale
    GameEntity& healthy = unit(100, 100, 10);
    GameEntity& hurt = unit(100, 100, 5);
    cooldowns.running.insert({static_cast<std::int32_t>(UidOf(hurt)), ECooldownType::Regeneration});
    GameEntity& noMaximum = Unit({1, 1}, 5, 10, 1, EObjectType::Wolf);
    noMaximum.AddHunger(10);
    GameEntity& zeroMaximum = unit(0, 0, 5);

    time.delta = 3.0f;
    system.Update();
    EXPECT_EQ(fed.Health().Value, 6);
    EXPECT_EQ(hungry.Health().Value, 5);
    EXPECT_EQ(odd.Health().Value, 6);
    EXPECT_EQ(healthy.Health().Value, 10);
    EXPECT_EQ(hurt.Health().Value, 5);  // damaged lately
    EXPECT_EQ(noMaximum.Health().Value, 5);
    EXPECT_EQ(zeroMaximum.Health().Value, 5);
    time.delta = 2.9f;
    system.Update();
    EXPECT_EQ(fed.Health().Value, 6);  // not yet the next interval
}

}  // namespace
}  // namespace terrarch::world::units::test
