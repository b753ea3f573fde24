// Plants' stand-ins: a pooled view only while a camera can see the plant or its animation runs, shown as
// a view linked all along would show it, drawn on ties as that view would be, and given back with the plant.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "game/core/constant_names.hpp"
#include "game/world/settlements/objects/plant_factory.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::generated::GameEntity;
using terrarch::core::AnimationKeys;

struct PlantViewsTest : ecs::core::testing::ViewsFixture {
    Impls::PlantViewPool pool{container, scene,
                              ecs::core::testing::ViewTemplate<PlantView>("Plant", nullptr), 2};
    std::unique_ptr<Impls::PlantFactory> factory;
    std::shared_ptr<engine::render::Texture> texture =
        std::make_shared<engine::render::Texture>(4, 4, engine::render::colors::White, "plant");
    std::shared_ptr<const engine::render::Sprite> sprite =
        engine::render::Sprite::Create(texture, {0.5f, 0.0f}, 16.0f, "plant");
    std::int32_t lastUid = 10;

    PlantViewsTest() {
        pool.Initialize();
        factory = std::make_unique<Impls::PlantFactory>(game, pool, colors);
    }
    ~PlantViewsTest() override {
        // the plants first: their stand-ins let go of them while the factory lives
        for (GameEntity* e : placed)
            if (e->IsEnabled()) e->Destroy();
    }

    GameEntity& Place(float x, float y) {
        GameEntity& plant = game.CreateEntity();
        plant.AddUid(ecs::core::Uid(++lastUid));
        plant.AddPosition({x, y});
        plant.AddSprite(sprite);
        plant.AddCurrentAnimation(std::string(AnimationKeys::IDLE));
        factory->Instantiate(plant);
        placed.push_back(&plant);
        return plant;
    }
    /// What a camera over the square of side 10 around (x, y) asks before drawing.
    static void Look(float x, float y) { engine::render::Renderer::InView(x - 5, y - 5, x + 5, y + 5); }
    void Animate(GameEntity& plant, std::string_view name) {
        plant.ReplaceCurrentAnimation(std::string(name));
        ecs::core::testing::Deliver(plant.CurrentAnimationAddedListener().value, [&](auto& l) {
            l.OnCurrentAnimationAdded(plant, plant.CurrentAnimation().Value);
        });
    }

    std::vector<GameEntity*> placed;
};

TEST_F(PlantViewsTest, APlantHoldsAViewWhileSeenAndGivesItBackTwoLooksAfter) {
    GameEntity& near = Place(1, 1);
    GameEntity& far = Place(100, 1);
    EXPECT_EQ(factory->ShownCount(), 0u);
    EXPECT_EQ(near.RetainCount(), 2);  // the context's hold and the stand-in's, as a linked view's

    Look(0, 0);
    ASSERT_NE(factory->ViewOf(near), nullptr);
    EXPECT_EQ(factory->ViewOf(far), nullptr);
    // as a linked view shows it: its sprite, the mirroring of its identity, its height's order, its place
    const engine::render::SpriteRenderer& drawn = *factory->ViewOf(near)->Renderer();
    EXPECT_EQ(drawn.GetSprite(), sprite);
    EXPECT_EQ(drawn.FlipX(), static_cast<std::int32_t>(near.Uid().Value) % 2 == 0);
    EXPECT_EQ(drawn.SortingOrder(), PlantView::SortingOrderAt(1, false));
    EXPECT_EQ(factory->ViewOf(near)->GetTransform().Position().x, 1.0f);

    Look(100, 0);
    EXPECT_NE(factory->ViewOf(near), nullptr) << "kept for one look more";
    EXPECT_NE(factory->ViewOf(far), nullptr);
    Look(100, 0);
    EXPECT_EQ(factory->ViewOf(near), nullptr);
    EXPECT_FALSE(near.HasColorAddedListener()) << "a view given back stops listening";
    EXPECT_EQ(factory->ShownCount(), 1u);
}

TEST_F(PlantViewsTest, AnAnimationOutOfSightTakesAViewAtOnceAndKeepsItUntilItEnds) {
    GameEntity& plant = Place(50, 50);
    Animate(plant, AnimationKeys::PLANT_INTERACT);
    PlantView* view = factory->ViewOf(plant);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->TweenAnimator.Current(), nullptr);
    EXPECT_FALSE(view->TweenAnimator.Current()->IsComplete());
    Look(0, 0);
    Look(0, 0);
    EXPECT_EQ(factory->ViewOf(plant), view) << "its shake runs";
    RunFor(1.2);
    Look(0, 0);
    EXPECT_EQ(factory->ViewOf(plant), nullptr);

    // one no view plays needs none, and a destroy animation leaves a view tipped over: it stays
    Animate(plant, AnimationKeys::IDLE);
    EXPECT_EQ(factory->ViewOf(plant), nullptr);
    Animate(plant, AnimationKeys::DESTROY_ANIMATION);
    RunFor(2.1);
    Look(0, 0);
    Look(0, 0);
    ASSERT_NE(factory->ViewOf(plant), nullptr);
    EXPECT_NEAR(factory->ViewOf(plant)->GetTransform().EulerAngles().x, 90.0f, 0.5f);
}

TEST_F(PlantViewsTest, APlantWithoutAViewStillTakesTheDeathTint) {
    GameEntity& plant = Place(50, 50);
    plant.IsDead(true);
    ecs::core::testing::Deliver(plant.DeadAddedListener().value, [&](auto& l) { l.OnDeadAdded(plant); });
    ASSERT_TRUE(plant.HasColor());
    EXPECT_EQ(plant.Color().Value, ecs::core::testing::kDeath);
    Look(50, 50);
    ASSERT_NE(factory->ViewOf(plant), nullptr);
    EXPECT_EQ(factory->ViewOf(plant)->Renderer()->GetColor(), Byte(ecs::core::testing::kDeath));
}

TEST_F(PlantViewsTest, ViewsShownLateDrawOnTiesAsTheViewsTakenWhenThePlantsWerePlaced) {
    // the pool hands out its last view first: the first plant's would have been made after the second's
    GameEntity& first = Place(1, 1);
    GameEntity& second = Place(2, 1);
    GameEntity& third = Place(3, 1);  // past the stock: a view made now, after every other
    Look(0, 0);
    const auto sequence = [&](GameEntity& p) { return factory->ViewOf(p)->Renderer()->Sequence(); };
    EXPECT_GT(sequence(first), sequence(second));
    EXPECT_GT(sequence(third), sequence(first));
}

TEST_F(PlantViewsTest, ADestroyedPlantGivesBackItsViewAndItsStandIn) {
    GameEntity& plant = Place(1, 1);
    Look(0, 0);
    ASSERT_NE(factory->ViewOf(plant), nullptr);
    const std::int32_t free = pool.FreeCount();
    plant.Destroy();
    EXPECT_EQ(factory->ShownCount(), 0u);
    EXPECT_EQ(pool.FreeCount(), free + 1);
    // the stand-in serves the next plant
    GameEntity& next = Place(1, 2);
    Look(0, 0);
    EXPECT_NE(factory->ViewOf(next), nullptr);
    EXPECT_EQ(next.RetainCount(), 2);
}

}  // namespace
}  // namespace terrarch::world::settlements
