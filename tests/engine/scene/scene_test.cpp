// Scenes: copies of templates, and the hooks a scene runs when it hangs on the frame loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::scene {
namespace {

using Journal = std::vector<std::string>;

// Finds its partner on the child object when it wakes: the whole copy must exist by then.
class Holder : public Component {
  public:
    explicit Holder(Journal& j) : journal_(j) {}
    // The word class declares Part ahead of its definition below. The pointer is public so that a
    // test can compare the partners of two copies.
    class Part* part = nullptr;

  protected:
    // Defined after Part, because looking a component up by type needs the complete class.
    void Awake() override;
    void OnEnable() override { journal_.push_back("holder.OnEnable"); }

  private:
    Journal& journal_;
};

class Part : public Component {
  public:
    explicit Part(Journal& j) : journal_(j) {}

  protected:
    void Awake() override { journal_.push_back("part.Awake"); }

  private:
    Journal& journal_;
};

void Holder::Awake() {
    // Searches the object and what lies below it. If the copy were woken before its child was
    // built, this would give null and the journal would say "alone".
    part = GetGameObject().GetComponentInChildren<Part>();
    journal_.push_back(part ? "holder.Awake found part" : "holder.Awake alone");
}

// The builder keeps a reference to the journal and runs again for each copy, so the journal must
// outlive the template and the copies made from it.
Template HolderTemplate(Journal& j) {
    return {"Holder", [&j](GameObject& root) {
                root.AddComponent<Holder>(j);
                // Created in the scene of the root it is given, so the template is not tied to one
                // scene.
                GameObject& child = root.GetScene().CreateObject("part", &root.GetTransform());
                child.GetTransform().SetLocalPosition({0, 1, 0});
                child.AddComponent<Part>(j);
            }};
}

TEST(Scene, InstantiateWakesTheCopyOnceItIsBuilt) {
    Journal j;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    // Gives the parent an offset that shows in the copy: the child sits at local (0, 1, 0), so
    // below this parent its world position is x 5 and y 1.
    parent.GetTransform().SetPosition({5, 0, 0});
    const Template t = HolderTemplate(j);
    GameObject& a = scene.Instantiate(t, &parent.GetTransform());
    GameObject& b = scene.Instantiate(t);
    // The root gets Awake and OnEnable before the child gets its Awake, and the first copy is
    // finished before the second begins.
    EXPECT_EQ(j, (Journal{"holder.Awake found part", "holder.OnEnable", "part.Awake",
                          "holder.Awake found part", "holder.OnEnable", "part.Awake"}));
    EXPECT_EQ(a.Name(), "Holder");
    // Each copy must find its own child and not share the one of the other.
    EXPECT_NE(a.GetComponent<Holder>()->part, b.GetComponent<Holder>()->part);
    EXPECT_FLOAT_EQ(a.GetTransform().GetChild(0).Position().x, 5);
    EXPECT_FLOAT_EQ(a.GetTransform().GetChild(0).Position().y, 1);

    j.clear();
    Template dormant = t;
    // The same builder runs, but the copy stays off, so none of its hooks are called.
    dormant.active = false;
    GameObject& c = scene.Instantiate(dormant);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(c.ActiveSelf());
}

TEST(Scene, AFailingTemplateLeavesNothingBehind) {
    Journal j;
    Scene scene;
    // Fails after a component and a child have been added, so both the half-built root and its
    // child have to be removed again.
    const Template broken{"Broken", [&j](GameObject& root) {
                              root.AddComponent<Part>(j);
                              root.GetScene().CreateObject("child", &root.GetTransform());
                              throw std::runtime_error("[Broken] no sprite");
                          }};
    EXPECT_THROW(scene.Instantiate(broken), std::runtime_error);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(j.empty());  // it never woke, so it is not told it died either
}

class Ticker : public Component {
  public:
    explicit Ticker(Journal& j) : journal_(j) {}

  protected:
    void Start() override { journal_.push_back("Start"); }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    void OnDestroy() override { journal_.push_back("OnDestroy"); }

  private:
    Journal& journal_;
};

TEST(Scene, FrameLoopDrivesStartLateUpdateAndDestruction) {
    Journal j;
    app::FrameLoop loop;
    // The scene gets a pointer to the loop and so runs its hooks from RunFrame. The loop is
    // declared first and therefore outlives the scene.
    Scene scene("Game", &loop);
    auto update = loop.On(app::Phase::Update, [&] { j.push_back("update"); });
    auto end = loop.On(app::Phase::EndOfFrame, [&] { j.push_back("end"); });
    GameObject& go = scene.CreateObject("ticker");
    go.AddComponent<Ticker>(j);
    loop.RunFrame();
    // Start comes before the Update phase and LateUpdate after it, both ahead of the test's
    // end-of-frame hook.
    EXPECT_EQ(j, (Journal{"Start", "update", "LateUpdate", "end"}));

    j.clear();
    scene.Destroy(go);
    loop.RunFrame();
    // A destroyed object is still served for the rest of the frame: it gets this LateUpdate and
    // goes before the test's end-of-frame hook runs.
    EXPECT_EQ(j, (Journal{"update", "LateUpdate", "OnDestroy", "end"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, ComponentsAddedDuringUpdateStartBeforeTheirFirstLateUpdate) {
    Journal j;
    app::FrameLoop loop;
    Scene scene("Game", &loop);
    auto update = loop.On(app::Phase::Update, [&] {
        // The object appears during Update, after the starts of the frame's beginning. Starts must
        // therefore run again before LateUpdate, or the first LateUpdate would come to a component
        // that has not started. The frame count is already 1 inside the first frame.
        if (loop.GetClock().FrameCount() == 1) scene.CreateObject("late").AddComponent<Ticker>(j);
    });
    loop.RunFrame();
    EXPECT_EQ(j, (Journal{"Start", "LateUpdate"}));
}

TEST(Scene, WhatItKeepsGoesFirstLastKeptFirstWhileTheObjectsAreStillThere) {
    Journal j;
    {
        Scene scene("Game");
        // The one object that the destructors below are expected to count.
        scene.CreateObject("ground");
        struct Owned {
            Owned(Journal& journal, Scene& s, std::string n) : j(journal), scene(s), name(std::move(n)) {}
            // Reads the scene while that scene is being destroyed, so what it keeps must be
            // released before its objects are.
            ~Owned() { j.push_back(name + " sees " + std::to_string(scene.ObjectCount())); }
            Journal& j;
            Scene& scene;
            std::string name;
        };
        // The scene holds the only pointer to each, so the destructor runs at the moment the scene
        // lets go.
        scene.Keep(std::make_shared<Owned>(j, scene, "first"));
        scene.Keep(std::make_shared<Owned>(j, scene, "second"));
    }
    EXPECT_EQ(j, (Journal{"second sees 1", "first sees 1"}));
}

// Components without a late update of their own are passed over from their first; every one with its own
// (or an inherited override) gets one each frame it is active and enabled, also when it was added by, or
// destroys itself in, a late update.
class Plain : public Component {};
// Declares no LateUpdate itself, so a check for the override must also see one that comes from a
// base class.
class InheritedTicker : public Ticker {
  public:
    using Ticker::Ticker;
};
class SelfDestroyer : public Component {
  public:
    explicit SelfDestroyer(Journal& j) : journal_(j) {}

  protected:
    void LateUpdate() override {
        journal_.push_back("gone");
        // Destroys the object this component belongs to, at once. No member may be touched after
        // this line, which is why the journal is written first.
        GetGameObject().GetScene().DestroyImmediate(GetGameObject());
    }

  private:
    Journal& journal_;
};
class Spawner : public Component {
  public:
    explicit Spawner(Journal& j) : journal_(j) {}

  protected:
    void LateUpdate() override {
        journal_.push_back("spawn");
        GameObject& go = GetGameObject().GetScene().CreateObject("spawned");
        for (int i = 0; i < 50; ++i) go.AddComponent<Plain>();  // the scene's list grows and moves
        go.AddComponent<Ticker>(journal_);
        // This destruction is deferred, so the spawner is still whole when its LateUpdate returns.
        GetGameObject().GetScene().Destroy(GetGameObject());
    }

  private:
    Journal& journal_;
};

TEST(Scene, LateUpdatesSkipOnlyComponentsWithoutOne) {
    Journal j;
    app::FrameLoop loop;
    Scene scene("Game", &loop);
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Plain>();
    Ticker& ticker = a.AddComponent<InheritedTicker>(j);
    a.AddComponent<Plain>();
    // Removes itself in the middle of the pass; the spawner behind it must still get its turn.
    scene.CreateObject("b").AddComponent<SelfDestroyer>(j);
    scene.CreateObject("c").AddComponent<Spawner>(j);
    loop.RunFrame();
    // The spawned ticker is missing here: it was added during the late updates, has not started
    // yet, and so does not tick in this frame.
    EXPECT_EQ(j, (Journal{"Start", "LateUpdate", "gone", "spawn"}));
    j.clear();
    loop.RunFrame();  // the spawned ticker starts and ticks; the spawner is gone
    // One Start for the spawned ticker, then one LateUpdate from each of the two tickers.
    EXPECT_EQ(j, (Journal{"Start", "LateUpdate", "LateUpdate"}));
    j.clear();
    ticker.SetEnabled(false);
    loop.RunFrame();
    EXPECT_EQ(j, (Journal{"LateUpdate"}));
    j.clear();
    ticker.SetEnabled(true);
    loop.RunFrame();
    // Both tick again, and enabling the first once more does not repeat its Start.
    EXPECT_EQ(j, (Journal{"LateUpdate", "LateUpdate"}));
}

// Counts its hooks, so that switching it allocates nothing of the test's own.
class Switched : public Component {
  public:
    int enables = 0, disables = 0, starts = 0;

  protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Start() override { ++starts; }
};

TEST(Scene, SwitchingParkedObjectsAndStartingWhatTheyHoldAllocateNothingOnceWarm) {
    app::FrameLoop loop;
    Scene scene("Game", &loop);
    GameObject& view = scene.CreateObject("view");
    auto& outer = view.AddComponent<Switched>();
    auto& inner = scene.CreateObject("part", &view.GetTransform()).AddComponent<Switched>();
    // parked objects, as a pool keeps them, whose components start when they are first switched on
    const auto parked = [&scene](const char* name) -> Switched& {
        GameObject& o = scene.CreateObject(name);
        // Switched off before the component is added, so that it neither wakes nor queues for its
        // Start until the object is switched on.
        o.SetActive(false);
        return o.AddComponent<Switched>();
    };
    Switched& first = parked("first");
    Switched& second = parked("second");
    // Starts the two components of the view. The parked ones are still off and stay unstarted.
    loop.RunFrame();
    const auto cycle = [&] {
        view.SetActive(false);
        view.SetActive(true);
    };
    cycle();  // the lists take their room
    // Takes the first parked object through switching on and starting outside the measured part,
    // so the second can reuse the room.
    first.GetGameObject().SetActive(true);
    loop.RunFrame();
    long allocations = 0;
    {
        // Covers the three cycles, the switching on of the second object and a whole frame. The
        // count is read inside the block, before the test's own checks can allocate.
        const terrarch::testing::AllocationScope scope;
        for (int i = 0; i < 3; ++i)
            cycle();
        second.GetGameObject().SetActive(true);
        loop.RunFrame();
        allocations = scope.Count();
    }
    EXPECT_EQ(allocations, 0);
    // One enable when the component was added, one from the warming cycle and three from the
    // measured ones make 5. The disables lack the first of these, hence 4, and reach the child
    // through its parent.
    EXPECT_EQ(outer.enables, 5);
    EXPECT_EQ(inner.disables, 4);
    // Five enables, but a single Start: switching off and on does not ask for another.
    EXPECT_EQ(outer.starts, 1);
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(second.starts, 1) << "started from the room of the batch before";
}

}  // namespace
}  // namespace terrarch::engine::scene
