// The item and building view pools and factories: views made in advance, handed out linked, given back
// when unlinked; tile buildings take their tile link.
#include <gtest/gtest.h>

#include "game/core/pixel_sprites.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/economy/item_factory.hpp"
#include "game/world/settlements/objects/settlement_view_pools.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

// Answers every item type with no icon, so the item views in these tests have to work without one.
class NoIcons final : public data::IItemIconsDatabase {
  public:
    std::optional<data::SpriteId> GetIcon(data::EItemType) const override { return std::nullopt; }
    const data::PrefabId& ItemView() const override { return prefab; }
    // Kept as a member because ItemView returns a reference to it. It matches the name given to
    // the view template in the fixture below.
    data::PrefabId prefab = "view_item";
};

struct ItemFactoryTest : ecs::core::testing::ViewsFixture {
    ecs::core::Impls::GameUtils utils{game};
    NoIcons icons;
    core::PixelSpriteCatalogue sprites;
    // Three views instead of the default capacity keep the counts easy to follow.
    Impls::ItemViewPool pool{container, scene, ItemViewTemplate("view_item"), 3};
    Impls::ItemFactory factory{pool};

    // The bindings are made after the pool member is constructed but before any test calls
    // Initialize, which is when the views are created.
    ItemFactoryTest() {
        container.Bind<ecs::core::IGameUtils>().FromInstance(utils);
        container.Bind<data::IItemIconsDatabase>().FromInstance(icons);
        container.Bind<core::PixelSpriteCatalogue>().FromInstance(sprites);
    }
};

TEST_F(ItemFactoryTest, ViewsAreMadeInAdvanceAndComeBackWhenUnlinked) {
    EXPECT_STREQ(Impls::ItemViewPool::kGroupName, "[Pool] ItemView");
    EXPECT_EQ(Impls::ItemViewPool::kCapacity, 256);
    pool.Initialize();
    EXPECT_EQ(pool.FreeCount(), 3);
    // Each view made in advance is a root of the scene, even while it waits unused in the pool.
    EXPECT_EQ(scene.RootCount(), 3u);

    auto& carrier = utils.CreateUnit(data::EObjectType::Human, {1, 1}, 0);
    auto& item = contexts.Item().CreateEntity();
    // Owner and type are set before the item goes to the factory, so the view is linked to a
    // complete item.
    item.AddOwner(carrier.Uid().Value);
    item.AddItemType(data::EItemType::Wood);
    factory.Instantiate(item);
    ASSERT_TRUE(item.HasLink());
    // The component stores the link through its interface, so the cast proves that an item view
    // was attached and not some other link.
    auto* view = dynamic_cast<ItemView*>(item.Link().Value);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEntity(), &item);
    EXPECT_EQ(pool.FreeCount(), 2);

    // Unlinking is all it takes to give a view back; there is no separate call to the pool. The
    // view is moved out of sight rather than destroyed, so the pointer can still be used below.
    view->Unlink();
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(view->GetTransform().Position(), core::ConstantValues::HiddenPosition);
}

TEST_F(ItemFactoryTest, BuildingsTakeAPooledViewAndTileBuildingsTheirTileLink) {
    EXPECT_STREQ(Impls::BuildingViewPool::kGroupName, "[Pool] BuildingView");
    EXPECT_EQ(Impls::BuildingViewPool::kCapacity, 256);
    // Declared before the factory that refers to it, so it outlives the factory at the end of the
    // test.
    test::RecordingTiles tiles;
    Impls::BuildingViewPool buildingPool{container, scene, BuildingViewTemplate("view_building"), 2};
    Impls::BuildingFactory buildingFactory{game, tiles, buildingPool};
    buildingPool.Initialize();
    EXPECT_EQ(buildingPool.FreeCount(), 2);

    auto& hut = utils.CreateBuilding(data::EObjectType::HumanHut, {3, 3});
    // An ordinary building takes the pool path: a view is taken, linked and set up, and the free
    // count falls from 2 to 1.
    buildingFactory.Instantiate(hut);
    auto* view = dynamic_cast<BuildingView*>(hut.Link().Value);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEntity(), &hut);
    EXPECT_EQ(buildings.initialized, std::vector<ecs::generated::GameEntity*>{&hut});  // the view ran its initializers
    EXPECT_EQ(buildingPool.FreeCount(), 1);

    auto& wall = utils.CreateBuilding(data::EObjectType::WoodenWall, {5, 5});
    // A tile building goes to the tile service instead, and its link component ends up holding the
    // one shared link of the fake.
    buildingFactory.Instantiate(wall);
    EXPECT_EQ(wall.Link().Value, &tiles.link);
    EXPECT_EQ(tiles.link.links, 1);
    // drawn once its cell is known, with the neighbours that connect to it
    EXPECT_EQ(tiles.redrawn, (std::vector<core::Vector2Short>{{5, 5}, {5, 6}, {5, 4}, {4, 5}, {6, 5}}));
    // Still 1, the hut's view being the only one out: the wall took nothing from the pool.
    EXPECT_EQ(buildingPool.FreeCount(), 1);
}

}  // namespace
}  // namespace terrarch::world::settlements
