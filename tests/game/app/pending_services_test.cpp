// The game scene's stand-ins for services still to come: the mana kept in memory, particles played only by
// the strategies bound, the settlement-bot services that do nothing yet and say so once, and brains without
// works.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/app/pending_services.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/contexts.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::app {
namespace {

TEST(PendingServices, TheManaLastsInMemoryAndItsFirstChangeSaysItIsNotSaved) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingBalanceState balance;
    EXPECT_EQ(balance.Mana().Value(), 0);
    balance.Mana().Set(1000);
    balance.Mana().Sub(7)();
    EXPECT_EQ(balance.Mana().Value(), 993);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[PendingBalanceState]"), std::string::npos);
}

TEST(PendingServices, TheSettlementBotStandInsDoNothingAndSayWhatIsMissingOnce) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingSettlementBotContextsHolder botContexts;
    PendingSettlementBotExecutor bot;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(botContexts.Contexts().empty());
        EXPECT_EQ(botContexts.Find(ecs::core::Uid{4}), nullptr);
        bot.Execute(botContexts.Contexts());
    }
    EXPECT_EQ(bot.StepCount(), 3);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[PendingSettlementBotContextsHolder] No settlement has a bot yet: no bot contexts",
                         "[PendingSettlementBotExecutor] Settlement bots do not run yet: no settlement bot"}));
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

TEST(PendingServices, ABuildingGetsABrainWithoutWorks) {
    ecs::core::Contexts contexts;
    ecs::core::test::ManualTime time;
    PendingActionInitializeService actions(time);
    auto& tower = contexts.Game().CreateEntity();
    actions.InitializeDefaultBrain(tower);
    ASSERT_TRUE(tower.HasBrain());
    EXPECT_TRUE(tower.Brain().Value->Works().empty());
    EXPECT_EQ(tower.Task().Value, world::units::ETaskType::None);
    EXPECT_TRUE(tower.Memory().Value->empty());
}

}  // namespace
}  // namespace terrarch::app
