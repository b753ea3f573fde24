// Plant and building views: what linking applies, draw order, mirroring, materials, death colour,
// animations, and the way back to the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/quaternion.hpp"
#include "game/core/constant_names.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;
using Impls::BuildingView;
using Impls::PlantView;

// Generated ids start at 101, clear of the small ids that the mirroring test passes itself.
struct WorldObjectViewsTest : testing::ViewsFixture {
    std::int32_t lastUid = 100;
    // Zero for uid means "take the next id", so zero itself cannot be requested. Every component
    // is set before a view exists, so linking has to read it from the entity. X is always 3; only
    // y varies.
    GameEntity& Object(float y, bool tileCover = false, std::int32_t uid = 0) {
        GameEntity& entity = game.CreateEntity();
        entity.AddUid(Uid(uid ? uid : ++lastUid));
        entity.AddPosition({3, y});
        entity.IsTileCover(tileCover);
        return entity;
    }
};

// The expected orders fit 1000 - 40 * y, less 900 for a tile cover. At y 2.5 that gives 1000 - 100
// = 900, or 0 as a cover; at y 30.5 it gives 1000 - 1220 = -220, so negative orders are valid.
TEST_F(WorldObjectViewsTest, LowerObjectsDrawOverHigherOnesAndTileCoversUnderAll) {
    const struct {
        float y;
        bool tileCover;
        int order;
    } cases[] = {{2.5f, false, 900}, {2.5f, true, 0},      {0, false, 1000},
                 {0.3f, false, 988}, {30.5f, false, -220}, {-1, true, 140}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << (c.tileCover ? " cover" : ""));
        GameEntity& entity = Object(c.y, c.tileCover);
        BuildingView& view = Show<BuildingView>(buildingViews, entity);
        EXPECT_EQ(view.Renderer()->SortingOrder(), c.order);
        EXPECT_EQ(view.GetTransform().Position(), (engine::scene::Vector3{3, c.y, 0}));
        // Hands the view back to the pool, so each case starts with a fresh link.
        view.Unlink();
    }
}

// Mirroring depends on the parity of the uid alone: 10 and 12 flip, 11 and 13 do not. Setting both
// values also shows that a reused view does not keep the flip of its last entity.
TEST_F(WorldObjectViewsTest, EvenIdentitiesAreMirrored) {
    for (const std::int32_t uid : {10, 11, 12, 13}) {
        GameEntity& entity = Object(1, false, uid);
        PlantView& view = Show<PlantView>(plants, entity);
        EXPECT_EQ(view.Renderer()->FlipX(), uid % 2 == 0) << uid;
        view.Unlink();
    }
}

// Colour, sprite and material are on the entity before the link and no event is delivered, so the
// link itself must copy them to the renderer.
TEST_F(WorldObjectViewsTest, LinkingAppliesColourSpriteAndMaterials) {
    auto sprite = engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1));
    auto own = std::make_shared<engine::render::Material>("own");
    GameEntity& entity = Object(1);
    entity.AddColor({0, 0, 1, 1});
    entity.AddSprite(sprite);
    entity.AddMaterial(own);
    BuildingView& view = Show<BuildingView>(buildingViews, entity);
    EXPECT_EQ(view.Renderer()->GetColor(), Byte({0, 0, 1, 1}));
    EXPECT_EQ(view.Renderer()->GetSprite(), sprite);
    EXPECT_EQ(view.Renderer()->GetMaterial(), own);
    // without a default material of its own the entity takes the template's
    ASSERT_TRUE(entity.HasDefaultMaterial());
    EXPECT_EQ(entity.DefaultMaterial().Value, templateMaterial);
    EXPECT_EQ(buildings.initialized, (std::vector<GameEntity*>{&entity}));

    // what the event layer then tells the view
    entity.RemoveColor();
    // The test calls the callback on the listeners that linking registered; the colour must then
    // fall back to the default.
    testing::Deliver(entity.ColorRemovedListener().value, [&](auto& l) { l.OnColorRemoved(entity); });
    EXPECT_EQ(view.Renderer()->GetColor(), Byte(testing::kDefault));
}

// The first pass gives the entity its own default material, the second leaves it to take the
// template's. In both, a temporary material must win while present and give way to that default
// once removed.
TEST_F(WorldObjectViewsTest, RemovingTheMaterialRestoresTheDefaultOne) {
    auto own = std::make_shared<engine::render::Material>("own");
    auto burning = std::make_shared<engine::render::Material>("burning");
    for (const bool entityDefault : {true, false}) {
        SCOPED_TRACE(entityDefault);
        GameEntity& entity = Object(1);
        // Has to come before the link, which fills in the template material when the entity has no
        // default.
        if (entityDefault) entity.AddDefaultMaterial(own);
        PlantView& view = Show<PlantView>(plants, entity);
        EXPECT_EQ(view.Renderer()->GetMaterial(), entityDefault ? own : templateMaterial);
        entity.AddMaterial(burning);
        testing::Deliver(entity.MaterialAddedListener().value,
                         [&](auto& l) { l.OnMaterialAdded(entity, entity.Material().Value); });
        EXPECT_EQ(view.Renderer()->GetMaterial(), burning);
        entity.RemoveMaterial();
        testing::Deliver(entity.MaterialRemovedListener().value,
                         [&](auto& l) { l.OnMaterialRemoved(entity); });
        EXPECT_EQ(view.Renderer()->GetMaterial(), entityDefault ? own : templateMaterial);
        view.Unlink();
        EXPECT_EQ(view.Renderer()->GetMaterial(),
                  templateMaterial);  // a respawned view starts from the template
    }
}

// An explicit colour outranks the death tint: the plain plant ends in the death colour, the green
// one stays green.
TEST_F(WorldObjectViewsTest, DeathTintsUnlessTheObjectHasAColour) {
    for (const bool coloured : {false, true}) {
        GameEntity& entity = Object(1);
        if (coloured) entity.AddColor({0, 1, 0, 1});
        PlantView& view = Show<PlantView>(plants, entity);
        // Death is set after the link, so the tint can only come through the callbacks below.
        entity.IsDead(true);
        testing::Deliver(entity.DeadAddedListener().value, [&](auto& l) { l.OnDeadAdded(entity); });
        testing::Deliver(entity.ColorAddedListener().value,
                         [&](auto& l) { l.OnColorAdded(entity, entity.Color().Value); });
        EXPECT_EQ(view.Renderer()->GetColor(),
                  Byte(coloured ? terrarch::core::Color{0, 1, 0, 1} : testing::kDeath));
        view.Unlink();
    }
}

TEST_F(WorldObjectViewsTest, ADestroyedEntityGivesItsViewBackOnce) {
    GameEntity& entity = Object(2);
    PlantView& view = Show<PlantView>(plants, entity);
    // The link holds one reference on top of the one the entity starts with; unlinking brings the
    // count back to 1.
    EXPECT_EQ(entity.RetainCount(), 2);
    EXPECT_TRUE(entity.HasPositionAddedListener());
    entity.Destroy();  // no unlink first: a world reset does this
    EXPECT_EQ(plants.despawns, 1);
    EXPECT_EQ(plants.FreeCount(), 1);
    EXPECT_EQ(view.GetEntity(), nullptr);
    EXPECT_FALSE(view.GetEntityLink().IsLinked());
    EXPECT_EQ(view.GetTransform().Position(), terrarch::core::ConstantValues::HiddenPosition);
    // The view was already returned when its entity was destroyed, so this late call must not put
    // it in the pool a second time.
    view.Unlink();
    EXPECT_EQ(plants.despawns, 1);
    // the view serves the next entity
    GameEntity& next = Object(4);
    EXPECT_EQ(&Show<PlantView>(plants, next), &view);
}

// The second call must find nothing left to do: one despawn, one released reference, no listeners.
TEST_F(WorldObjectViewsTest, UnlinkingTwiceClearsOnceAndRemovesTheListeners) {
    GameEntity& entity = Object(2);
    entity.AddCurrentAnimation(std::string(terrarch::core::AnimationKeys::PLANT_APPEAR));
    PlantView& view = Show<PlantView>(plants, entity);
    view.Unlink();
    view.Unlink();
    EXPECT_EQ(plants.despawns, 1);
    EXPECT_FALSE(entity.HasPositionAddedListener());
    EXPECT_FALSE(entity.HasColorAddedListener());
    EXPECT_FALSE(entity.HasCurrentAnimationAddedListener());
    EXPECT_EQ(entity.RetainCount(), 1);
    // No time has passed since the appear animation began, so Unlink has to stop a tween that is
    // still running.
    EXPECT_FALSE(view.TweenAnimator.IsActive());
}

TEST_F(WorldObjectViewsTest, DestroyingTheViewObjectLetsGoWithoutGivingItBack) {
    GameEntity& entity = Object(2);
    PlantView& view = Show<PlantView>(plants, entity);
    // A destroyed object cannot be reused, so its reference and listeners are released but the
    // pool gets nothing back. Only the entity and the pool are read after this.
    scene.DestroyImmediate(view.GetGameObject());
    EXPECT_EQ(entity.RetainCount(), 1);
    EXPECT_EQ(plants.despawns, 0);
    EXPECT_FALSE(entity.HasPositionAddedListener());
}

TEST_F(WorldObjectViewsTest, APlantAppearsWhenItsViewIsLinked) {
    GameEntity& entity = Object(2);
    entity.AddCurrentAnimation(std::string(terrarch::core::AnimationKeys::PLANT_APPEAR));
    PlantView& view = Show<PlantView>(plants, entity);
    // The plant lies flat at once, before any time has run, and then rises upright.
    EXPECT_NEAR(view.GetTransform().EulerAngles().x, 90.0f, 1e-3f);
    // Runs 1.25 seconds and one thirtieth more, so that the last step of the tween is included.
    RunFor(1.25 + 1.0 / 30);
    const auto rotation = view.GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, so only the size of w counts; 1 means
    // no rotation is left.
    EXPECT_NEAR(std::fabs(rotation.w), 1.0f, 1e-4f);
    // a building tips over when it is destroyed
    GameEntity& building = Object(3);
    BuildingView& buildingView = Show<BuildingView>(buildingViews, building);
    // This animation arrives after the link, so it starts through the listener and not through
    // linking.
    building.ReplaceCurrentAnimation(std::string(terrarch::core::AnimationKeys::DESTROY_ANIMATION));
    testing::Deliver(building.CurrentAnimationAddedListener().value, [&](auto& l) {
        l.OnCurrentAnimationAdded(building, building.CurrentAnimation().Value);
    });
    RunFor(2.1);
    EXPECT_NEAR(buildingView.GetTransform().EulerAngles().x, 90.0f, 0.5f);
}

}  // namespace
}  // namespace terrarch::ecs::core
