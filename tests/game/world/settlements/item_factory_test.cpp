// The item view pool and factory: views made in advance, handed out linked, given back when unlinked.
#include <gtest/gtest.h>

#include "game/core/pixel_sprites.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/settlements/item_factory.hpp"
#include "game/world/settlements/settlement_view_pools.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"

namespace terrarch::world::settlements {
namespace {

class NoIcons final : public data::IItemIconsDatabase {
  public:
    // No item has an icon here, so a view must also cope with an item type that lacks one.
    std::optional<data::SpriteId> GetIcon(data::EItemType) const override { return std::nullopt; }
    const data::PrefabId& ItemView() const override { return prefab; }
    data::PrefabId prefab = "view_item";
};

struct ItemFactoryTest : ecs::core::testing::ViewsFixture {
    ecs::core::Impls::GameUtils utils{game};
    NoIcons icons;
    core::PixelSpriteCatalogue sprites;
    // Makes three views in advance, a small number that the test can count; it is independent of
    // kCapacity.
    Impls::ItemViewPool pool{container, scene, ItemViewTemplate("view_item"), 3};
    Impls::ItemFactory factory{pool};

    // Runs after the pool is constructed but before the test calls Initialize, so the bindings are
    // in place when the views are made.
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
    EXPECT_EQ(scene.RootCount(), 3u);

    auto& carrier = utils.CreateUnit(data::EObjectType::Human, {1, 1}, 0);
    auto& item = contexts.Item().CreateEntity();
    // Owner and type are set before Instantiate, so the item is complete when its view is linked.
    item.AddOwner(carrier.Uid().Value);
    item.AddItemType(data::EItemType::Wood);
    factory.Instantiate(item);
    ASSERT_TRUE(item.HasLink());
    // The link is held through a general interface; the cast proves that an ItemView stands behind
    // it.
    auto* view = dynamic_cast<ItemView*>(item.Link().Value);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetEntity(), &item);
    EXPECT_EQ(pool.FreeCount(), 2);

    view->Unlink();
    // Unlinking returns the view to the pool instead of destroying it, so the pointer may still be
    // read below.
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(view->GetTransform().Position(), core::ConstantValues::HiddenPosition);
}

}  // namespace
}  // namespace terrarch::world::settlements
