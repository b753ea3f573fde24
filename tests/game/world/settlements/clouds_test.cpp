// The cloud system: its rate and count from the map and the cloud table, the full sky at start, one cloud
// in and the oldest out per spawn time, the drift, the reset, and the clouds drawn from their places as
// renderers at those places would draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/map/views/world_effect_views.hpp"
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

// as the game makes its clouds: the shadow below and to the right, under the cloud
constexpr int kShadowLayer = 2, kCloudLayer = 3;
constexpr engine::scene::Vector3 kShadowOffset{5.0f, -7.0f, 0.0f};
constexpr engine::render::Color kCloudColor{255, 255, 255, 210}, kShadowColor{0, 0, 0, 70};

template <typename TRenderer>
std::pair<TRenderer*, TRenderer*> MakeCloud(engine::scene::GameObject& root) {
    auto& picture = root.AddComponent<TRenderer>();
    picture.SetSortingLayer(kCloudLayer);
    picture.SetColor(kCloudColor);
    auto& shadowObject = root.GetScene().CreateObject("Shadow", &root.GetTransform());
    shadowObject.GetTransform().SetLocalPosition(kShadowOffset);
    auto& shadow = shadowObject.AddComponent<TRenderer>();
    shadow.SetSortingLayer(kShadowLayer);
    shadow.SetColor(kShadowColor);
    return {&picture, &shadow};
}

const engine::scene::Template kCloud{"Cloud", [](engine::scene::GameObject& root) {
                                         auto [picture, shadow] = MakeCloud<map::Impls::CloudRenderer>(root);
                                         root.AddComponent<map::Impls::CloudView>(*picture, *shadow);
                                     }};

class Clouds : public ::testing::Test {
  protected:
    Clouds() { pool.Initialize(); }

    std::unique_ptr<CloudSystem> Make(float n, float speed) {
        table = std::make_unique<data::Impls::CloudDatabase>(
            data::Impls::CloudDatabase::Data{"view_cloud", {"cloud_0", "cloud_1", "cloud_2"}, speed, n});
        return std::make_unique<CloudSystem>(time, pool, *table, map, random, sprites);
    }
    float X(const CloudSystem& system, std::size_t i) const { return system.Clouds().at(i)->Position().x; }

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
        EXPECT_FLOAT_EQ(cloud->Position().y, 64.0f);  // the middle of [-96, 224]
        EXPECT_EQ(cloud->Position().z, 0.0f);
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
    EXPECT_FALSE(oldest->Placed());
    EXPECT_EQ(oldest->Position(), map::Impls::CloudPool::HiddenPosition);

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

TEST_F(Clouds, CloudsDriftByTheStepInWorldUnitsWhateverTheirObjectsParent) {
    auto system = Make(40.0f, 4.0f);
    system->Initialize();
    engine::scene::Transform& holder = scene.CreateObject("Sky").GetTransform();
    holder.SetLocalPosition({10.0f, -3.0f, 0.0f});
    holder.SetLocalScale({2.0f, 0.5f, 1.0f});
    map::Impls::CloudView& placed = *system->Clouds()[1];
    placed.GetTransform().SetParent(&holder);
    const engine::scene::Vector3 before = placed.Position();
    const map::Impls::CloudView& other = *system->Clouds()[2];

    time.time = 0.01f;
    time.delta = 0.01f;
    system->Update();
    EXPECT_FLOAT_EQ(placed.Position().x, before.x + 0.04f);
    EXPECT_FLOAT_EQ(placed.Position().y, before.y);
    EXPECT_FLOAT_EQ(other.Position().x, 224.0f - 320.0f * 2 / 640 + 0.04f);
    EXPECT_FLOAT_EQ(system->Clouds().back()->Position().x, -96.0f + 0.04f) << "the one entered";
}

TEST_F(Clouds, EveryCloudKeepsItsOwnDriftWhileTheSkyTurnsOverManyTimes) {
    // a plain model of the sky: the clouds' x oldest first, a new one at the left edge per spawn
    auto system = Make(40.0f, 4.0f);
    system->Initialize();
    std::deque<float> model;
    for (std::size_t i = 0; i < system->Clouds().size(); ++i) model.push_back(X(*system, i));
    time.delta = 1.0f / 60;
    float last = 0.0f;
    for (int frame = 0; frame < 3000; ++frame) {  // 400 spawns; the ring of 641 places wraps at the second
        time.time += time.delta;
        const bool spawns = time.time > last;
        system->Update();
        if (spawns) {
            last = time.time + system->SpawnTime();
            model.push_back(-96.0f);
            model.pop_front();
        }
        for (float& x : model) x += 4.0f * time.delta;
        if (frame % 500 == 0 || frame == 2999) {
            ASSERT_EQ(system->Clouds().size(), model.size());
            for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(X(*system, i), model[i]) << frame << " " << i;
        }
    }
    // a second fill without a reset doubles the sky: the places move to a larger ring in their order
    system->Initialize();
    ASSERT_EQ(system->Clouds().size(), 2 * model.size());
    for (std::size_t i = 0; i < model.size(); ++i) EXPECT_EQ(X(*system, i), model[i]) << i;
    EXPECT_FLOAT_EQ(X(*system, model.size()), 224.0f);
    time.time += 1.0f;
    system->Update();
    EXPECT_EQ(X(*system, 0), model[1] + 4.0f * time.delta) << "the oldest left, the rest moved";
}

/// Every active renderer through a camera over the middle of the 128-unit sky: 240 x 160 pixels, two a
/// unit, the view from x 4 to 124, so clouds cross both edges.
engine::render::Image Picture(engine::scene::Scene& scene) {
    auto& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({64.0f, 64.0f, -10.0f});
    auto& camera = eye.AddComponent<engine::render::OrthographicCamera>(240, 160);
    camera.SetOrthographicSize(40.0f);
    camera.SetBackgroundColor(engine::render::Color::Rgb(40, 120, 200));
    engine::render::SoftwareRenderer target(240, 160);
    camera.Render(target);
    scene.DestroyImmediate(eye);
    return target.Frame();
}

/// The same sprites on plain renderers where the clouds are (the cloud's scale and its shadow's offset
/// copied), made in the clouds' drawing order, through the same camera, the clouds switched off meanwhile.
engine::render::Image PlainPicture(engine::scene::Scene& scene, const CloudSystem& system) {
    std::vector<map::Impls::CloudView*> clouds(system.Clouds().begin(), system.Clouds().end());
    const auto renderer = [](const map::Impls::CloudView* cloud) {
        return cloud->GetGameObject().GetComponent<SpriteRenderer>();
    };
    std::sort(clouds.begin(), clouds.end(),
              [&](auto* a, auto* b) { return renderer(a)->Sequence() < renderer(b)->Sequence(); });
    std::vector<engine::scene::GameObject*> plain;
    for (map::Impls::CloudView* cloud : clouds) {
        auto& object = scene.CreateObject("Plain");
        object.GetTransform().SetPosition(cloud->Position());
        object.GetTransform().SetLocalScale(cloud->GetTransform().LocalScale());
        auto [picture, shadow] = MakeCloud<SpriteRenderer>(object);
        shadow->GetTransform().SetLocalPosition(cloud->GetTransform().GetChild(0).LocalPosition());
        picture->SetSprite(renderer(cloud)->GetSprite());
        shadow->SetSprite(renderer(cloud)->GetSprite());
        plain.push_back(&object);
        cloud->GetGameObject().SetActive(false);
    }
    engine::render::Image picture = Picture(scene);
    for (engine::scene::GameObject* object : plain) scene.DestroyImmediate(*object);
    for (map::Impls::CloudView* cloud : clouds) cloud->GetGameObject().SetActive(true);
    return picture;
}

TEST_F(Clouds, CloudsAndShadowsLookAsSpriteRenderersAtTheirPlacesWould) {
    auto system = Make(3000.0f, 0.6f);  // the shipped table: 57 clouds in a row, overlapping
    system->Initialize();
    time.delta = 0.5f;
    for (const int frames : {0, 40, 400}) {  // 400 frames of half a second: the views come round again
        for (int frame = 0; frame < frames; ++frame) {
            time.time += time.delta;
            system->Update();
        }
        const engine::render::Image drawn = Picture(scene);
        int covered = 0;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x) covered += drawn.At(x, y) != engine::render::Color::Rgb(40, 120, 200);
        EXPECT_GT(covered, 240 * 160 / 10) << "after " << frames << " frames: the clouds are in the picture";
        EXPECT_TRUE(drawn == PlainPicture(scene, *system)) << "after " << frames << " frames";
    }

    // drawn once out of view, then its shadow moved far right into view and the cloud made larger:
    // what the cloud's renderers knew of their reach must follow
    const auto left = std::find_if(system->Clouds().begin(), system->Clouds().end(),
                                   [](const auto* cloud) { return cloud->Position().x < -40.0f; });
    ASSERT_NE(left, system->Clouds().end());
    const engine::render::Image before = Picture(scene);
    (*left)->GetTransform().GetChild(0).SetLocalPosition({60.0f, -7.0f, 0.0f});
    (*left)->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    const engine::render::Image moved = Picture(scene);
    EXPECT_FALSE(moved == before) << "the shadow came into view";
    EXPECT_TRUE(moved == PlainPicture(scene, *system));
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
