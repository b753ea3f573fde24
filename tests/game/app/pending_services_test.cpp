// The game scene's stand-ins for services still to come: cooldowns kept in memory, projectiles that are
// not drawn but still arrive when their flight would end, and particles played only by the strategies bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/pending_services.hpp"
#include "game/data/particles.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::app {
namespace {

using world::settlements::ECooldownType;

TEST(PendingServices, CooldownsRunUntilTheirEndAndAreKeptPerEntityAndType) {
    ecs::core::test::ManualTime time;
    PendingCooldownService cooldowns(time);
    const ecs::core::Uid a(1);
    const ecs::core::Uid b(2);
    EXPECT_TRUE(cooldowns.AddCooldown(a, ECooldownType::Regeneration, 5.0f));
    EXPECT_FALSE(cooldowns.AddCooldown(a, ECooldownType::Regeneration, 9.0f));  // running: unchanged
    EXPECT_TRUE(cooldowns.AddCooldown(a, ECooldownType::Attack, 1.0f));
    EXPECT_FALSE(cooldowns.HasCooldown(b, ECooldownType::Regeneration));
    EXPECT_EQ(cooldowns.TryGetExceedTime(a, ECooldownType::Regeneration), 5.0f);

    time.time = 5.0f;  // ended
    EXPECT_FALSE(cooldowns.HasCooldown(a, ECooldownType::Regeneration));
    EXPECT_FALSE(cooldowns.TryGetExceedTime(a, ECooldownType::Regeneration).has_value());
    EXPECT_TRUE(cooldowns.AddCooldown(a, ECooldownType::Regeneration, 2.0f));
    cooldowns.ReplaceCooldown(a, ECooldownType::Regeneration, 10.0f);
    EXPECT_EQ(cooldowns.TryGetExceedTime(a, ECooldownType::Regeneration), 15.0f);

    cooldowns.ClearEntityCooldowns(a);
    EXPECT_FALSE(cooldowns.HasCooldown(a, ECooldownType::Regeneration));
}

TEST(PendingServices, AProjectileArrivesWhenItsFlightWouldEnd) {
    ecs::core::test::ManualTime time;
    PendingProjectileViewerService viewer(time);
    std::vector<int> arrived;
    viewer.Play(data::EProjectileType::Arrow, {0, 0}, {3, 4}, 5.0f).Subscribe([&arrived] { arrived.push_back(1); });
    viewer.Play(data::EProjectileType::FireBall, {0, 0}, {0, 1}, 2.0f).Subscribe([&arrived] { arrived.push_back(2); });
    viewer.Tick();
    EXPECT_TRUE(arrived.empty());
    time.time = 0.5f;  // the fire ball's half tile at 2 a second
    viewer.Tick();
    EXPECT_EQ(arrived, (std::vector<int>{2}));
    time.time = 1.0f;  // the arrow's five tiles at 5 a second
    viewer.Tick();
    EXPECT_EQ(arrived, (std::vector<int>{2, 1}));
    EXPECT_EQ(viewer.FlightCount(), 0u);
}

/// Notes "Play <type> (x, y)" and "Stop <type> (x, y)".
class NotingStrategy final : public world::tools::IUseParticleStrategy {
  public:
    NotingStrategy(data::EParticleEffectType type, std::vector<std::string>& notes) : type_(type), notes_(notes) {}
    data::EParticleEffectType ParticleType() const override { return type_; }
    core::ICompletable& Play(engine::scene::Vector2 p) override {
        notes_.push_back(Note("Play", p));
        return done_;
    }
    void Stop(engine::scene::Vector2 p) override { notes_.push_back(Note("Stop", p)); }

  private:
    std::string Note(const char* what, engine::scene::Vector2 p) const {
        return std::string(what) + " " + data::EnumToString(type_) + " (" + std::to_string(int(p.x)) + ", " +
               std::to_string(int(p.y)) + ")";
    }
    data::EParticleEffectType type_;
    std::vector<std::string>& notes_;
    core::Completable done_;
};

TEST(PendingServices, ParticlesReachTheStrategyOfTheirTypeAndOtherTypesDoNothing) {
    std::vector<std::string> notes;
    NotingStrategy fire(data::EParticleEffectType::Fire, notes);
    NotingStrategy blink(data::EParticleEffectType::TileChange, notes);
    PendingParticleEffectService particles({&fire, &blink});
    EXPECT_NE(&particles.Play(data::EParticleEffectType::TileChange, {3, 4}), &core::Completable::Empty());
    particles.Stop(data::EParticleEffectType::Fire, {1, 2});
    EXPECT_EQ(&particles.Play(data::EParticleEffectType::Rain, {5, 5}), &core::Completable::Empty());
    particles.Stop(data::EParticleEffectType::Rain, {5, 5});
    EXPECT_EQ(notes, (std::vector<std::string>{"Play TileChange (3, 4)", "Stop Fire (1, 2)"}));
}

}  // namespace
}  // namespace terrarch::app
