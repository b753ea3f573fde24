// The view of a delivered item: above its carrier, after it when the carrier goes, hidden without one.
#include <gtest/gtest.h>

#include "game/core/pixel_sprites.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/item_view.hpp"
#include "tests/game/ecs/core/views_fixture.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;
using generated::ItemEntity;
using Impls::Items::ItemView;

// Knows an icon for wood only; other types get no value, so a test that shows another item has to
// extend this first.
class OneIcon final : public data::IItemIconsDatabase {
  public:
    std::optional<data::SpriteId> GetIcon(data::EItemType type) const override {
        if (type == data::EItemType::Wood) return "icon_wood";
        return std::nullopt;
    }
    const data::PrefabId& ItemView() const override { return prefab; }
    // A member because `ItemView()` returns a reference to it, which must stay valid for as long
    // as the database does.
    data::PrefabId prefab = "view_item";
};

struct ItemViewTest : testing::ViewsFixture {
    Impls::GameUtils utils{game};
    OneIcon icons;
    terrarch::core::PixelSpriteCatalogue sprites;
    generated::ItemContext& items = contexts.Item();
    testing::CountingHidePool<ItemView> itemViews{
        container,
        scene,
        {"Item",
         [](engine::scene::GameObject& root) {
             // The inner call runs first: the view takes its renderer as a constructor argument,
             // so the renderer must already be on the object.
             root.AddComponent<ItemView>(root.AddComponent<engine::render::SpriteRenderer>());
         }},
        "items",
        0};
    std::vector<std::string> errors;
    // Declared after `errors`, which it writes to, so it is destroyed before that list. Messages
    // of other levels are ignored.
    engine::app::Connection sink =
        engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view m) {
            if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
        });

    // The palette goes in before the sheet because the sprite's row "w" refers to the palette's
    // key. The bindings must be there before a test spawns its first view.
    ItemViewTest() {
        sprites.LoadPalette(R"({"w": "#ffffff"})", "palette");
        sprites.LoadSheet(R"({"sprites": [{"id": "icon_wood", "rows": ["w"]}]})", "icons");
        container.Bind<IGameUtils>().FromInstance(utils);
        container.Bind<data::IItemIconsDatabase>().FromInstance(icons);
        container.Bind<terrarch::core::PixelSpriteCatalogue>().FromInstance(sprites);
    }
    ItemEntity& Item(Uid owner) {
        ItemEntity& item = items.CreateEntity();
        item.AddOwner(owner);
        item.AddItemType(data::EItemType::Wood);
        item.IsDelivering(true);
        return item;
    }
    // The item needs its owner and type before this call, since linking is what places the view
    // and picks its icon.
    ItemView& Show(ItemEntity& item) {
        ItemView& view = *itemViews.Spawn();
        view.Link(item);
        return view;
    }
};

TEST_F(ItemViewTest, AnItemRidesAboveItsCarrier) {
    GameEntity& carrier = utils.CreateUnit(data::EObjectType::Human, {4, 2.5f}, 0);
    ItemView& view = Show(Item(carrier.Uid().Value));
    auto* renderer = view.GetGameObject().GetComponent<engine::render::SpriteRenderer>();
    EXPECT_EQ(renderer->GetSprite(), sprites.Get("icon_wood"));
    EXPECT_TRUE(
        engine::scene::ApproxEqual(view.GetTransform().Position(), {4, 2.5f + ItemView::OFFSET_Y, 0}));
    EXPECT_EQ(renderer->SortingOrder(), 901);
    // One hold is the context's and the other is the linked view's.
    EXPECT_EQ(carrier.RetainCount(), 2);

    carrier.ReplacePosition({5, 3});
    // The test calls the position listeners itself, doing the work of an event feature. Replacing
    // the component changes the data, and this call is what tells the view.
    testing::Deliver(carrier.PositionAddedListener().value, [&](auto& l) {
        l.OnPositionAdded(carrier, {5, 3});
    });
    EXPECT_TRUE(engine::scene::ApproxEqual(view.GetTransform().Position(), {5, 3 + ItemView::OFFSET_Y, 0}));
}

TEST_F(ItemViewTest, WhenTheCarrierGoesFirstTheItemStaysUntilUnlinked) {
    GameEntity& carrier = utils.CreateUnit(data::EObjectType::Human, {4, 2}, 0);
    ItemEntity& item = Item(carrier.Uid().Value);
    ItemView& view = Show(item);
    const auto where = view.GetTransform().Position();
    carrier.Destroy();
    // Zero means that the view has dropped its hold too, not just the context. The view stays
    // where it was, as it belongs to the item and not to the carrier.
    EXPECT_EQ(carrier.RetainCount(), 0);
    EXPECT_EQ(view.GetTransform().Position(), where);
    EXPECT_EQ(itemViews.despawns, 0);
    view.Unlink();
    EXPECT_EQ(itemViews.despawns, 1);
    EXPECT_EQ(item.RetainCount(), 1);
}

TEST_F(ItemViewTest, AnItemDestroyedWhileLinkedLetsGoOfBoth) {
    GameEntity& carrier = utils.CreateUnit(data::EObjectType::Human, {4, 2}, 0);
    ItemEntity& item = Item(carrier.Uid().Value);
    Show(item);
    // Destroying the item gives the view back to the pool without an explicit unlink. The carrier
    // lives on with the context's hold alone and without the view's position listener.
    item.Destroy();
    EXPECT_EQ(itemViews.despawns, 1);
    EXPECT_EQ(item.RetainCount(), 0);
    EXPECT_EQ(carrier.RetainCount(), 1);
    EXPECT_FALSE(carrier.HasPositionAddedListener());
}

TEST_F(ItemViewTest, AnItemWithoutCarrierStaysHidden) {
    // No unit has this uid, so the lookup fails: one error is logged and the view is hidden. The
    // link itself still stands, which is why the unlink below returns the view to the pool.
    ItemView& view = Show(Item(Uid(999)));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(view.GetGameObject().GetComponent<engine::render::SpriteRenderer>()->Enabled());
    EXPECT_EQ(view.GetTransform().Position(), terrarch::core::ConstantValues::HiddenPosition);
    view.Unlink();
    EXPECT_EQ(itemViews.despawns, 1);
}

}  // namespace
}  // namespace terrarch::ecs::core
