// Unit views: looks by type and level, mirroring, the damage flash, death, the brain while a unit
// appears, and giving back the view and its model.
#include <gtest/gtest.h>

#include "game/core/constant_names.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using data::ELookDirection;
using data::EObjectType;
using generated::GameEntity;
using Impls::UnitView;
using terrarch::core::AnimationKeys;
using terrarch::core::UnitSpritePack;

// The tests link pooled unit views to wolf entities and read the outcome from the model's
// renderer, the entity and the fixture's counters. Sprites are one-pixel textures told apart by
// name, so a test can see which look is drawn. A typical step changes a component, delivers the
// matching event by hand and checks the view straight away. Tweened effects need the clock as
// well, so those tests run the loop for a stretch of time before checking.
terrarch::core::SpriteRef Named(const std::string& name) {
    return engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1), {0.5f, 0}, 16,
                                          name);
}

// The idle sprite gets a name that no frame of the four packs has, so a check can tell idling from
// moving or attacking.
UnitSpritePack Look(const std::string& name) {
    UnitSpritePack look;
    look.idleSprite = Named(name + " idle");
    // Going through pointers to the members lets the assignment at the end of the loop fill the
    // look itself, with a separate pack for each field.
    for (auto* pack : {&look.downMovePack, &look.upMovePack, &look.rightMovePack, &look.attackPack}) {
        auto frames = std::make_shared<terrarch::core::SpritePack>();
        frames->frames = {{Named(name + " a"), 0.1f}, {Named(name + " b"), 0.1f}};
        frames->defaultSprite = frames->frames[0].sprite;
        *pack = frames;
    }
    return look;
}

struct UnitViewsTest : testing::ViewsFixture {
    // Incremented before use, so the first unit gets 1 and none gets 0, the empty identity.
    std::int32_t lastUid = 0;
    UnitViewsTest() {
        // Wolves have looks for levels 0 and 1; any other level makes the fake table throw.
        looks.looks[{EObjectType::Wolf, 0}] = Look("wolf 0");
        looks.looks[{EObjectType::Wolf, 1}] = Look("wolf 1");
    }
    // Adds the type, level and pack type that select a look, and the animation to begin with. No
    // colour is added, so tests that need one put it on themselves.
    GameEntity& Wolf(std::string animation = std::string(AnimationKeys::IDLE)) {
        GameEntity& unit = game.CreateEntity();
        unit.AddUid(Uid(++lastUid));
        unit.AddPosition({5, 2.5f});
        unit.AddObjectType(EObjectType::Wolf);
        unit.AddLevel(0);
        unit.AddUnitSpritePack(data::ESpritePackType::Standard);
        unit.AddCurrentAnimation(std::move(animation));
        return unit;
    }
    static std::string Shown(UnitView& view) {
        const auto& sprite = view.Model()->SpriteRenderer().GetSprite();
        return sprite ? sprite->Name() : "none";
    }
    // The flag is set before the listeners hear of it. The colour is read after the death
    // listeners have run, so a colour they put on the unit is the one passed on.
    void TellDead(GameEntity& unit) {
        unit.IsDead(true);
        testing::Deliver(unit.DeadAddedListener().value, [&](auto& l) { l.OnDeadAdded(unit); });
        testing::Deliver(unit.ColorAddedListener().value,
                         [&](auto& l) { l.OnColorAdded(unit, unit.Color().Value); });
    }
};

TEST_F(UnitViewsTest, LinkingShowsTheLookOfTheUnitTypeAndLevel) {
    GameEntity& unit = Wolf();
    UnitView& view = ShowUnit(unit);
    EXPECT_EQ(Shown(view), "wolf 0 idle");
    // Linking also writes the sprite shown back to the entity.
    EXPECT_EQ(unit.Sprite().Value->Name(), "wolf 0 idle");
    EXPECT_EQ(view.Renderer()->SortingOrder(), 900);
    EXPECT_EQ(&view.Model()->GetTransform().Parent()->GetGameObject(), &view.GetGameObject());
    const auto* idle = view.Model()->TweenAnimator().Current();
    // Without this check, the comparison at the end could pass with two null animations.
    ASSERT_NE(idle, nullptr);

    unit.ReplaceLevel(1);
    testing::Deliver(unit.LevelAddedListener().value, [&](auto& l) { l.OnLevelAdded(unit, 1); });
    EXPECT_EQ(Shown(view), "wolf 1 idle");  // still idle, in the new level's look
    // The same animation object is still current, so the change of level swapped the sprite
    // without starting a new animation.
    EXPECT_EQ(view.Model()->TweenAnimator().Current(), idle);
}

TEST_F(UnitViewsTest, AMissingLookAbortsTheLink) {
    GameEntity& unit = Wolf();
    unit.ReplaceLevel(7);
    // The view is put together by hand because ShowUnit would throw before returning it, and the
    // checks below need it.
    UnitView& view = *units.Spawn();
    view.SetModel(*models.Spawn());
    EXPECT_THROW(view.Link(unit), std::out_of_range);
    EXPECT_EQ(view.GetEntity(), nullptr);
    // A failed link must not leave a reference on the entity, so the count stays at 1.
    EXPECT_EQ(unit.RetainCount(), 1);
}

TEST_F(UnitViewsTest, UnitsFaceWhereTheyGo) {
    GameEntity& unit = Wolf();
    UnitView& view = ShowUnit(unit);
    const auto& renderer = view.Model()->SpriteRenderer();
    const struct {
        float x;
        // The unit starts at x 5. Going to 4 mirrors it, staying at 4 keeps that, going to 6 turns
        // it back and staying at 6 changes nothing.
        bool mirrored;
    } moves[] = {{4, true}, {4, true}, {6, false}, {6, false}};
    for (const auto& move : moves) {
        unit.ReplacePosition({move.x, 2.5f});
        testing::Deliver(unit.PositionAddedListener().value, [&](auto& l) {
            l.OnPositionAdded(unit, {move.x, 2.5f});
        });
        EXPECT_EQ(renderer.FlipX(), move.mirrored) << move.x;
    }
    for (const auto direction :
         {ELookDirection::Left, ELookDirection::Down, ELookDirection::Left, ELookDirection::Right}) {
        unit.ReplaceLook(direction);
        testing::Deliver(unit.LookAddedListener().value, [&](auto& l) { l.OnLookAdded(unit, direction); });
        EXPECT_EQ(renderer.FlipX(), direction == ELookDirection::Left);
        EXPECT_EQ(view.Model()->LookDirectionProperty().Value(), direction);
    }
}

TEST_F(UnitViewsTest, DeathPlaysDeathWhenDamagedAndLiesStillOtherwise) {
    for (const bool damaged : {true, false}) {
        for (const bool coloured : {false, true}) {
            SCOPED_TRACE(::testing::Message() << damaged << coloured);
            GameEntity& unit = Wolf();
            if (coloured) unit.AddColor({0, 0, 1, 1});
            UnitView& view = ShowUnit(unit);
            // The flag is set without delivering its event, so no flash starts and death alone
            // decides the colour.
            unit.IsDamaged(damaged);
            TellDead(unit);
            EXPECT_EQ(unit.CurrentAnimation().Value, damaged ? "Death" : "DeathIdle");
            // A colour the unit already had outlasts its death; without one it takes the death
            // colour.
            EXPECT_EQ(view.Renderer()->GetColor(),
                      Byte(coloured ? terrarch::core::Color{0, 0, 1, 1} : testing::kDeath));
            view.Unlink();
        }
    }
}

TEST_F(UnitViewsTest, ANewColourEndsTheDamageFlash) {
    GameEntity& unit = Wolf();
    UnitView& view = ShowUnit(unit);
    unit.IsDamaged(true);
    testing::Deliver(unit.DamagedAddedListener().value, [&](auto& l) { l.OnDamagedAdded(unit); });
    EXPECT_EQ(view.Renderer()->GetColor(), Byte(testing::kDamage));
    // The flash is still under way here, as the colour has to arrive in the middle of it.
    RunFor(0.2);
    unit.AddColor({0, 1, 0, 1});
    testing::Deliver(unit.ColorAddedListener().value,
                     [&](auto& l) { l.OnColorAdded(unit, unit.Color().Value); });
    // By now 0.7 s have passed since the hit, longer than the 0.6 s in which the second unit below
    // is back to normal, so a flash still running would have shown itself.
    RunFor(0.5);
    EXPECT_EQ(view.Renderer()->GetColor(), Byte({0, 1, 0, 1}));

    // left alone, the flash fades back to the colour the unit has at its end
    GameEntity& other = Wolf();
    UnitView& second = ShowUnit(other);
    other.IsDamaged(true);
    testing::Deliver(other.DamagedAddedListener().value, [&](auto& l) { l.OnDamagedAdded(other); });
    RunFor(0.6);
    EXPECT_EQ(second.Renderer()->GetColor(), Byte(testing::kDefault));
}

TEST_F(UnitViewsTest, TheBrainRestsWhileTheUnitAppears) {
    GameEntity& unit = Wolf(std::string(AnimationKeys::APPEAR));
    auto brain = std::make_shared<testing::CountingBrain>();
    // The brain has to be there before linking, because linking starts the appearance, which stops
    // it.
    unit.AddBrain(brain);
    UnitView& view = ShowUnit(unit);
    EXPECT_EQ(brain->stops, 1);
    // The model starts 4 units above its place and has come down to 0 when the appearance ends.
    EXPECT_FLOAT_EQ(view.Model()->GetTransform().LocalPosition().y, 4.0f);
    RunFor(0.3);
    // The counter is back at 0, so the one stop was matched by one resume.
    EXPECT_EQ(brain->stops, 0);
    EXPECT_EQ(particles.played, 1);
    EXPECT_FLOAT_EQ(view.Model()->GetTransform().LocalPosition().y, 0.0f);
}

TEST_F(UnitViewsTest, AnAppearanceThatDoesNotStartLeavesTheBrainRunning) {
    GameEntity& unit = Wolf(std::string(AnimationKeys::APPEAR));
    auto brain = std::make_shared<testing::CountingBrain>();
    unit.AddBrain(brain);
    // a model that was never handed out has an inactive animator
    UnitView& view = *units.Spawn();
    Impls::AnimalUnitView& model = *models.Spawn();
    model.TweenAnimator().SetActive(false);
    view.SetModel(model);
    view.Link(unit);
    EXPECT_EQ(brain->stops, 0);
    RunFor(0.5);
    // A resume without a stop would make the counter -1, so this rules out a stray call as well as
    // a late stop.
    EXPECT_EQ(brain->stops, 0);
}

TEST_F(UnitViewsTest, GivingBackAUnitGivesBackItsModel) {
    GameEntity& unit = Wolf(std::string(AnimationKeys::MOVING));
    UnitView& view = ShowUnit(unit);
    // Fetched before the entity is destroyed, since the view gives its model away then. The cast
    // holds because the fixture's model pool makes this type.
    Impls::AnimalUnitView* model = static_cast<Impls::AnimalUnitView*>(view.Model());
    // No event is delivered by hand here; destroying the entity is enough to send both the view
    // and its model back to their pools.
    unit.Destroy();
    EXPECT_EQ(units.despawns, 1);
    EXPECT_EQ(models.despawns, 1);
    EXPECT_EQ(model->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(model->TweenAnimator().IsActive());
    EXPECT_EQ(model->SpriteRenderer().GetMaterial(), templateMaterial);
    EXPECT_EQ(model->GetTransform().Position(), terrarch::core::ConstantValues::HiddenPosition);
}

}  // namespace
}  // namespace terrarch::ecs::core
