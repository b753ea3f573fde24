// The particle-effect service: one strategy per type, checked at construction, found by the type's value.
#include "game/world/tools/particles/particle_effect_service_impl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/enum_utils.hpp"

namespace terrarch::world::tools {
namespace {

using data::EParticleEffectType;

/// Notes its plays and stops; its signal is its own.
class NotingStrategy final : public IUseParticleStrategy {
  public:
    explicit NotingStrategy(EParticleEffectType type) : type_(type) {}
    EParticleEffectType ParticleType() const override { return type_; }
    // The caller gets a reference to the strategy's own signal. Play does not fire it, so a test
    // decides when the effect ends by invoking done itself.
    core::ICompletable& Play(engine::scene::Vector2 p) override {
        plays.push_back(p);
        return done;
    }
    void Stop(engine::scene::Vector2 p) override { stops.push_back(p); }
    std::vector<engine::scene::Vector2> plays;
    std::vector<engine::scene::Vector2> stops;
    core::Completable done;

  private:
    EParticleEffectType type_;
};

struct Strategies {
    // Owns the strategies. List and Of hand out bare pointers and references to them, so this
    // object has to outlive any service built from its list.
    std::vector<std::unique_ptr<NotingStrategy>> owned;
    /// One per type, bound in reverse type order (the service sorts them).
    Strategies() {
        const auto& values = core::EnumValues<EParticleEffectType>();
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            owned.push_back(std::make_unique<NotingStrategy>(*it));
    }
    // Builds a new vector at each call, so a test can erase from or add to its copy without
    // changing the owned set.
    std::vector<IUseParticleStrategy*> List() const {
        std::vector<IUseParticleStrategy*> list;
        for (const auto& s : owned)
            list.push_back(s.get());
        return list;
    }
    NotingStrategy& Of(EParticleEffectType type) {
        for (auto& s : owned)
            if (s->ParticleType() == type) return *s;
        throw std::logic_error("no such strategy");
    }
};

// Gives the message of the refused construction, or an empty string when the service was built. An
// exception that is not a logic_error passes through and fails the test.
std::string ConstructionError(const std::vector<IUseParticleStrategy*>& list) {
    try {
        Impls::ParticleEffectService service(list);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(ParticleEffectService, PlayAndStopReachTheStrategyOfTheType) {
    Strategies strategies;
    Impls::ParticleEffectService service(strategies.List());
    int fired = 0;
    // The subscription comes before the signal is invoked below, and nothing has counted up to
    // then.
    service.Play(EParticleEffectType::Dust, {1, 2}).Subscribe([&] { ++fired; });
    service.Stop(EParticleEffectType::Heat, {3, 4});
    EXPECT_EQ(strategies.Of(EParticleEffectType::Dust).plays.size(), 1u);
    EXPECT_EQ(strategies.Of(EParticleEffectType::Dust).plays[0].y, 2.0f);
    EXPECT_EQ(strategies.Of(EParticleEffectType::Heat).stops.size(), 1u);
    EXPECT_TRUE(strategies.Of(EParticleEffectType::Rain).plays.empty());
    // Invoking the Dust strategy's own signal reaches the handler that was subscribed through the
    // service, so the service has to hand that signal on.
    strategies.Of(EParticleEffectType::Dust).done.Invoke();
    EXPECT_EQ(fired, 1);
    // Values outside the enum, above or below it, have to be refused before they are used to find
    // a strategy.
    EXPECT_THROW(service.Play(static_cast<EParticleEffectType>(25), {}), std::out_of_range);
    EXPECT_THROW(service.Stop(static_cast<EParticleEffectType>(-1), {}), std::out_of_range);
}

TEST(ParticleEffectService, ConstructionNamesTheMissingOrDoubledType) {
    Strategies strategies;
    std::vector<IUseParticleStrategy*> missing = strategies.List();
    // Compares pointers, so just the one entry that points to the Snow strategy goes.
    std::erase(missing, &strategies.Of(EParticleEffectType::Snow));
    EXPECT_EQ(ConstructionError(missing), "[ParticleEffectService] No strategy for particle type Snow");

    NotingStrategy extraDust(EParticleEffectType::Dust);
    std::vector<IUseParticleStrategy*> doubled = strategies.List();
    // The list is complete and has one entry too many, so a check for missing types alone would
    // let it pass.
    doubled.push_back(&extraDust);
    EXPECT_EQ(ConstructionError(doubled), "[ParticleEffectService] More than one strategy for particle type Dust");

    std::vector<IUseParticleStrategy*> lastMissing = strategies.List();
    std::erase(lastMissing, &strategies.Of(EParticleEffectType::BlackHoleExplosion));
    EXPECT_EQ(ConstructionError(lastMissing),
              "[ParticleEffectService] No strategy for particle type BlackHoleExplosion");

    // With nothing bound every type is missing, yet the message names a single one, Rain.
    EXPECT_EQ(ConstructionError({}), "[ParticleEffectService] No strategy for particle type Rain");
    EXPECT_EQ(ConstructionError(strategies.List()), "");
}

}  // namespace
}  // namespace terrarch::world::tools
