// The cloud system: its rate and count from the map and the cloud table, the full sky at start, one cloud
// in and the oldest out per spawn time, the drift, and the reset.
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/container.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/settlements/objects/cloud_system.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using engine::render::SpriteRenderer;

class Map final : public data::IMapSettings {
  public:
    const data::MapSetting& MapSetting() const override { return setting; }
    data::MapSetting setting{128, 128};
};

/// Sprite draws count up; y draws are the middle of their range.
class CountingRandom final : public ecs::core::IRandomProvider {
  public:
    mutable std::int32_t next = 0;
    float Value() const override { return 0.5f; }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override { return min + Range(max - min); }
    std::int32_t Range(std::int32_t max) const override { return max > 0 ? next++ % max : 0; }
    std::int16_t Range(std::int16_t max) const override { return static_cast<std::int16_t>(Range(std::int32_t{max})); }
    float Range(float min, float max) const override { return (min + max) / 2; }
    float Range(float max) const override { return max / 2; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
};

const engine::scene::Template kCloud{
    "Cloud", [](engine::scene::GameObject& root) {
        auto& picture = root.AddComponent<SpriteRenderer>();
        auto& shadow = root.GetScene().CreateObject("Shadow", &root.GetTransform()).AddComponent<SpriteRenderer>();
        root.AddComponent<map::Impls::CloudView>(picture, shadow);
    }};

class Clouds : public ::testing::Test {
  protected:
    Clouds() { pool.Initialize(); }

    std::unique_ptr<CloudSystem> Make(float n, float speed) {
        table = std::make_unique<data::Impls::CloudDatabase>(
            data::Impls::CloudDatabase::Data{"view_cloud", {"cloud_0", "cloud_1", "cloud_2"}, speed, n});
        return std::make_unique<CloudSystem>(time, pool, *table, map, random, sprites);
    }
    float X(const CloudSystem& system, std::size_t i) const { return system.Clouds().at(i)->GetTransform().Position().x; }

    engine::scene::Scene scene;
    engine::di::Container container;
    map::Impls::CloudPool pool{container, scene, kCloud, "clouds", map::Impls::CloudPool::kSceneCapacity};
    ecs::core::test::ManualTime time;
    Map map;
    CountingRandom random;
    core::PixelSpriteCatalogue sprites = core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    std::unique_ptr<data::Impls::CloudDatabase> table;
};

TEST_F(Clouds, RateAndCountFollowTheMapAndTheTable) {
    auto example = Make(40.0f, 4.0f);
    EXPECT_FLOAT_EQ(example->SpawnTime(), 0.125f);
    EXPECT_EQ(example->MaxCloud(), 640);

    auto shipped = Make(3000.0f, 0.6f);  // the shipped table on the shipped 128 × 128 world
    EXPECT_FLOAT_EQ(shipped->SpawnTime(), 9.375f);
    EXPECT_EQ(shipped->MaxCloud(), 57);

    map.setting = {256, 64};
    auto wide = Make(40.0f, 4.0f);
    EXPECT_FLOAT_EQ(wide->SpawnTime(), 40.0f / 256);
    EXPECT_EQ(wide->MaxCloud(), 717);  // ceil(448 / 4 / 0.15625) = ceil(716.8)
}

TEST_F(Clouds, TheSkyStartsFullFromTheRightEdgeLeftward) {
    auto system = Make(3000.0f, 0.6f);
    system->Initialize();
    ASSERT_EQ(system->Clouds().size(), 57u);
    EXPECT_FLOAT_EQ(X(*system, 0), 128.0f + 96.0f);
    EXPECT_FLOAT_EQ(X(*system, 1), 224.0f - 320.0f / 57);
    EXPECT_FLOAT_EQ(X(*system, 56), 224.0f - 320.0f * 56 / 57);
    for (auto* cloud : system->Clouds()) {
        EXPECT_FLOAT_EQ(cloud->GetTransform().Position().y, 64.0f);  // the middle of [-96, 224]
        EXPECT_EQ(cloud->GetTransform().Position().z, 0.0f);
    }
    // sprites drawn by uniform index among the table's three
    const auto* first = system->Clouds()[0]->GetGameObject().GetComponent<SpriteRenderer>();
    const auto* fourth = system->Clouds()[3]->GetGameObject().GetComponent<SpriteRenderer>();
    ASSERT_NE(first->GetSprite(), nullptr);
    EXPECT_EQ(first->GetSprite(), sprites.Find("cloud_0"));
    EXPECT_EQ(system->Clouds()[1]->GetGameObject().GetComponent<SpriteRenderer>()->GetSprite(), sprites.Find("cloud_1"));
    EXPECT_EQ(fourth->GetSprite(), first->GetSprite());
}

TEST_F(Clouds, OneCloudEntersPerSpawnTimeAndTheOldestLeaves) {
    auto system = Make(40.0f, 4.0f);
    system->Initialize();
    map::Impls::CloudView* oldest = system->Clouds().front();
    map::Impls::CloudView* second = system->Clouds()[1];

    time.time = 0.01f;  // later than the last spawn time 0: a cloud at once
    time.delta = 0.01f;
    system->Update();
    ASSERT_EQ(system->Clouds().size(), 640u);
    EXPECT_EQ(system->Clouds().front(), second);
    EXPECT_FLOAT_EQ(X(*system, 639), -96.0f + 0.04f);  // entered, then moved with the rest
    EXPECT_FLOAT_EQ(X(*system, 0), 224.0f - 320.0f / 640 + 0.04f);
    EXPECT_EQ(oldest->GetTransform().Position(), map::Impls::CloudPool::HiddenPosition);

    time.time = 0.1f;  // before 0.01 + 0.125: no new cloud
    system->Update();
    EXPECT_FLOAT_EQ(X(*system, 639), -96.0f + 0.08f);
    EXPECT_EQ(system->Clouds().front(), second);

    // many frames later the count stays put
    for (int frame = 0; frame < 2000; ++frame) {
        time.time += 1.0f / 60;
        time.delta = 1.0f / 60;
        system->Update();
        ASSERT_EQ(system->Clouds().size(), 640u);
    }
}

TEST_F(Clouds, CloudsUnderAMovedAndScaledParentDriftByTheStepInWorldUnits) {
    auto system = Make(40.0f, 4.0f);
    system->Initialize();
    engine::scene::Transform& holder = scene.CreateObject("Sky").GetTransform();
    holder.SetLocalPosition({10.0f, -3.0f, 0.0f});
    holder.SetLocalScale({2.0f, 0.5f, 1.0f});
    engine::scene::Transform& placed = system->Clouds()[1]->GetTransform();
    engine::scene::Transform& other = system->Clouds()[2]->GetTransform();
    placed.SetParent(&holder);
    other.SetParent(&holder);
    placed.SetPosition({50.0f, 20.0f, 0.0f});
    const engine::scene::Vector3 before = other.Position();

    time.time = 0.01f;
    time.delta = 0.01f;
    system->Update();
    EXPECT_FLOAT_EQ(placed.Position().x, 50.04f);
    EXPECT_FLOAT_EQ(placed.Position().y, 20.0f);
    EXPECT_FLOAT_EQ(other.Position().x, before.x + 0.04f);
    EXPECT_FLOAT_EQ(other.Position().y, before.y);
    EXPECT_FLOAT_EQ(system->Clouds().back()->GetTransform().Position().x, -96.0f + 0.04f) << "the one entered";
}

TEST_F(Clouds, AResetTakesEveryCloudBackAndTheNextStartFillsTheSkyAgain) {
    auto system = Make(40.0f, 4.0f);
    system->Initialize();
    const int free = pool.FreeCount();
    system->Reset();
    EXPECT_TRUE(system->Clouds().empty());
    EXPECT_EQ(pool.FreeCount(), free + 640);
    system->Initialize();
    EXPECT_EQ(system->Clouds().size(), 640u);
    EXPECT_EQ(pool.FreeCount(), free);
}

TEST_F(Clouds, ATableWithoutUsableSpritesOrSpeedIsRefused) {
    table = std::make_unique<data::Impls::CloudDatabase>(data::Impls::CloudDatabase::Data{"view_cloud", {}, 1, 40});
    EXPECT_THROW(CloudSystem(time, pool, *table, map, random, sprites), std::invalid_argument);
    table = std::make_unique<data::Impls::CloudDatabase>(
        data::Impls::CloudDatabase::Data{"view_cloud", {"cloud_9"}, 1, 40});
    EXPECT_THROW(CloudSystem(time, pool, *table, map, random, sprites), std::invalid_argument);
    EXPECT_THROW(Make(40.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(Make(0.0f, 4.0f), std::invalid_argument);
}

}  // namespace
}  // namespace terrarch::world::settlements
