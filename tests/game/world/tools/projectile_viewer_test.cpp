// The projectile viewer: one system per type or a clear refusal, the ballistic launch of a shot, the
// signal of a shot that does not fly, and the turning of projectiles along their flight.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/scene.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/tools/particles/projectile_viewer.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EProjectileType;
using engine::render::Particle;

/// Notes the lifetime of every signal asked for.
class NotedLifetimes final : public settlements::ILifeTimeService {
  public:
    std::vector<float> lifetimes;
    // Held by pointer, so a signal that was already returned stays where it is when the vector
    // grows.
    std::vector<std::unique_ptr<core::Completable>> signals;
    core::ICompletable& Create(float lifeTime) override {
        // The lifetime is only noted. No time runs here and no signal is fired.
        lifetimes.push_back(lifeTime);
        signals.push_back(std::make_unique<core::Completable>());
        return *signals.back();
    }
};

/// A system of a given type that counts its shots.
class CountingSystem final : public IProjectileViewerSystem {
  public:
    explicit CountingSystem(EProjectileType type) : type_(type) {}
    EProjectileType Type() const override { return type_; }
    core::ICompletable& Play(core::Vector2, core::Vector2, float) override {
        ++shots;
        return core::Completable::Empty();
    }
    void Clear() override {}
    int shots = 0;

  private:
    EProjectileType type_;
};

// Gives the text of the refusal, or an empty string when the service was built. Any std::exception
// is caught, so the tests check the message and not the exception class.
std::string Refusal(std::vector<IProjectileViewerSystem*> systems) {
    try {
        ProjectileViewerService service(std::move(systems));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(ProjectileViewerService, NeedsExactlyOneSystemPerTypeAndForwardsEachShotToItsType) {
    std::vector<std::unique_ptr<CountingSystem>> owned;
    std::vector<IProjectileViewerSystem*> systems;
    // The types are made from 6 down to 0, so owned[i] has the type 6 - i and the service has to
    // sort them itself.
    for (int t = 6; t >= 0; --t) {  // any order
        owned.push_back(std::make_unique<CountingSystem>(static_cast<EProjectileType>(t)));
        systems.push_back(owned.back().get());
    }
    ProjectileViewerService service(systems);
    service.Play(EProjectileType::AcidBall, {0, 0}, {1, 0}, 1.0f);
    EXPECT_EQ(owned[4]->shots, 1);  // AcidBall (2) is the fifth made
    // The other six systems together have no shot, so the shot went to its own type alone.
    EXPECT_EQ(owned[0]->shots + owned[1]->shots + owned[2]->shots + owned[3]->shots + owned[5]->shots +
                  owned[6]->shots,
              0);

    CountingSystem extraArrow(EProjectileType::Arrow);
    auto doubled = systems;
    // The list still has seven entries, so its length gives nothing away. FireBall is now missing
    // as well, but the doubled type is the one reported.
    doubled[0] = &extraArrow;  // FireBall replaced by a second Arrow
    EXPECT_EQ(Refusal(doubled), "[ProjectileViewerService] Two viewer systems for: Arrow");
    auto missing = systems;
    missing.erase(missing.begin());
    EXPECT_EQ(Refusal(missing), "[ProjectileViewerService] No viewer system for: FireBall");
    // The types run from 0 to 6, so 7 is the first value beyond them. It is added to a complete
    // list, which leaves it as the only fault.
    CountingSystem beyond(static_cast<EProjectileType>(7));
    auto outOfRange = systems;
    outOfRange.push_back(&beyond);
    EXPECT_EQ(Refusal(outOfRange), "[ProjectileViewerService] No projectile type 7");
}

class SingleParticleViewer : public ::testing::Test {
  protected:
    SingleParticleViewer() {
        auto& object = scene.CreateObject("projectile_arrow");
        // The viewer is given this system by reference, so it is added to the object first. Both
        // pointers refer to components held by the scene's object.
        particles = &object.AddComponent<engine::render::ParticleSystem>();
        system = &object.AddComponent<SingleParticleProjectileViewerSystem>(
            SingleParticleProjectileSettings{EProjectileType::Arrow, 10.0f, 45.0f}, *particles);
        // The lifetime service comes through Construct and not the constructor, so this has to
        // happen before the first Play.
        system->Construct(lifetimes);
    }
    engine::scene::Scene scene{"Projectiles"};
    NotedLifetimes lifetimes;
    engine::render::ParticleSystem* particles = nullptr;
    SingleParticleProjectileViewerSystem* system = nullptr;
};

TEST_F(SingleParticleViewer, AShotIsLaunchedToFallOntoItsTargetWhenItsFlightEnds) {
    // The way is (3, 4), whose length is 5, so the flight takes 5 / 2.5 = 2 s.
    system->Play({1, 2}, {4, 6}, 2.5f);  // 5 units at 2.5 a second
    ASSERT_EQ(particles->ParticleCount(), 1u);
    const Particle& p = particles->Particles()[0];
    EXPECT_FLOAT_EQ(p.startLifetime, 2.0f);
    EXPECT_FLOAT_EQ(p.position.x, 1.0f);
    EXPECT_FLOAT_EQ(p.position.y, 2.0f);
    // The velocity along x is constant: 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(p.velocity.x, 1.5f);
    // The extra upward speed makes up for the fall: after 2 s the height is 2 + 11.81 * 2 - 9.81 *
    // 4 / 2 = 6, the y of the target.
    EXPECT_FLOAT_EQ(p.velocity.y, 2.0f + 9.81f);  // dy / T − g T / 2
    // The launch speed is worked out for full gravity. Any other modifier would make the shot miss
    // its target.
    EXPECT_FLOAT_EQ(particles->Main().gravityModifier, 1.0f);
    EXPECT_TRUE(particles->IsPlaying());
    // The signal is asked for with the same 2 s as the particle's life, so the arrival and the end
    // of the picture fall together.
    EXPECT_EQ(lifetimes.lifetimes, std::vector<float>{2.0f});
}

TEST_F(SingleParticleViewer, AShotThatDoesNotFlyShowsNothingAndArrivesAtTheNextUpdate) {
    // Three ways not to fly: no distance, no speed, and a negative speed. Dividing 5 by the last
    // two would give an infinite or a negative flight time, so each has to become a lifetime of 0.
    system->Play({3, 3}, {3, 3}, 4.0f);
    system->Play({0, 0}, {3, 4}, 0.0f);
    system->Play({0, 0}, {3, 4}, -1.0f);
    EXPECT_EQ(particles->ParticleCount(), 0u);
    EXPECT_EQ(lifetimes.lifetimes, (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST(ProjectileTurning, RightLeftAndUpGiveTheDirectionItsHalfTurnAndTheOffset) {
    std::vector<Particle> flights(5);
    flights[0].velocity = {3, 0, 0};
    flights[1].velocity = {-3, 0, 0};
    flights[2].velocity = {0, 2, 0};
    flights[3].velocity = {-1, -1, 0};
    flights[4].velocity = {0, 0, 0};
    flights[4].rotation = 33.0f;
    // Changes the rotation of the particles in place: 10 is the fixed offset and 45 weights the
    // vertical part of the direction.
    SingleParticleProjectileViewerSystem::RotateParticles(flights, 10.0f, 45.0f);
    EXPECT_FLOAT_EQ(flights[0].rotation, 10.0f);
    // Flying left adds half a turn: 10 + 180.
    EXPECT_FLOAT_EQ(flights[1].rotation, 190.0f);
    // The velocity is 2 but the direction has length 1, so the full 45 is taken off once: -35.
    EXPECT_FLOAT_EQ(flights[2].rotation, 10.0f - 45.0f);
    // The direction is (-0.7071, -0.7071). The result is 10 - 31.82 + 180, about 158.18.
    EXPECT_NEAR(flights[3].rotation, 10.0f - 45.0f * 0.70710678f + 180.0f, 1e-4f);
    EXPECT_FLOAT_EQ(flights[4].rotation, 33.0f);  // at rest: no direction to turn to
}

}  // namespace
}  // namespace terrarch::world::tools::test
