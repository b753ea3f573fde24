// Contexts of many components, whose entities keep slot records sized to what they hold: every read,
// add, replace, remove, destruction and reuse agrees with a plain table of slots, through record growth,
// the closing of a vacated place and the reuse of records, for one, two and four words of component bits.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <type_traits>

#include "engine/ecs/errors.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// Runs random and fixed sequences of changes on contexts of 17, 120 and 255 components and
// compares the entities with plain tables in which -1 marks an empty slot. All indices share one
// component type, so the number inside an object tells which object a slot holds. The context can
// also mirror one component's number into its entities; ExpectHolds learns from the file-wide
// mirroring flag whether to expect that, so the flag must be set together with the call that
// starts the mirror.
constexpr int kWide = 120;
constexpr int kWidest = 255;  // the most a context holds

struct NumberComponent : IComponent {
    int value = 0;
    std::string ToString() const override { return fmt::format("N{}", value); }
};

template <int Width>
const std::array<std::string_view, Width>& WideNames() {
    static const auto names = [] {
        // Static because the views point into these strings; as locals they would leave the views
        // dangling once the lambda returns.
        static std::array<std::string, Width> texts;
        std::array<std::string_view, Width> views;
        for (int i = 0; i < Width; ++i) {
            texts[static_cast<std::size_t>(i)] = fmt::format("C{}", i);
            views[static_cast<std::size_t>(i)] = texts[static_cast<std::size_t>(i)];
        }
        return views;
    }();
    return names;
}
template <int Width>
const std::array<const std::type_info*, Width>& WideTypes() {
    static const auto types = [] {
        std::array<const std::type_info*, Width> t;
        // With one type at every index, the casts to NumberComponent hold for any slot.
        t.fill(&typeid(NumberComponent));
        return t;
    }();
    return types;
}

template <int Width>
class WideEntityOf : public Entity {
  public:
    // as the generated accessors read: the slot place found by the context's number of components
    int Number(int index) const { return static_cast<const NumberComponent*>(ComponentAt<Width>(index))->value; }
    bool HasNumber(int index) const { return HasComponentAt<Width>(index); }
    // The object belongs to no slot yet; the caller passes it to AddComponent or ReplaceComponent
    // under the same index.
    NumberComponent* Make(int index, int value) {
        auto* c = CreateComponent<NumberComponent>(index);
        c->value = value;
        return c;
    }
};

template <int Width>
class WideContextOf : public Context<WideEntityOf<Width>> {
  public:
    WideContextOf()
        : Context<WideEntityOf<Width>>(Width, 0, ContextInfo{"Wide", WideNames<Width>(), WideTypes<Width>()}) {}
};
using WideEntity = WideEntityOf<kWide>;
using WideContext = WideContextOf<kWide>;

// What each live entity should hold: the value at each index, -1 for none.
template <int Width>
using ExpectedOf = std::array<int, Width>;
using Expected = ExpectedOf<kWide>;

// The index the random run mirrors, from a point in the run on (0: not yet).
constexpr int kMirrored = 5;
// The random run sets it to 0 at its start and end, so that the next width and the tests after it
// begin without a mirror.
int mirroring = 0;

// The numbers stored by these tests are not negative, so the conversion keeps them: 11 is read
// back as 11.
std::uint32_t NumberWord(const IComponent& component) {
    return static_cast<std::uint32_t>(static_cast<const NumberComponent&>(component).value);
}

// The type_identity_t keeps the table out of template deduction, so Width comes from the entity
// alone. Deducing it from the array as well would fail, as the size of a std::array is a size_t
// and Width is an int.
template <int Width>
void ExpectHolds(const WideEntityOf<Width>& e, const std::type_identity_t<ExpectedOf<Width>>& expected) {
    const int mirrored = expected[static_cast<std::size_t>(kMirrored)];
    // The word is expected only when the mirror has started and the slot is filled; in the other
    // cases the entity must report kNotMirrored.
    ASSERT_EQ(e.MirroredWord(kMirrored),
              mirroring != 0 && mirrored >= 0 ? static_cast<std::uint32_t>(mirrored) : kNotMirrored);
    // The neighbouring index is never mirrored, even when its slot is filled.
    ASSERT_EQ(e.MirroredWord(kMirrored + 1), kNotMirrored);
    std::vector<int> indices;
    e.GetComponentIndices(indices);
    std::vector<int> wanted;
    for (int i = 0; i < Width; ++i) {
        const int v = expected[static_cast<std::size_t>(i)];
        ASSERT_EQ(e.HasComponent(i), v >= 0) << "index " << i;
        // The lookup with the width fixed at compile time has to agree with the general one above.
        ASSERT_EQ(e.HasNumber(i), v >= 0) << "index " << i;
        if (v >= 0) {
            ASSERT_EQ(e.Number(i), v) << "index " << i;
            ASSERT_EQ(static_cast<const NumberComponent*>(e.GetComponent(i))->value, v);
            wanted.push_back(i);
        }
    }
    // The order counts too: wanted was filled from index 0 up, so the entity must list its indices
    // in ascending order.
    ASSERT_EQ(indices, wanted);
}

// The mirror of one index is started part way, over entities that hold it already, and from then on
// follows every change, an object changed in place and installed again among them.
template <int Width>
void RandomChangesAgreeWithAPlainTableOfSlots() {
    WideContextOf<Width> context;
    // The fixed seed repeats the same changes on every run, so a reported step can be reached
    // again.
    std::mt19937 random(1234);
    std::vector<WideEntityOf<Width>*> live;
    std::vector<ExpectedOf<Width>> expected;
    // Grows with every attempted change, so no two steps write the same number and a stale object
    // shows up as a wrong value.
    int next = 0;
    mirroring = 0;
    for (int step = 0; step < 20000; ++step) {
        if (step == 3000) {
            context.MirrorComponent(kMirrored, &NumberWord);
            mirroring = 1;
            // Entities that already hold the index must show its word at once, without waiting for
            // their next change.
            for (std::size_t i = 0; i < live.size(); ++i)
                ASSERT_NO_FATAL_FAILURE(ExpectHolds(*live[i], expected[i]));
        }
        const unsigned roll = random() % 100;
        // Rolls 0 to 2 create, 3 and 4 destroy, 5 to 54 add, 55 to 69 replace, 70 to 74 change a
        // held object in place and the rest remove. On an empty slot 70 to 74 fall through to the
        // failing remove at the end.
        if (live.empty() || roll < 3) {
            live.push_back(&context.CreateEntity());
            expected.emplace_back().fill(-1);
            continue;
        }
        const std::size_t which = random() % live.size();
        WideEntityOf<Width>& e = *live[which];
        ExpectedOf<Width>& holds = expected[which];
        if (roll < 5) {
            e.Destroy();
            EXPECT_FALSE(e.HasComponent(0));
            // Both vectors lose the same position, as entity and table are paired by index.
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(which));
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(which));
            continue;
        }
        // most entities hold a few components, some reach the largest records
        const int index = static_cast<int>(random() % (which % 4 == 0 ? Width : 12));
        // A reference into the table: assigning to slot updates what ExpectHolds compares at the
        // end of the step.
        int& slot = holds[static_cast<std::size_t>(index)];
        if (roll < 55) {
            if (slot >= 0) {
                // A refused add must leave the old number in place, so slot is not touched.
                EXPECT_THROW(e.AddComponent(index, e.Make(index, next)), EntityAlreadyHasComponentException);
            } else {
                e.AddComponent(index, e.Make(index, next));
                slot = next;
            }
        } else if (roll < 70) {
            e.ReplaceComponent(index, e.Make(index, next));
            slot = next;
        } else if (roll < 75 && slot >= 0) {
            auto* held = static_cast<NumberComponent*>(e.GetComponent(index));
            held->value = next;
            // The same pointer goes back in, so the mirror must take the new number even though
            // the object is not a different one.
            e.ReplaceComponent(index, held);
            slot = next;
        } else if (slot >= 0) {
            e.RemoveComponent(index);
            slot = -1;
        } else {
            EXPECT_THROW(e.RemoveComponent(index), EntityDoesNotHaveComponentException);
        }
        ++next;
        ASSERT_NO_FATAL_FAILURE(ExpectHolds(e, holds)) << "step " << step;
    }
    // The steps check only the entity just changed; this pass shows that the others were not
    // disturbed.
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(ExpectHolds(*live[i], expected[i]));
    mirroring = 0;
}

TEST(WideContextTest, TheMirrorHoldsTheNewWordBeforeAnyListenerHearsOfTheChange) {
    WideContext context;
    context.MirrorComponent(kMirrored, &NumberWord);
    context.MirrorComponent(kMirrored, &NumberWord);  // asked again: nothing changes
    WideEntity& e = context.CreateEntity();
    std::vector<std::uint32_t> heard;
    // The word is read while the listener runs, so a mirror updated after the call would leave the
    // previous word in heard.
    const auto hear = [&](Entity& entity) { heard.push_back(entity.MirroredWord(kMirrored)); };
    Connection added = context.OnAnyComponentAdded().Add([&](Entity& x, int, IComponent*) { hear(x); });
    Connection replaced = e.OnComponentReplaced().Add([&](Entity& x, int, IComponent*, IComponent*) { hear(x); });
    Connection removed = e.OnComponentRemoved().Add([&](Entity& x, int, IComponent*) { hear(x); });
    e.AddComponent(kMirrored, e.Make(kMirrored, 11));
    e.ReplaceComponent(kMirrored, e.Make(kMirrored, 12));
    e.RemoveComponent(kMirrored);
    e.AddComponent(kMirrored, e.Make(kMirrored, 13));
    // Destroying removes the component still held, which calls the removed listener a second time
    // and gives the fifth entry.
    e.Destroy();
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{11, 12, kNotMirrored, 13, kNotMirrored}));
    EXPECT_EQ(context.CreateEntity().MirroredWord(kMirrored), kNotMirrored);  // the object reused, empty
}

TEST(WideContextTest, AMirrorOfAnIndexOutsideTheContextOrASecondIndexOrNoWordIsRefused) {
    WideContext context;
    // Valid indices are 0 to 119, so 120 is the first one outside.
    EXPECT_THROW(context.MirrorComponent(kWide, &NumberWord), std::out_of_range);
    EXPECT_THROW(context.MirrorComponent(-1, &NumberWord), std::out_of_range);
    EXPECT_THROW(context.MirrorComponent(kMirrored, nullptr), std::invalid_argument);
    // The three refused calls have not used up the one mirror a context can have.
    context.MirrorComponent(kMirrored, &NumberWord);
    EXPECT_THROW(context.MirrorComponent(kMirrored + 1, &NumberWord), std::logic_error);
    WideEntity& e = context.CreateEntity();
    e.AddComponent(kMirrored, e.Make(kMirrored, 4));
    // The first mirror goes on working after the second was refused.
    EXPECT_EQ(e.MirroredWord(kMirrored), 4u);
}

TEST(WideContextTest, RandomChangesAgreeWithAPlainTableOfSlots) {
    ASSERT_NO_FATAL_FAILURE(RandomChangesAgreeWithAPlainTableOfSlots<17>());  // just past full rows
    ASSERT_NO_FATAL_FAILURE(RandomChangesAgreeWithAPlainTableOfSlots<kWide>());
    // The three widths need one, two and four words of 64 bits.
    ASSERT_NO_FATAL_FAILURE(RandomChangesAgreeWithAPlainTableOfSlots<kWidest>());
}

TEST(WideContextTest, AFullEntityDestroyedInIndexOrderAndItsObjectReusedEmpty) {
    WideContext context;
    WideEntity& e = context.CreateEntity();
    // added in reverse, so that each add moves every object placed before it
    for (int i = kWide - 1; i >= 0; --i)
        e.AddComponent(i, e.Make(i, i * 10));
    std::vector<int> removed;
    Connection c = e.OnComponentRemoved().Add([&](Entity&, int i, IComponent*) { removed.push_back(i); });
    // The 20 characters are the 9 of "Entity_0(" and the 11 of "N0, N10, N2", cut inside N20. Text
    // follows index order although index 119 was added first.
    EXPECT_EQ(e.ToString().substr(0, 20), "Entity_0(N0, N10, N2");
    e.Destroy();
    ASSERT_EQ(removed.size(), static_cast<std::size_t>(kWide));
    for (int i = 0; i < kWide; ++i)
        EXPECT_EQ(removed[static_cast<std::size_t>(i)], i);
    WideEntity& again = context.CreateEntity();
    // The same address proves that the object was reused, so the checks below look for leftovers
    // of its former 120 components.
    ASSERT_EQ(&again, &e);
    Expected none;
    none.fill(-1);
    ExpectHolds(again, none);
    again.AddComponent(7, again.Make(7, 70));
    none[7] = 70;
    ExpectHolds(again, none);
}

TEST(WideContextTest, AContextOfMoreComponentsThanASlotRecordPlacesIsRefused) {
    // Static, as a member of a local class cannot use the automatic variables of the function
    // around it.
    static const std::array<std::string_view, 1> names{"A"};
    static const std::array<const std::type_info*, 1> types{&typeid(NumberComponent)};
    struct Big : Context<Entity> {
        Big() : Context(256, 0, ContextInfo{"Big", names, types}) {}
    };
    EXPECT_THROW(Big(), std::invalid_argument);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
