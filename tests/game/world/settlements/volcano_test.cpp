// Volcanoes: a new one gets both immunities and one roar, a loaded one neither; every volcano throws a
// lump of lava every 0.3 s, caught up over long frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/audio_engine.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/world/settlements/objects/volcano_systems.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "tests/game/world/settlements/settlements_fixture.hpp"

namespace terrarch::world::settlements::test {
namespace {

using data::EEffectType;
using data::EObjectType;
using ecs::core::Uid;

// Reports every effect as added and none as present, so a system that granted an immunity twice
// would show up as extra entries.
class RecordingEffects final : public units::IEffectService {
  public:
    bool AddEffect(Uid target, EEffectType type) override {
        added.emplace_back(target, type);
        return true;
    }
    void RemoveEffect(Uid, EEffectType) override {}
    bool HasEffect(Uid, EEffectType) override { return false; }
    std::vector<std::pair<Uid, EEffectType>> added;
};

// Keeps name and position of each sound in the order played.
class RecordingSounds final : public core::IWorldAudioEngine {
  public:
    void Play(const std::string& name, engine::scene::Vector3 position) override { played.emplace_back(name, position); }
    std::vector<std::pair<std::string, engine::scene::Vector3>> played;
};

/// Stands in for the drop particles: records each effect and where it starts.
class RecordingParticles final : public tools::IParticleEffectService {
  public:
    // All calls return the same completable, and nothing in this class completes it, so a caller
    // that waited for one effect to end would go on waiting.
    core::ICompletable& Play(data::EParticleEffectType type, engine::scene::Vector2 position) override {
        played.emplace_back(type, position);
        return completable;
    }
    void Stop(data::EParticleEffectType, engine::scene::Vector2) override {}
    std::vector<std::pair<data::EParticleEffectType, engine::scene::Vector2>> played;
    core::Completable completable;
};

class Volcanoes : public SettlementsFixture {
  protected:
    // The world audio engine is a global pointer to a member of this fixture. The destructor body
    // clears it before the members are destroyed, so it never points at a dead recorder and does
    // not leak into other tests.
    Volcanoes() { core::AudioEngine::SetWorld(&sounds); }
    ~Volcanoes() override { core::AudioEngine::SetWorld(nullptr); }

    RecordingEffects effects;
    RecordingSounds sounds;
    RecordingParticles particles;
};

TEST_F(Volcanoes, ANewVolcanoIsImmuneAndRoarsOnceALoadedOneNeither) {
    VolcanoCreatedSystem system(gameFactory, effects);
    auto& fresh = GameUtils().CreateBuilding(EObjectType::Volcano, {2, 3});
    auto& loaded = GameUtils().CreateBuilding(EObjectType::Volcano, {5, 5});
    // The flags for loaded and destroyed are set after creation but before the first update, so
    // the system has to look at the state at update time. Of the four buildings only the first may
    // react; the main hut covers the wrong type.
    loaded.IsLoaded(true);
    auto& gone = GameUtils().CreateBuilding(EObjectType::Volcano, {6, 6});
    gone.IsDestroyed(true);
    GameUtils().CreateBuilding(EObjectType::HumanMainHut, {1, 1});
    system.Update();

    const Uid uid = fresh.Uid().Value;
    // The comparison includes the order: fire immunity first, then lava.
    EXPECT_EQ(effects.added, (std::vector<std::pair<Uid, EEffectType>>{{uid, EEffectType::FireImmune},
                                                                        {uid, EEffectType::LavaImmune}}));
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].first, "Volcano");
    const core::Vector2 at = fresh.Position().Value;
    // The roar comes from the entity's position, with a depth of zero.
    EXPECT_EQ(sounds.played[0].second, (engine::scene::Vector3{at.x, at.y, 0.0f}));

    // The same volcano is still there, so a system that looked at all volcanoes each time would
    // double the numbers here.
    system.Update();  // nothing new
    EXPECT_EQ(effects.added.size(), 2u);
    EXPECT_EQ(sounds.played.size(), 1u);
}

TEST_F(Volcanoes, EachVolcanoThrowsALumpEveryThirdOfASecondAboveItsTile) {
    VolcanoEruptionSystem system(time, GameUtils(), particles);
    GameUtils().CreateBuilding(EObjectType::Volcano, {2, 3});
    GameUtils().CreateBuilding(EObjectType::Volcano, {6, 1});
    GameUtils().CreateBuilding(EObjectType::HumanMainHut, {4, 4});
    system.Initialize();

    // Just short of the interval: nothing may be thrown yet.
    time.delta = 0.29f;
    system.Update();
    EXPECT_TRUE(particles.played.empty());
    time.delta = 0.02f;
    // The time adds up over updates: 0.29 + 0.02 = 0.31, past one interval. Each of the two
    // volcanoes throws one lump and the hut none.
    system.Update();  // past 0.3 s
    ASSERT_EQ(particles.played.size(), 2u);
    std::vector<engine::scene::Vector2> starts;
    for (const auto& played : particles.played) {
        EXPECT_EQ(played.first, data::EParticleEffectType::BallisticLava);
        starts.push_back(played.second);
    }
    // Each lump starts at the tile's x and 2.75 above its y: 3 + 2.75 = 5.75 and 1 + 2.75 = 3.75.
    // The list also fixes the order, which is that of creation.
    EXPECT_EQ(starts, (std::vector<engine::scene::Vector2>{{2.0f, 5.75f}, {6.0f, 3.75f}}));

    particles.played.clear();
    system.Initialize();
    time.delta = 0.7f;  // two whole intervals
    system.Update();
    // 0.7 s holds two intervals of 0.3 s with 0.1 s left over, so two volcanoes throw two lumps
    // each within a single update.
    EXPECT_EQ(particles.played.size(), 4u);
}

}  // namespace
}  // namespace terrarch::world::settlements::test
