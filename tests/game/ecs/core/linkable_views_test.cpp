// The link protocol: behaviour views, plain views, sibling order of UI views, and building tile links.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/linkable_view.hpp"

namespace terrarch::ecs::core {
namespace {

using generated::GameEntity;

/// Writes down what the protocol asks of it.
class JournalView final : public Impls::LinkableBehaviourView<GameEntity> {
  public:
    explicit JournalView(std::vector<std::string>& journal) : journal_(journal) {}
    // When set, `Subscribe` throws after writing its line, to test a link that breaks halfway.
    bool failSubscribe = false;

  protected:
    void Subscribe(GameEntity& entity) override {
        journal_.push_back("subscribe " + std::to_string(entity.CreationIndex()));
        if (failSubscribe) throw std::runtime_error("no look");
    }
    void Unsubscribe(GameEntity& entity) override {
        journal_.push_back("unsubscribe " + std::to_string(entity.CreationIndex()));
    }
    void InternalClear() override { journal_.push_back("clear"); }

  private:
    std::vector<std::string>& journal_;
};

// The same protocol for a view that is not a scene component: a test makes it directly, and its
// hooks are `Listen` and `Unlisten`.
class JournalPlainView final : public Impls::LinkableView<GameEntity> {
  public:
    explicit JournalPlainView(std::vector<std::string>& journal) : journal_(journal) {}

  protected:
    void Listen(GameEntity&) override { journal_.push_back("listen"); }
    void Unlisten(GameEntity&) override { journal_.push_back("unlisten"); }

  private:
    std::vector<std::string>& journal_;
};

// The hooks are empty because the tests use a row only for its place among its siblings, its
// visibility and its elements, and never link it to an entity.
class Row final : public Impls::LinkedUiView<GameEntity> {
  protected:
    void Subscribe(GameEntity&) override {}
    void Unsubscribe(GameEntity&) override {}
    void InternalClear() override {}
};

struct LinkableViewTest : ::testing::Test {
    Contexts contexts;
    generated::GameContext& game = contexts.Game();
    engine::scene::Scene scene;
    std::vector<std::string> journal;
    using Journal = std::vector<std::string>;

    JournalView& MakeView() { return scene.CreateObject("View").AddComponent<JournalView>(journal); }
};

TEST_F(LinkableViewTest, UnlinkClearsThenUnsubscribesAndReleases) {
    GameEntity& entity = game.CreateEntity();
    JournalView& view = MakeView();
    view.Link(entity);
    EXPECT_EQ(view.GetEntity(), &entity);
    EXPECT_EQ(entity.RetainCount(), 2);
    view.Unlink();
    // A second unlink must do nothing: the journal below holds one "clear" and one "unsubscribe".
    view.Unlink();
    // The clear comes before the unsubscribe. The number is the entity's creation index, 0 for the
    // first entity of this test's own contexts.
    EXPECT_EQ(journal, (Journal{"subscribe 0", "clear", "unsubscribe 0"}));
    EXPECT_EQ(entity.RetainCount(), 1);
    EXPECT_EQ(view.GetEntity(), nullptr);
}

TEST_F(LinkableViewTest, DestroyingTheEntityUnlinksTheView) {
    GameEntity& entity = game.CreateEntity();
    JournalView& view = MakeView();
    view.Link(entity);
    // Nobody calls `Unlink` here: the view hears of the destruction and runs the same steps. The
    // count falls to 0 because the context and the view both let go.
    entity.Destroy();
    EXPECT_EQ(journal, (Journal{"subscribe 0", "clear", "unsubscribe 0"}));
    EXPECT_EQ(view.GetEntity(), nullptr);
    EXPECT_EQ(entity.RetainCount(), 0);
}

/// Notes whether each step of the unlink still sees the entity; its clear may give the view back, which
/// unlinks again.
class WatchingView final : public Impls::LinkableBehaviourView<GameEntity> {
  public:
    explicit WatchingView(std::vector<std::string>& journal) : journal_(journal) {}
    // Makes the clear call `Unlink` while an unlink is already under way, as happens when clearing
    // a view hands it back to its owner.
    bool unlinkInClear = false;

  protected:
    void Subscribe(GameEntity&) override {}
    void Unsubscribe(GameEntity& entity) override {
        // Compares with the entity passed in, so a view that forgot its entity too early is noted
        // with a different line.
        journal_.push_back(GetEntity() == &entity ? "unsubscribe sees it" : "unsubscribe without it");
    }
    void InternalClear() override {
        journal_.push_back(GetEntity() ? "clear sees " + std::to_string(GetEntity()->CreationIndex())
                                       : "clear without it");
        // This nested call must not start the steps again. If it did, the journal would hold a
        // second "clear" or "unsubscribe".
        if (unlinkInClear) Unlink();
    }

  private:
    std::vector<std::string>& journal_;
};

TEST_F(LinkableViewTest, ClearAndUnsubscribeStillSeeTheEntity) {
    for (const bool unlinkInClear : {false, true}) {
        SCOPED_TRACE(unlinkInClear ? "the clear unlinks again" : "plain unlink");
        journal.clear();
        GameEntity& entity = game.CreateEntity();
        WatchingView& view = scene.CreateObject("View").AddComponent<WatchingView>(journal);
        view.unlinkInClear = unlinkInClear;
        view.Link(entity);
        view.Unlink();
        // Both cases expect the same two lines, so the nested unlink leaves no trace. The index is
        // read from the entity because the first one is not destroyed, and the second case
        // therefore gets a higher number.
        EXPECT_EQ(journal,
                  (Journal{"clear sees " + std::to_string(entity.CreationIndex()), "unsubscribe sees it"}));
        EXPECT_EQ(view.GetEntity(), nullptr);
        EXPECT_EQ(entity.RetainCount(), 1);
    }
}

TEST_F(LinkableViewTest, DestroyingTheObjectLetsGoWithoutClearing) {
    GameEntity& entity = game.CreateEntity();
    JournalView& view = MakeView();
    view.Link(entity);
    scene.DestroyImmediate(view.GetGameObject());
    // There is no "clear" when the object itself goes, but the unsubscribe must still happen, or
    // the entity would keep a listener that no longer exists. The hold is released as well.
    EXPECT_EQ(journal, (Journal{"subscribe 0", "unsubscribe 0"}));
    EXPECT_EQ(entity.RetainCount(), 1);
}

TEST_F(LinkableViewTest, ASecondLinkAndAFailedSubscribeAreRefused) {
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();
    JournalView& view = MakeView();
    view.Link(first);
    // The refusal must leave the first link as it was; the next line checks that the view still
    // shows `first`.
    EXPECT_ANY_THROW(view.Link(second));
    EXPECT_EQ(view.GetEntity(), &first);
    view.Unlink();

    view.failSubscribe = true;
    // A failed subscribe is rolled back in full: no entity, no link and no extra hold on `second`.
    // The exception itself reaches the caller unchanged.
    EXPECT_THROW(view.Link(second), std::runtime_error);
    EXPECT_EQ(view.GetEntity(), nullptr);
    EXPECT_FALSE(view.GetEntityLink().IsLinked());
    EXPECT_EQ(second.RetainCount(), 1);
}

TEST_F(LinkableViewTest, PlainViewsFollowUntilDestroyOrUnlink) {
    JournalPlainView view(journal);
    GameEntity& entity = game.CreateEntity();
    view.Link(entity);
    entity.Destroy();
    EXPECT_EQ(view.GetEntity(), nullptr);
    GameEntity& other = game.CreateEntity();
    // The view can be linked again after its first entity was destroyed. The `Destroy` at the end
    // finds nothing linked and adds no line to the journal.
    view.Link(other);
    view.Unlink();
    view.Destroy();
    EXPECT_EQ(journal, (Journal{"listen", "unlisten", "listen", "unlisten"}));
}

TEST_F(LinkableViewTest, UiOrderZeroIsTheLastChild) {
    auto& parent = scene.CreateObject("Panel");
    auto& a = scene.CreateObject("a", &parent.GetTransform());
    auto& rowObject = scene.CreateObject("row", &parent.GetTransform());
    auto& b = scene.CreateObject("b", &parent.GetTransform());
    Row& row = rowObject.AddComponent<Row>();
    row.SetOrder(0);
    // The order counts from the end: among three children, order 0 is sibling index 2 and order 2
    // is index 0. Moving the row to the front shifts `a` to 1 and `b` to 2.
    EXPECT_EQ(rowObject.GetTransform().SiblingIndex(), 2u);
    row.SetOrder(2);
    EXPECT_EQ(rowObject.GetTransform().SiblingIndex(), 0u);
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 1u);
    EXPECT_EQ(b.GetTransform().SiblingIndex(), 2u);
    row.Hide();
    EXPECT_FALSE(row.IsShow());
    EXPECT_FALSE(rowObject.ActiveSelf());
    row.Show();
    EXPECT_TRUE(row.IsShow() && rowObject.ActiveSelf());
}

// The least an element can be: its name and id come from its object, so the test can tell which
// objects were listed.
struct Element final : engine::scene::Component, terrarch::core::IUiElement {
    std::string Name() const override { return GetGameObject().Name(); }
    int Id() const override { return GetGameObject().InstanceId(); }
    void Highlight() override {}
    void Reset() override {}
};

TEST_F(LinkableViewTest, AUiRowListsTheElementsOfItselfAndItsActiveChildrenAndDestroysItsObject) {
    auto& rowObject = scene.CreateObject("row");
    Row& row = rowObject.AddComponent<Row>();
    rowObject.AddComponent<Element>();
    scene.CreateObject("icon", &rowObject.GetTransform()).AddComponent<Element>();
    auto& hidden = scene.CreateObject("hidden", &rowObject.GetTransform());
    hidden.AddComponent<Element>();
    // Made inactive after it got its element, so the element exists but must be left out of the
    // list.
    hidden.SetActive(false);
    terrarch::core::IUiView& view = row;
    std::vector<std::string> names;
    for (auto* e : view.GetUiElements()) names.push_back(e->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"row", "icon"}));
    view.Destroy();
    // The view's `Destroy` is followed by a flush before the count is read. The two children go
    // with the row, so the scene ends with no objects.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LinkableViewTest, UnlinkingABuildingTileRunsItsCleanUp) {
    GameEntity& building = game.CreateEntity();
    std::vector<GameEntity*> cleaned;
    // The callback is given the building when the tile is unlinked. Neither making the tile nor
    // linking it may run it, which the empty list after `Link` confirms.
    Impls::BuildingTileView tile(building, [&](GameEntity& b) { cleaned.push_back(&b); });
    tile.Link(building);
    EXPECT_TRUE(cleaned.empty());
    tile.Unlink();
    EXPECT_EQ(cleaned, (std::vector<GameEntity*>{&building}));
}

}  // namespace
}  // namespace terrarch::ecs::core
