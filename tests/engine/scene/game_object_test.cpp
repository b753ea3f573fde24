// Game objects and components: the order of their hooks as objects are built, switched and destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/scene/weak_ref.hpp"

namespace terrarch::engine::scene {
namespace {

using Journal = std::vector<std::string>;

// Puts probe components on objects and checks which hooks run, in which order, as objects are
// switched, moved and destroyed. Each probe writes its tag and the hook's name into a shared
// Journal, and Take turns that into one string and empties it. The scenes here have no frame loop:
// the tests call RunStarts, RunLateUpdates and FlushDestroyed themselves, so each step can be
// checked alone. Probes keep a reference to the Journal and write to it even while the scene is
// torn down, so the Journal is declared before the Scene.
class Probe : public Component {
  public:
    Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
    Journal& journal_;
    std::string tag_;
};

// Joins the entries with single spaces and clears the journal, so each check sees only the hooks
// since the last one. A bare call throws away what was noted during preparation.
std::string Take(Journal& j) {
    std::string s;
    for (const auto& e : j)
        s += (s.empty() ? "" : " ") + e;
    j.clear();
    return s;
}

TEST(GameObject, HooksRunInLifeOrder) {
    Journal j;
    Scene scene;
    GameObject& go = scene.CreateObject("go");
    go.AddComponent<Probe>(j, "a");
    // On an active object both hooks run inside AddComponent itself; Start waits for RunStarts.
    EXPECT_EQ(Take(j), "a.Awake a.OnEnable");
    scene.RunLateUpdates();  // not started yet: no LateUpdate
    EXPECT_EQ(Take(j), "");
    scene.RunStarts();
    scene.RunLateUpdates();
    EXPECT_EQ(Take(j), "a.Start a.LateUpdate");
    scene.RunStarts();
    EXPECT_EQ(Take(j), "");  // Start runs once

    go.SetActive(false);
    scene.RunLateUpdates();
    EXPECT_EQ(Take(j), "a.OnDisable");
    go.SetActive(true);
    // Switching back on brings neither a second Awake nor a second Start.
    EXPECT_EQ(Take(j), "a.OnEnable");

    scene.Destroy(go);
    // The object is only marked at this point, so the reference can still be read until the flush.
    EXPECT_TRUE(go.IsDestroyed());
    EXPECT_EQ(Take(j), "");  // deferred to the end of the frame
    scene.FlushDestroyed();
    EXPECT_EQ(Take(j), "a.OnDisable a.OnDestroy");
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(GameObject, InactiveParentsHoldBackTheirChildren) {
    Journal j;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Probe>(j, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(Take(j), "");  // no Awake on an object that never was active

    parent.SetActive(true);
    EXPECT_EQ(Take(j), "c.Awake c.OnEnable");
    // The child is switched off by itself before its parent goes off and on. The one OnDisable
    // comes from here, and the parent's two switches add nothing.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(j), "c.OnDisable");  // the child stays off: its own flag is off

    child.SetActive(true);
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    // Drops the OnEnable from switching the child on again, so that the next check shows only the
    // move.
    Take(j);
    // Moving below an inactive parent acts like switching off, and moving back to the root like
    // switching on. The child's own flag stays true throughout, and Awake is not repeated.
    child.GetTransform().SetParent(&off.GetTransform());
    EXPECT_EQ(Take(j), "c.OnDisable");
    child.GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(j), "c.OnEnable");
}

TEST(GameObject, DisabledComponentsWakeButAreNotEnabled) {
    Journal j;
    Scene scene;
    GameObject& go = scene.CreateObject("go");
    // Switched off first, because on an active object AddComponent would wake and enable the probe
    // before SetEnabled(false) could act.
    go.SetActive(false);
    Probe& p = go.AddComponent<Probe>(j, "p");
    p.SetEnabled(false);
    go.SetActive(true);
    EXPECT_EQ(Take(j), "p.Awake");
    EXPECT_FALSE(p.IsActiveAndEnabled());
    p.SetEnabled(true);
    scene.RunStarts();
    EXPECT_EQ(Take(j), "p.OnEnable p.Start");
    p.SetEnabled(false);
    scene.RunLateUpdates();
    EXPECT_EQ(Take(j), "p.OnDisable");
}

TEST(GameObject, FindsComponentsBelowInHierarchyOrder) {
    Journal j;
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& a = scene.CreateObject("a", &root.GetTransform());
    GameObject& b = scene.CreateObject("b", &root.GetTransform());
    GameObject& a1 = scene.CreateObject("a1", &a.GetTransform());
    // The probe on b is added before the one on a1, though a1 comes first in the tree. The results
    // can then only match hierarchy order, not the order of adding.
    Probe& pb = b.AddComponent<Probe>(j, "b");
    Probe& pa1 = a1.AddComponent<Probe>(j, "a1");
    // GetComponent looks at the object itself and not below it.
    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &pa1);
    // Hides a1 through its parent: searches now pass over it, unless true is given to include
    // inactive objects.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &pb);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{&pa1, &pb}));
}

TEST(GameObject, DestroyTakesChildrenAndExpiresReferences) {
    Journal j;
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& child = scene.CreateObject("child", &root.GetTransform());
    Probe& p = child.AddComponent<Probe>(j, "c");
    // Added after the child's probe, yet its hooks are expected first: the order follows the tree
    // from the root down.
    root.AddComponent<Probe>(j, "r");
    WeakRef<Probe> ref(p);
    WeakRef<Transform> childTransform(child.GetTransform());
    Take(j);
    scene.DestroyImmediate(root);
    // Every OnDisable comes before the first OnDestroy, so no object is destroyed while another in
    // the tree is still enabled.
    EXPECT_EQ(Take(j), "r.OnDisable c.OnDisable r.OnDestroy c.OnDestroy");
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST(GameObject, SceneTeardownDestroysEverythingOnce) {
    Journal j;
    {
        Scene scene;
        scene.CreateObject("a").AddComponent<Probe>(j, "a");
        GameObject& b = scene.CreateObject("b");
        b.AddComponent<Probe>(j, "b");
        // The object is both queued and still part of the scene, so teardown meets it on two
        // counts; its hooks must appear once all the same.
        scene.Destroy(b);  // still queued when the scene goes
        Take(j);
    }
    EXPECT_EQ(Take(j), "b.OnDisable b.OnDestroy a.OnDisable a.OnDestroy");
}

}  // namespace
}  // namespace terrarch::engine::scene
