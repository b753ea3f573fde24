// The generated event layer of the test model: coalesced delivery, filters, listener buffers, the order of
// a feature, Any events, and listeners that misbehave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "tests/tools/entity_events.hpp"

namespace terrarch::tools::test {
namespace {

using Lines = std::vector<std::string>;

/// Notes "<name>: <event> <value>" for every event of the Town and Item contexts it hears; `then` (when
/// set) runs after each note, for listeners that act during a delivery.
class Recorder : public ITownAgeAddedListener,
                 public ITownBuildingsAddedListener,
                 public IColorAddedListener,
                 public IColorRemovedListener,
                 public ITownDeathsAddedListener,
                 public ITownInfectedAddedListener,
                 public INameAddedListener,
                 public ITownAnyOwnerAddedListener,
                 public ITownPopulationAddedListener,
                 public ITownDestroyedAddedListener,
                 public IDeliveringAddedListener,
                 public IDeliveringRemovedListener,
                 public IItemAnyOwnerAddedListener {
  public:
    Recorder(Lines& lines, std::string name) : lines_(lines), name_(std::move(name)) {}
    std::function<void()> then;

    void OnAgeAdded(TownEntity&, const AgeDate& value) override { Note("Age", value.days); }
    void OnBuildingsAdded(TownEntity&, std::int32_t value) override { Note("Buildings", value); }
    void OnColorAdded(TownEntity&, float r, float, float) override { Note("ColorAdded", r); }
    void OnColorRemoved(TownEntity&) override { Note("ColorRemoved"); }
    void OnDeathsAdded(TownEntity&, std::int32_t value) override { Note("Deaths", value); }
    void OnInfectedAdded(TownEntity&, std::int32_t value) override { Note("Infected", value); }
    void OnNameAdded(TownEntity&, const std::string& value) override { Note("Name", value); }
    // An Any event may concern another entity than the one holding the listener, so the note adds
    // the creation index: owner 5 on the first entity of a context reads "5 of 0".
    void OnAnyOwnerAdded(TownEntity& entity, const Uid& uid) override {
        Note("AnyOwner", fmt::format("{} of {}", uid.value, entity.CreationIndex()));
    }
    void OnPopulationAdded(TownEntity&, std::int32_t value) override { Note("Population", value); }
    void OnDestroyedAdded(TownEntity&) override { Note("Destroyed"); }
    void OnDeliveringAdded(ItemEntity&) override { Note("DeliveringAdded"); }
    void OnDeliveringRemoved(ItemEntity&) override { Note("DeliveringRemoved"); }
    void OnAnyOwnerAdded(ItemEntity& entity, const Uid& uid) override {
        Note("AnyOwner", fmt::format("{} of {}", uid.value, entity.CreationIndex()));
    }

    /// Registers for every Town event on `town` (the Any event there too).
    void ListenTo(TownEntity& town) {
        // The order of these calls does not decide the order of the notes: each event type has its
        // own listener list, and the feature decides which system runs first.
        town.AddTownAgeAddedListener(this);
        town.AddTownBuildingsAddedListener(this);
        town.AddColorAddedListener(this);
        town.AddColorRemovedListener(this);
        town.AddTownDeathsAddedListener(this);
        town.AddTownInfectedAddedListener(this);
        town.AddNameAddedListener(this);
        town.AddTownAnyOwnerAddedListener(this);
        town.AddTownPopulationAddedListener(this);
        town.AddTownDestroyedAddedListener(this);
    }

  private:
    template <typename T>
    void Note(std::string_view event, const T& value) {
        // The line is stored before Then runs, so a callback that throws still leaves its note
        // behind. The test with a throwing listener counts on this.
        lines_.push_back(fmt::format("{}: {} {}", name_, event, value));
        Then();
    }
    void Note(std::string_view event) {
        lines_.push_back(fmt::format("{}: {}", name_, event));
        Then();
    }
    void Then() {
        if (!then) return;
        auto call = then;  // a copy: the call may replace `then`
        call();
    }

    // Notes of several recorders go into one shared list, which is how the tests see the order
    // between listeners. The list must outlive the recorder, so tests create the Model first.
    Lines& lines_;
    std::string name_;
};

/// A Town and an Item context with their event features; `Run` is one update of the features.
struct Model {
    // The contexts stand before the event systems because members are built in declaration order
    // and the systems take a reference to them. Destruction goes the other way, so the systems go
    // first.
    TownContext town;
    ItemContext item;
    TownEventSystems townEvents{town};
    ItemEventSystems itemEvents{item};
    Lines lines;

    // The Town feature runs before the Item feature, and the collected lines are moved out,
    // leaving an empty list. Each result therefore holds only what was noted since the last call,
    // and an empty result means nobody was told.
    Lines Run() {
        townEvents.Update();
        itemEvents.Update();
        return std::exchange(lines, {});
    }
};

// Each case gets its own model, so no mark or listener carries over. The listeners for both adding
// and removing are registered each time, which makes an unwanted second event show up as an extra
// line.
TEST(EntityEvents, OneDeliveryPerUpdateWithTheStateAtTheRun) {
    struct Case {
        const char* name;
        std::function<void(TownEntity&, ItemEntity&)> before;  // delivered and forgotten
        std::function<void(TownEntity&, ItemEntity&)> change;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"replaced twice",
         {},
         [](TownEntity& t, ItemEntity&) {
             // The first call adds the component, the second replaces it. Both changes collapse
             // into one mark and the value is read at the run, so 1 is never heard.
             t.ReplacePopulation(1);
             t.ReplacePopulation(2);
         },
         {"r: Population 2"}},
        {"replaced with the same value",
         [](TownEntity& t, ItemEntity&) { t.AddPopulation(4); },
         [](TownEntity& t, ItemEntity&) { t.ReplacePopulation(4); },
         {"r: Population 4"}},
        {"added, then removed",
         {},
         [](TownEntity& t, ItemEntity&) {
             // At the run the entity has no Color, so the added event is filtered out and only the
             // removal is told.
             t.AddColor(0.5f, 0, 0);
             t.RemoveColor();
         },
         {"r: ColorRemoved"}},
        {"removed, then added",
         [](TownEntity& t, ItemEntity&) { t.AddColor(0.5f, 0, 0); },
         [](TownEntity& t, ItemEntity&) {
             // The reverse of the case above: Color is present again at the run, so the removal
             // goes unheard and the new value 0.25 is delivered.
             t.RemoveColor();
             t.AddColor(0.25f, 0, 0);
         },
         {"r: ColorAdded 0.25"}},
        {"a flag set twice",
         {},
         [](TownEntity&, ItemEntity& i) {
             i.IsDelivering(true);
             i.IsDelivering(true);
         },
         {"r: DeliveringAdded"}},
        {"a flag set, then cleared",
         {},
         [](TownEntity&, ItemEntity& i) {
             // Flags follow the same rule as data components: the state at the run decides, so a
             // flag that ends up cleared gives only the removed event.
             i.IsDelivering(true);
             i.IsDelivering(false);
         },
         {"r: DeliveringRemoved"}},
        {"a flag cleared, then set",
         [](TownEntity&, ItemEntity& i) { i.IsDelivering(true); },
         [](TownEntity&, ItemEntity& i) {
             // The flag ends as it began, yet the event comes: a change is remembered as having
             // happened, not worked out by comparing the state before and after.
             i.IsDelivering(false);
             i.IsDelivering(true);
         },
         {"r: DeliveringAdded"}},
        {"a flag cleared that was not set",
         {},
         [](TownEntity&, ItemEntity& i) { i.IsDelivering(false); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Recorder r(m.lines, "r");
        TownEntity& town = m.town.CreateEntity();
        ItemEntity& item = m.item.CreateEntity();
        r.ListenTo(town);
        item.AddDeliveringAddedListener(&r);
        item.AddDeliveringRemovedListener(&r);
        // A case written with {} holds an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (c.before) c.before(town, item);
        // Delivers what the preparation caused and drops the lines, so that the next run shows the
        // effect of the change alone.
        m.Run();
        c.change(town, item);
        EXPECT_EQ(m.Run(), c.expected);
        // With no change in between, a second run must be silent: delivering a mark also uses it
        // up.
        EXPECT_EQ(m.Run(), Lines{}) << "delivered once";
    }
}

TEST(EntityEvents, EachRegistrationIsCalledAndTheFilterRunsAtTheRun) {
    Model m;
    Recorder a(m.lines, "a"), b(m.lines, "b");
    TownEntity& town = m.town.CreateEntity();
    town.AddPopulation(1);                    // changed before anybody listens ...
    town.AddTownPopulationAddedListener(&a);  // ... and heard all the same at the run
    town.AddTownPopulationAddedListener(&a);
    town.AddTownPopulationAddedListener(&b);
    // Registering twice means being called twice, in the order of registration: a, a, b.
    EXPECT_EQ(m.Run(), (Lines{"a: Population 1", "a: Population 1", "b: Population 1"}));

    town.ReplacePopulation(2);
    town.RemoveTownPopulationAddedListener(&a);  // one occurrence
    // The list held a, a, b when the value changed, but the run finds a, b. Who is told depends on
    // the list at the run, not at the change.
    EXPECT_EQ(m.Run(), (Lines{"a: Population 2", "b: Population 2"}));

    town.ReplacePopulation(3);
    town.RemoveTownPopulationAddedListener(&a);
    town.RemoveTownPopulationAddedListener(&b);  // the last one takes the listener component along
    // The change to 3 was marked while two listeners were registered. By the run the listener
    // component is gone, so the filter rejects the entity and the value is told to nobody.
    EXPECT_EQ(m.Run(), Lines{});
}

TEST(EntityEvents, ListChangesDuringADeliveryCountFromTheNextOne) {
    Model m;
    Recorder first(m.lines, "first"), removed(m.lines, "removed"), added(m.lines, "added");
    TownEntity& town = m.town.CreateEntity();
    town.AddTownPopulationAddedListener(&first);
    town.AddTownPopulationAddedListener(&removed);
    first.then = [&] {
        // Cleared first so that the list is edited in the first delivery only; otherwise the
        // second run would register `added` once more.
        first.then = nullptr;
        town.RemoveTownPopulationAddedListener(&removed);
        town.AddTownPopulationAddedListener(&added);
    };
    town.AddPopulation(1);
    // The callback edits the list while it is being delivered, and this delivery still goes to the
    // listeners it started with: `removed` hears 1 and `added` does not.
    EXPECT_EQ(m.Run(), (Lines{"first: Population 1", "removed: Population 1"}));
    town.ReplacePopulation(2);
    // The edited list, first and added, applies from this delivery on.
    EXPECT_EQ(m.Run(), (Lines{"first: Population 2", "added: Population 2"}));
}

TEST(EntityEvents, ASoleListenerThatChangesTheListIsToldAloneThisTime) {
    // A list of one listener is walked without a copy; growing it during the call must not be seen.
    Model m;
    Recorder sole(m.lines, "sole"), added(m.lines, "added");
    TownEntity& town = m.town.CreateEntity();
    town.AddTownPopulationAddedListener(&sole);
    sole.then = [&] {
        sole.then = nullptr;
        // The second argument false keeps the listener component although its list becomes empty,
        // so the registrations that follow go into the list that is being walked.
        town.RemoveTownPopulationAddedListener(&sole, false);
        for (int i = 0; i < 8; ++i)
            town.AddTownPopulationAddedListener(&added);  // past the list's capacity
    };
    town.AddPopulation(1);
    EXPECT_EQ(m.Run(), (Lines{"sole: Population 1"}));
    town.ReplacePopulation(2);
    // Round brackets build eight equal lines, one for each registration of `added`; `sole` was
    // removed and is silent.
    EXPECT_EQ(m.Run(), Lines(8, "added: Population 2"));
}

TEST(EntityEvents, ListenersGetTheValuesReadBeforeTheFirstCallback) {
    // The first listener renames both towns: the object that held "a1" goes back to the pool and is taken
    // again for "b2". The second listener must still hear "a1".
    Model m;
    Recorder renamer(m.lines, "renamer"), second(m.lines, "second");
    TownEntity& a = m.town.CreateEntity();
    TownEntity& b = m.town.CreateEntity();
    a.AddNameAddedListener(&renamer);
    a.AddNameAddedListener(&second);
    renamer.then = [&] {
        renamer.then = nullptr;
        // The order of the two renames matters. The first returns the object holding "a1" to the
        // pool, and the second takes that object and writes "b2" into it. A listener given a
        // reference into the component would then read "b2".
        a.ReplaceName("a2");
        b.ReplaceName("b2");
    };
    a.AddName("a1");
    b.AddName("b1");
    // Town b has no listener, so its names never appear; it is there to reuse the pooled object.
    EXPECT_EQ(m.Run(), (Lines{"renamer: Name a1", "second: Name a1"}));
    // The rename made during the first run is a change of its own and is heard at the next one,
    // since the Name system had already taken up its marks.
    EXPECT_EQ(m.Run(), (Lines{"renamer: Name a2", "second: Name a2"}));
}

TEST(EntityEvents, AThrowingListenerIsReportedAndEveryoneElseStillHears) {
    Lines logged;
    // Keeps only lines of level Exception, so other logging during the test cannot disturb the
    // comparison. The returned handle is held in a local for the length of the test.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view text) {
        if (level == engine::app::LogLevel::Exception) logged.emplace_back(text);
    });
    Model m;
    Recorder thrower(m.lines, "thrower"), after(m.lines, "after"), other(m.lines, "other");
    thrower.then = [] { throw std::runtime_error("boom"); };
    TownEntity& a = m.town.CreateEntity();
    TownEntity& b = m.town.CreateEntity();
    a.AddNameAddedListener(&thrower);
    a.AddNameAddedListener(nullptr);  // a registration fault: reported, not called
    a.AddNameAddedListener(&after);
    a.AddTownPopulationAddedListener(&after);
    b.AddNameAddedListener(&other);
    a.AddName("a");
    b.AddName("b");
    a.AddPopulation(7);
    // A failure ends only the one call: the next listener of the same entity, the next entity and
    // the next system all still get their turn.
    EXPECT_EQ(m.Run(), (Lines{"thrower: Name a", "after: Name a", "other: Name b", "after: Population 7"}));
    // Both faults are logged under the name of the system that met them, in list order: the thrown
    // error first, then the null entry registered after it.
    EXPECT_EQ(logged, (Lines{"[NameAddedEventSystem] A listener failed: boom",
                             "[NameAddedEventSystem] A listener failed: a null listener is registered"}));
}

TEST(EntityEvents, AnyEventsTellEveryHolderAboutEveryChangedEntity) {
    Model m;
    ItemEntity& changed = m.item.CreateEntity();
    changed.AddOwner(Uid{5});
    // The run uses up the mark although nobody holds a listener. Owner 5 would otherwise still be
    // waiting when the first holders register.
    EXPECT_EQ(m.Run(), Lines{}) << "no holder, nobody told";

    Recorder first(m.lines, "first"), second(m.lines, "second");
    ItemEntity& holder1 = m.item.CreateEntity();
    ItemEntity& holder2 = m.item.CreateEntity();
    holder1.AddItemAnyOwnerAddedListener(&first);
    holder2.AddItemAnyOwnerAddedListener(&second);
    // The same value again still counts as a change, so both holders are told of owner 5.
    changed.ReplaceOwner(Uid{5});
    holder2.AddOwner(Uid{6});  // a holder that changes is told about itself too
    // Changed entities form the outer loop and holders the inner one: entity 0 is told to both
    // holders, then entity 2, which is holder2 itself. Entity 1 has no owner and is never
    // reported.
    EXPECT_EQ(m.Run(), (Lines{"first: AnyOwner 5 of 0", "second: AnyOwner 5 of 0", "first: AnyOwner 6 of 2",
                              "second: AnyOwner 6 of 2"}));

    // A holder destroyed by an earlier holder's callback is not told, nor is a new entity that might take
    // its place.
    first.then = [&] {
        first.then = nullptr;
        // Destroying holder2 takes its listener component away before its turn. The new entity
        // registers the same recorder, so a line from `second` would show that either the dead
        // holder or the new one was called.
        holder2.Destroy();
        m.item.CreateEntity().AddItemAnyOwnerAddedListener(&second);
    };
    changed.ReplaceOwner(Uid{8});
    EXPECT_EQ(m.Run(), Lines{"first: AnyOwner 8 of 0"});
}

TEST(EntityEvents, AFeatureRunsByPriorityThenBareNameAndLaterSystemsSeeEarlierCallbacks) {
    Model m;
    Recorder r(m.lines, "r");
    TownEntity& town = m.town.CreateEntity();
    r.ListenTo(town);
    // The components are set in the reverse of the expected order, so the result can only come
    // from the order of the systems and not from the order of the changes.
    town.IsDestroyed(true);
    town.AddPopulation(1);
    town.AddOwner(Uid{3});
    town.AddName("n");
    town.AddInfected(0);
    town.AddDeaths(0);
    town.AddColor(1, 1, 1);
    town.AddBuildings(0);
    town.AddAge(AgeDate{2});
    // the Age callback changes Population, whose system runs later in the same update
    r.then = [&] {
        r.then = nullptr;
        // Population already carries a mark for the value 1. The Age system runs first, so the
        // later Population system reads 9 and tells it once; 1 is never heard.
        town.ReplacePopulation(9);
    };
    // The Any event is sorted as Owner, between Name and Population, not under A. Destroyed would
    // follow Deaths by name; its priority puts it last.
    EXPECT_EQ(m.Run(), (Lines{"r: Age 2", "r: Buildings 0", "r: ColorAdded 1", "r: Deaths 0", "r: Infected 0",
                              "r: Name n", "r: AnyOwner 3 of 0", "r: Population 9", "r: Destroyed"}));
}

TEST(EntityEvents, DeactivationDropsTheMarksAndDestructionAnnouncesNothing) {
    Model m;
    Recorder r(m.lines, "r");
    TownEntity& town = m.town.CreateEntity();
    r.ListenTo(town);
    town.AddPopulation(1);
    // Deactivating throws away the mark for the value 1. Activating starts collecting anew and
    // does not look back at components that are already there, so the run is silent.
    m.townEvents.Deactivate();
    m.townEvents.Activate();
    EXPECT_EQ(m.Run(), Lines{});
    town.ReplacePopulation(2);
    EXPECT_EQ(m.Run(), Lines{"r: Population 2"}) << "listening again";

    town.AddColor(0, 0, 0);
    // Delivers the added Color and drops the line, so that what follows concerns the destruction
    // alone.
    m.Run();
    town.IsDestroyed(true);
    // Destroying removes the listener components along with the data, so neither the flag just set
    // nor the loss of Color finds a listener at the run.
    town.Destroy();  // loses Color and Destroyed with every listener component
    EXPECT_EQ(m.Run(), Lines{});
    // A mark keeps a destroyed entity retained until it is handled. A count above zero here would
    // mean that a system still holds one.
    EXPECT_EQ(m.town.RetainedEntitiesCount(), 0) << "every mark was released";
}

}  // namespace
}  // namespace terrarch::tools::test
