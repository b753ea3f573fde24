// Collections of item views: creation through the container, reuse of pooled items, resizing from the
// front, editor-filled lists and keyed maps.
#include "game/ui/framework/ui_collection.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::ui::framework {
namespace {

/// What the item views tell the test: how many copies were injected, which labels were destroyed.
struct BuildJournal {
    // Goes up once for each injected copy, so a reused item leaves it unchanged.
    int builds = 0;
    std::set<int> destroyed;
};

struct ItemView final : core::UiView, IParametrizedView<int> {
    using InjectMethod = engine::di::Inject<BuildJournal&>;
    // Numbers the copies from 1: the count rises first and the result becomes the label, so the
    // third copy built is 3. A label identifies the copy, whatever value it is showing.
    void Construct(BuildJournal& j) {
        journal = &j;
        label = ++j.builds;
    }
    void Parametrize(int v) override { value = v; }
    // Uses the journal pointer without a check, so a view has to be injected before it is
    // destroyed.
    void OnDestroy() override { journal->destroyed.insert(label); }

    BuildJournal* journal = nullptr;
    int label = 0;  // its build number
    int value = 0;
};

// Its key comes in with its parameters: Key() is an empty string until Parametrize has run, so a
// collection can file the view only after that.
struct KeyedView final : core::UiView, IUniqueView<std::string>, IParametrizedView<std::string, int> {
    using InjectMethod = engine::di::Inject<BuildJournal&>;
    void Construct(BuildJournal& j) { ++j.builds; }
    std::string Key() const override { return key; }
    void Parametrize(std::string k, int v) override {
        key = std::move(k);
        value = v;
    }

    std::string key;
    int value = 0;
};

class CollectionTest : public ::testing::Test {
  protected:
    // Binds the fixture's own journal, so what the views write during injection can be read
    // directly by the tests.
    void SetUp() override { container.Bind<BuildJournal>().FromInstance(journal).AsSingle(); }

    /// A collection component on a list object under the canvas, its items going under the list object.
    template <typename TCollection, typename TView>
    TCollection& MakeCollection() {
        engine::scene::GameObject& list = engine::ui::CreateUiObject(scene, "List", &canvas.GetTransform());
        auto& collection = list.AddComponent<TCollection>();
        collection.SetItemTemplate(
            {"Item", [](engine::scene::GameObject& root) { root.AddComponent<TView>(); }, true});
        collection.SetCollectionRoot(&list.GetTransform());
        // The component was added straight to the object, bypassing the container, so it is
        // injected by hand before it is used to create items.
        container.Inject(collection);
        return collection;
    }
    template <typename TCollection>
    static std::vector<int> Labels(const TCollection& collection) {
        // Follows the collection's own iteration, so one comparison checks both which items are
        // live and their order.
        std::vector<int> labels;
        for (ItemView* view : collection)
            labels.push_back(view->label);
        return labels;
    }

    // Declared before the scene and so destroyed after it; a view that goes down with the scene
    // can still write its label here.
    BuildJournal journal;
    engine::scene::Scene scene;
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    engine::di::Container container;
};

TEST_F(CollectionTest, ListCreatesInjectedShownChildrenInOrderAndDestroysOnRemove) {
    auto& list = MakeCollection<UiListCollection<ItemView, int>, ItemView>();
    ItemView& a = list.Create(7);
    list.Create(8);
    list.Create(9);
    EXPECT_EQ(journal.builds, 3);
    EXPECT_EQ(a.value, 7);
    EXPECT_TRUE(a.IsShow());
    EXPECT_EQ(a.GetTransform().Parent(), &list.GetTransform());
    EXPECT_EQ(Labels(list), (std::vector<int>{1, 2, 3}));

    // Removes copy 2 by index and then copy 1 by reference, leaving copy 3 as the sole item at
    // index 0.
    list.RemoveAt(1);
    list.Remove(a);
    // Destruction is deferred, so the set of destroyed labels is read after the flush.
    scene.FlushDestroyed();
    EXPECT_EQ(journal.destroyed, (std::set<int>{1, 2}));
    EXPECT_EQ(Labels(list), (std::vector<int>{3}));
    // With one item left, index 1 is the first past the end; a negative index is refused in the
    // same way.
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);

    list.Clear();
    scene.FlushDestroyed();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(journal.destroyed, (std::set<int>{1, 2, 3}));
}

TEST_F(CollectionTest, PooledClearThenTwoCreatesReusesFirstTwoInDisplayOrder) {
    auto& pooled = MakeCollection<UiPooledCollection<ItemView, int>, ItemView>();
    ItemView& first = pooled.Create(1);
    ItemView& second = pooled.Create(2);
    ItemView& third = pooled.Create(3);

    IUiPooledCollection<ItemView, int>& items = pooled;  // as list screens see it
    // Clearing hides the items and keeps them for reuse, so the count drops to 0 while the three
    // views still exist.
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_FALSE(first.IsShow());

    // The pool holds copies 1, 2 and 3 in display order and gives them out from the front: two
    // creates take 1 and 2, and 3 stays hidden. Taking from the back would return 3 first and
    // reorder the list on each refill.
    ItemView& again1 = items.Create(10);
    ItemView& again2 = items.Create(20);
    EXPECT_EQ(journal.builds, 3);  // nothing built
    EXPECT_EQ(&again1, &first);
    EXPECT_EQ(&again2, &second);
    EXPECT_EQ(first.value, 10);
    EXPECT_EQ(second.value, 20);
    EXPECT_TRUE(first.IsShow());
    EXPECT_FALSE(third.IsShow());
    EXPECT_EQ(Labels(pooled), (std::vector<int>{1, 2}));
    // Flushed so that any destruction queued by Clear would show up in the set checked next.
    scene.FlushDestroyed();
    EXPECT_TRUE(journal.destroyed.empty());
}

TEST_F(CollectionTest, PooledDespawnHandsOutTheOldestDespawnedFirst) {
    auto& pooled = MakeCollection<UiPooledCollection<ItemView>, ItemView>();
    ItemView& a = pooled.Create();
    ItemView& b = pooled.Create();
    pooled.Create();
    // Copy 2 enters the pool before copy 1, so the next two creates return them in that order, not
    // in label order.
    pooled.Despawn(b);
    pooled.Despawn(a);
    EXPECT_EQ(Labels(pooled), (std::vector<int>{3}));
    // An item already in the pool is refused; accepted twice, it could be handed to two callers at
    // once.
    EXPECT_THROW(pooled.Despawn(a), std::logic_error);
    EXPECT_EQ(&pooled.Create(), &b);
    EXPECT_EQ(&pooled.Create(), &a);
    EXPECT_EQ(pooled.Create().label, 4);  // pool empty: a new copy
    // Live order is the order of creation or reuse: 3 never left, 2 and 1 came back behind it, and
    // the new copy 4 goes last.
    EXPECT_EQ(Labels(pooled), (std::vector<int>{3, 2, 1, 4}));
}

/// A pooled item that can leave by itself.
struct LeavingView final : core::UiView, core::IDespawnable {
    // Keeps the callback the collection passes in; calling it later sends this item back to that
    // collection.
    void SetDespawn(std::function<void()> despawn) override { leave = std::move(despawn); }
    std::function<void()> leave;
};

TEST_F(CollectionTest, DespawnableItemsLeaveToTheirOwnCollectionWhichAnnouncesEachDespawn) {
    auto& pooled = MakeCollection<UiDespawnablePooledCollection<LeavingView>, LeavingView>();
    int despawns = 0;
    auto heard = pooled.OnItemDespawn().Subscribe([&](engine::rx::Unit) { ++despawns; });
    LeavingView& a = pooled.Create();
    LeavingView& b = pooled.Create();
    // Asserted because calling an empty std::function would throw std::bad_function_call.
    ASSERT_TRUE(a.leave);
    a.leave();
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(pooled.Count(), 1);
    EXPECT_FALSE(a.IsShow());
    EXPECT_EQ(*pooled.begin(), &b);
    EXPECT_THROW(a.leave(), std::logic_error);  // already gone: no second despawn
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(&pooled.Create(), &a);  // reused, and able to leave again
    // Clear announces each item it despawns: b and a are both live here, so the count goes from 1
    // to 3. Since a came back behind b, b enters the pool first and is the one the next create
    // returns.
    pooled.Clear();
    EXPECT_EQ(despawns, 3);
    a.leave = nullptr;
    EXPECT_EQ(&pooled.Create(), &b);
    ASSERT_TRUE(b.leave);
    b.leave();
    EXPECT_EQ(pooled.Count(), 0);
    EXPECT_EQ(despawns, 4);
}

TEST_F(CollectionTest, ResizeShrinksFromTheFrontAndGrowsAtTheBack) {
    auto& resizable = MakeCollection<UiResizableListCollection<ItemView>, ItemView>();
    // The same object seen through its base interface, so Resize is exercised by both routes.
    IUiResizableListCollectionBase<ItemView>& sized = resizable;
    auto& list = resizable;
    sized.Resize(5);
    EXPECT_EQ(Labels(list), (std::vector<int>{1, 2, 3, 4, 5}));

    // Going from 5 to 3 removes the two oldest items, 1 and 2; the survivors keep their order.
    sized.Resize(3);
    scene.FlushDestroyed();
    EXPECT_EQ(journal.destroyed, (std::set<int>{1, 2}));
    EXPECT_EQ(Labels(list), (std::vector<int>{3, 4, 5}));

    // Growing from 3 to 5 builds copies 6 and 7 behind the survivors. The destroyed copies are not
    // brought back.
    list.Resize(5);
    EXPECT_EQ(Labels(list), (std::vector<int>{3, 4, 5, 6, 7}));
    // Asking for the current size builds nothing, so the total stays at 5 + 2 = 7.
    list.Resize(5);
    EXPECT_EQ(journal.builds, 7);
    // A negative size is refused before anything is removed: the count is still 5 afterwards.
    EXPECT_THROW(list.Resize(-1), std::invalid_argument);
    EXPECT_EQ(list.Count(), 5);
}

TEST_F(CollectionTest, StaticClearForgetsItemsWithoutDestroyingThem) {
    engine::scene::GameObject& object = engine::ui::CreateUiObject(scene, "Static", &canvas.GetTransform());
    auto& collection = object.AddComponent<UiStaticCollection<ItemView>>();
    auto& item = engine::ui::CreateUiObject(scene, "Item", &object.GetTransform()).AddComponent<ItemView>();
    // This item was made by hand, so it is injected by hand; its OnDestroy needs the journal.
    container.Inject(item);
    item.Show();
    collection.Views.push_back(&item);
    EXPECT_EQ(&collection[0], &item);

    // The collection drops its pointers and does nothing to the views: the item is neither
    // destroyed nor hidden.
    collection.Clear();
    scene.FlushDestroyed();
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_TRUE(journal.destroyed.empty());
    EXPECT_TRUE(item.IsShow());
}

TEST_F(CollectionTest, KeyedDuplicateFailsAfterBuildingAndShowingAndKeepsTheFirst) {
    auto& map = MakeCollection<UiUniqueCollection<std::string, KeyedView, int>, KeyedView>();
    KeyedView& first = map.Create("oak", 1);
    // The key is read from the view, so the clash is found after the second copy has been built,
    // given its parameters and shown. That copy stays in the scene, outside the map.
    EXPECT_THROW(map.Create("oak", 2), std::logic_error);
    EXPECT_EQ(journal.builds, 2);
    std::vector<KeyedView*> built = canvas.GetComponentsInChildren<KeyedView>();
    // Asserted so that the next line can index both entries.
    ASSERT_EQ(built.size(), 2u);
    // The newcomer is picked by comparing addresses, which makes the test independent of the
    // search order.
    KeyedView* newcomer = built[0] == &first ? built[1] : built[0];
    EXPECT_TRUE(newcomer->IsShow());
    EXPECT_EQ(newcomer->value, 2);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(&map["oak"], &first);
    EXPECT_EQ(first.value, 1);
}

TEST_F(CollectionTest, MissingKeyGivesNoItemInTheOrderedMapAndFailsInTheHashMap) {
    auto& ordered = MakeCollection<UiUniqueOrderedCollection<std::string, KeyedView, int>, KeyedView>();
    auto& hashed = MakeCollection<UiUniqueCollection<std::string, KeyedView, int>, KeyedView>();
    ordered.Create("b", 1);
    hashed.Create("b", 1);
    // The ordered map returns a pointer and can answer with null; the hash map returns a
    // reference, so a missing key has to throw. Remove throws in both.
    EXPECT_EQ(ordered["a"], nullptr);
    EXPECT_THROW(hashed["a"], std::out_of_range);
    EXPECT_THROW(ordered.Remove("a"), std::out_of_range);
    EXPECT_THROW(hashed.Remove("a"), std::out_of_range);
    EXPECT_FALSE(ordered.Contains("a"));
    EXPECT_TRUE(hashed.Contains("b"));
}

TEST_F(CollectionTest, OrderedMapEnumeratesInInsertionOrderAfterRemovals) {
    auto& ordered = MakeCollection<UiUniqueOrderedCollection<std::string, KeyedView, int>, KeyedView>();
    for (const char* key : {"w", "a", "m", "c"})
        ordered.Create(key, 0);
    // Removing "a" and adding it again moves it from second place to last: w, a, m, c becomes w,
    // m, c and then w, m, c, a.
    ordered.Remove("a");
    ordered.Create("a", 5);
    std::vector<std::string> keys;
    ordered.ForEach([&keys](const KeyedView& view) { keys.push_back(view.key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"w", "m", "c", "a"}));
    ASSERT_NE(ordered["a"], nullptr);
    EXPECT_EQ(ordered["a"]->value, 5);
    // Checks the lookup of an item whose position shifted from fourth to third when "a" was
    // removed.
    EXPECT_EQ(ordered["c"]->key, "c");

    ordered.Clear();
    EXPECT_EQ(ordered.Count(), 0);
    EXPECT_EQ(ordered["w"], nullptr);
}

TEST_F(CollectionTest, UniqueStaticEntersItsEditorListOnFirstWake) {
    engine::scene::GameObject& object = engine::ui::CreateUiObject(scene, "Static", &canvas.GetTransform());
    // Switched off before the component is added, so that the component does not wake while its
    // list is still empty.
    object.SetActive(false);
    auto& collection = object.AddComponent<UiUniqueStaticCollection<std::string, KeyedView>>();
    for (const char* key : {"x", "y"}) {
        auto& view = engine::ui::CreateUiObject(scene, key, &object.GetTransform()).AddComponent<KeyedView>();
        // The key has to be in place before the collection wakes, since that is when the views are
        // filed under their keys.
        view.Parametrize(key, 0);
        collection.views.push_back(&view);
    }
    EXPECT_EQ(collection.Count(), 0);
    // Activation wakes the collection, which takes in both views; until then its count is 0
    // although the list is filled.
    object.SetActive(true);
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection["y"].key, "y");

    // Removal by key also takes the view out of the editor list, so the list and the map stay in
    // step.
    collection.Remove("x");
    EXPECT_EQ(collection.views.size(), 1u);
    EXPECT_FALSE(collection.Contains("x"));
    EXPECT_THROW(collection["x"], std::out_of_range);
}

}  // namespace
}  // namespace terrarch::ui::framework
