// Features: phases in insertion order, nesting, reactive members activated and deactivated.
#include <gtest/gtest.h>

#include "engine/ecs/feature.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// Implements every phase and writes one line for each call. All probes share one journal, so its
// lines show the order between members as well as within one.
struct Probe : IInitializeSystem, IReactiveSystem, ICleanupSystem {
    Probe(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Initialize() override { journal.Add(name + ".initialize"); }
    void Update() override { journal.Add(name + ".update"); }
    void Cleanup() override { journal.Add(name + ".cleanup"); }
    void Activate() override { journal.Add(name + ".activate"); }
    void Deactivate() override { journal.Add(name + ".deactivate"); }
    void Clear() override { journal.Add(name + ".clear"); }
    Journal& journal;
    std::string name;
};

// Has the update phase only, so it must appear once in the journal and be passed over in the other
// phases.
struct UpdateOnly : IUpdateSystem {
    explicit UpdateOnly(Journal& j) : journal(j) {}
    void Update() override { journal.Add("plain.update"); }
    Journal& journal;
};

TEST(Feature, RunsEachPhaseOverItsMembersInInsertionOrder) {
    Journal journal;
    // Both systems on the stack are declared before the feature and so outlive it.
    Probe a(journal, "a");
    UpdateOnly plain(journal);
    Feature outer("outer");
    outer.Add(a);
    // Nested as an ordinary member and filled only after it was added, which works because Add
    // returns the feature now held by outer.
    auto& inner = outer.Add(std::make_unique<Feature>("inner"));
    inner.Add(std::make_unique<Probe>(journal, "b"));
    // Added after inner, so its update must follow b's, the nested one.
    outer.Add(plain);
    outer.Initialize();
    outer.Update();
    outer.Cleanup();
    outer.Deactivate();
    outer.Activate();
    outer.Clear();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"a.initialize", "b.initialize", "a.update", "b.update",
                                        "plain.update", "a.cleanup", "b.cleanup", "a.deactivate",
                                        "b.deactivate", "a.activate", "b.activate", "a.clear", "b.clear"}));
    // Counts direct members: a, inner and plain. The probe b belongs to inner.
    EXPECT_EQ(outer.Count(), 3u);
    EXPECT_EQ(inner.Name(), "inner");
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
