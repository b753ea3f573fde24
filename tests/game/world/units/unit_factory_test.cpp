// The unit factory and the model factory: the look variant kept, replaced and stored, a single variant
// leaving SpriteIndex alone, pools grouped by type and sorted by index, a type without pools, the pools
// bound from the unit table, and the view pair linked to the entity.
#include <gtest/gtest.h>

#include <map>

#include "game/data/unit_settings.hpp"
#include "game/world/units/life/unit_factory.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::EObjectType;
using ecs::core::Impls::AnimalUnitView;
using ecs::generated::GameEntity;

/// A model pool that hands out models made by the test.
class FixedModelPool final : public IUnitModelViewPool {
  public:
    // Keeps a reference to the model, so the model must outlive the pool. The fixture gives all
    // its pools the same model, which is why a test tells them apart by their spawn counts and not
    // by what they return.
    FixedModelPool(EObjectType type, std::int32_t index, UnitModelView& model) : type_(type), index_(index), model_(model) {}
    EObjectType Type() const override { return type_; }
    std::int32_t Index() const override { return index_; }
    UnitModelView* Spawn() override {
        ++spawns;
        return &model_;
    }
    // The model is borrowed from the test, so there is nothing to take back, and the spawn count
    // is left as it is.
    void Despawn(UnitModelView*) override {}
    int spawns = 0;

  private:
    EObjectType type_;
    std::int32_t index_;
    UnitModelView& model_;
};

struct UnitFactoryTest : ecs::core::testing::ViewsFixture {
    map::test::ScriptedRandom random;
    AnimalUnitView& model = *models.Spawn();
    // three human variants given out of order, a wolf's single one between them
    FixedModelPool human2{EObjectType::Human, 2, model}, human0{EObjectType::Human, 0, model},
        wolf{EObjectType::Wolf, 0, model}, human1{EObjectType::Human, 1, model};
    // The human pools arrive as 2, 0, 1 with the wolf's among them. Without sorting by index, a
    // draw of 1 would land on variant 0; with it, the draw and the variant agree.
    Impls::UnitModelFactory factory{{&human2, &wolf, &human0, &human1}, random};

    GameEntity& Unit(EObjectType type) {
        GameEntity& unit = game.CreateEntity();
        unit.AddObjectType(type);
        return unit;
    }
    /// Which human pool handed out the last model.
    int Chosen() {
        const std::map<int, int> spawns{{0, human0.spawns}, {1, human1.spawns}, {2, human2.spawns}};
        // Stays -1 when no human pool has spawned since the last call. If several had, the highest
        // index would win, so a test calls this after each Create.
        int chosen = -1;
        for (const auto& [index, count] : spawns)
            if (count > 0) chosen = index;
        // Cleared so that the next call sees only later spawns; otherwise variant 2, used first,
        // would hide variants 0 and 1 afterwards.
        human0.spawns = human1.spawns = human2.spawns = 0;
        return chosen;
    }
};

// Goes through the four states SpriteIndex can be in with three variants: in range (2), too high
// (5), absent, and negative (-1). Only the first is kept as it is; each of the others costs one
// draw, and the result is written to the entity.
TEST_F(UnitFactoryTest, AKeptVariantIsUsedAndABadOneIsReplacedAndStored) {
    GameEntity& loaded = Unit(EObjectType::Human);
    loaded.AddSpriteIndex(2);
    factory.Create(loaded);
    EXPECT_EQ(Chosen(), 2);
    EXPECT_EQ(loaded.SpriteIndex().Value, 2);
    EXPECT_TRUE(random.bounds.empty());  // nothing drawn

    GameEntity& stale = Unit(EObjectType::Human);
    stale.AddSpriteIndex(5);
    random.draws = {1};
    factory.Create(stale);
    // The valid variants are 0 to 2, so the stored 5 is refused and one draw is asked for with the
    // number of human pools, 3, as its bound. The list was empty until here because the first unit
    // drew nothing.
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(Chosen(), 1);  // sorted by index: draw 1 is variant 1, not the second pool given
    EXPECT_EQ(stale.SpriteIndex().Value, 1);

    GameEntity& fresh = Unit(EObjectType::Human);
    random.draws = {0};
    factory.Create(fresh);
    EXPECT_EQ(Chosen(), 0);
    ASSERT_TRUE(fresh.HasSpriteIndex());
    EXPECT_EQ(fresh.SpriteIndex().Value, 0);

    GameEntity& negative = Unit(EObjectType::Human);
    // A check against the number of variants alone would let -1 through, so this case pins the
    // lower bound too.
    negative.AddSpriteIndex(-1);
    random.draws = {2};
    factory.Create(negative);
    EXPECT_EQ(Chosen(), 2);
    EXPECT_EQ(negative.SpriteIndex().Value, 2);
}

// With a single pool the stored index is not consulted: 7 matches no wolf variant, yet the wolf
// pool serves the unit and the 7 stays. No random number is spent, so the scripted draws need no
// entry.
TEST_F(UnitFactoryTest, ASingleVariantIsAlwaysUsedAndNothingIsWritten) {
    GameEntity& plain = Unit(EObjectType::Wolf);
    factory.Create(plain);
    EXPECT_FALSE(plain.HasSpriteIndex());
    GameEntity& odd = Unit(EObjectType::Wolf);
    odd.AddSpriteIndex(7);
    factory.Create(odd);
    EXPECT_EQ(odd.SpriteIndex().Value, 7);
    EXPECT_EQ(wolf.spawns, 2);
    EXPECT_TRUE(random.bounds.empty());
}

TEST_F(UnitFactoryTest, ATypeWithoutPoolsIsAConfigurationError) {
    GameEntity& bear = Unit(EObjectType::Bear);
    // Caught by hand because the message is compared as well as the type. ADD_FAILURE covers the
    // case in which nothing is thrown.
    try {
        factory.Create(bear);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[UnitModelFactory] No pool for object type Bear");
    }
}

/// A look of one-pixel sprites.
terrarch::core::UnitSpritePack Look() {
    const auto sprite = [](const std::string& name) {
        return engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1), {0.5f, 0}, 16, name);
    };
    terrarch::core::UnitSpritePack look;
    look.idleSprite = sprite("idle");
    // Loops over the members' addresses so that the assignment reaches the look itself. Each gets
    // a pack of its own with one frame, and that frame's sprite doubles as the default.
    for (auto* pack : {&look.downMovePack, &look.upMovePack, &look.rightMovePack, &look.attackPack}) {
        auto frames = std::make_shared<terrarch::core::SpritePack>();
        frames->frames = {{sprite("a"), 0.1f}};
        frames->defaultSprite = frames->frames[0].sprite;
        *pack = frames;
    }
    return look;
}

/// Templates by view id: the unit view and the animal model.
struct BoundPoolsTest : ecs::core::testing::ViewsFixture {
    engine::scene::Template unitView = ecs::core::testing::ViewTemplate<UnitView>("view_unit", nullptr);
    engine::scene::Template animal = ecs::core::testing::ViewTemplate<AnimalUnitView>("model", templateMaterial);
    map::test::ScriptedRandom random;

    // The returned function captures this and hands out pointers to the fixture's own templates,
    // so it must not outlive the fixture. Any id starting with unit_model_ gives the animal
    // template, whatever its number, and an unknown id gives null.
    UnitTemplateLookup Lookup() {
        return [this](const std::string& id) -> const engine::scene::Template* {
            if (id == "view_unit") return &unitView;
            if (id.rfind("unit_model_", 0) == 0) return &animal;
            return nullptr;
        };
    }
    // Numbers the prefabs of each type from 0: Wolf with 1 and Human with 2 give unit_model_0 for
    // the wolf and unit_model_0 and unit_model_1 for the human.
    static data::Impls::UnitDatabase Table(std::vector<std::pair<EObjectType, int>> variants) {
        data::Impls::UnitDatabase::Data data;
        data.unitView = "view_unit";
        for (const auto& [type, count] : variants) {
            data::UnitVo row;
            row.SetType(type);
            for (int i = 0; i < count; ++i)
                row.prefabs.push_back("unit_model_" + std::to_string(i));
            data.units.push_back(row);
        }
        return data::Impls::UnitDatabase(std::move(data));
    }
};

TEST_F(BoundPoolsTest, TheTableBindsOneUnitViewPoolAndAModelPoolPerTypeAndVariant) {
    const auto table = Table({{EObjectType::Wolf, 1}, {EObjectType::Human, 2}});
    BindUnitPools(container, table, scene, Lookup());
    container.Bind<ecs::core::IRandomProvider>().FromInstance(static_cast<ecs::core::IRandomProvider&>(random));
    container.BindInterfacesTo<Impls::UnitModelFactory>().AsSingle();
    container.BindInterfacesTo<Impls::UnitFactory>().AsSingle();
    container.Start();

    auto& views = dynamic_cast<UnitViewPool&>(container.Resolve<IUnitViewPool>());
    EXPECT_EQ(views.GroupName(), "[Pool] UnitView");
    EXPECT_EQ(views.FreeCount(), 256);  // made at start
    const auto pools = container.ResolveAll<IUnitModelViewPool>();
    // One wolf variant and two human ones make three pools. The test stops here on another count,
    // since pools[2] is indexed further down.
    ASSERT_EQ(pools.size(), 3u);
    std::vector<std::string> names;
    for (IUnitModelViewPool* pool : pools) {
        auto& concrete = dynamic_cast<UnitModelViewPool&>(*pool);
        names.push_back(concrete.GroupName());
        EXPECT_EQ(concrete.FreeCount(), 32);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"[Pool] Wolf_0", "[Pool] Human_0", "[Pool] Human_1"}));

    // the factory: a model of the entity's type, injected as its own class, carried by a linked view
    looks.looks[{EObjectType::Human, 0}] = Look();
    GameEntity& human = game.CreateEntity();
    human.AddUid(ecs::core::Uid(1));
    human.AddObjectType(EObjectType::Human);
    human.AddLevel(0);
    human.AddPosition({2, 3});
    human.AddUnitSpritePack(data::ESpritePackType::Standard);
    // Two human variants are bound, so the factory draws, and 1 selects Human_1, the third pool in
    // binding order. That pool goes from 32 free models to 31 and the view pool from 256 to 255.
    random.draws = {1};
    container.Resolve<IUnitFactory>().Instantiate(human);
    EXPECT_EQ(human.SpriteIndex().Value, 1);
    ASSERT_TRUE(human.HasLink());
    auto* view = dynamic_cast<UnitView*>(human.Link().Value);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEntity(), &human);
    ASSERT_NE(view->Model(), nullptr);
    EXPECT_EQ(dynamic_cast<UnitModelViewPool&>(*pools[2]).FreeCount(), 31);  // Human_1 gave it
    EXPECT_EQ(views.FreeCount(), 255);
}

TEST_F(BoundPoolsTest, AMissingTemplateIsAConfigurationError) {
    auto table = Table({{EObjectType::Wolf, 1}});
    // Answers null for every id, the unit view's included. The error is expected from the binding
    // itself, before the container is started.
    const auto none = [](const std::string&) -> const engine::scene::Template* { return nullptr; };
    EXPECT_THROW(BindUnitPools(container, table, scene, none), std::logic_error);
}

}  // namespace
}  // namespace terrarch::world::units
