// The diplomatic manager: each party meets the others with its own bias rule, in the order they came;
// events move only the receiver's attitude and stay within [-1, 1]; removal, reset and the errors for a
// duplicate or missing party, which change nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/fields/uid.hpp"
#include "game/world/units/combat/diplomatic_manager.hpp"

namespace terrarch::world::units {
namespace {

using ecs::core::Uid;

/// A bias rule that answers a fixed value per other party (else `value`) and notes every call.
class RecordingBias final : public IUnitDiplomaticBias<Uid> {
  public:
    explicit RecordingBias(float value) : value(value) {}
    float CalculateBias(const Uid& current, const Uid& other) override {
        calls.emplace_back(static_cast<int>(current), static_cast<int>(other));
        auto it = byOther.find(static_cast<int>(other));
        return it == byOther.end() ? value : it->second;
    }
    float value;
    std::map<int, float> byOther;
    std::vector<std::pair<int, int>> calls;
};

class WeightEvent final : public ADiplomaticEvent {
  public:
    explicit WeightEvent(float weight) : weight_(weight) {}
    float GetEventWeight() const override { return weight_; }

  private:
    float weight_;
};

/// The reaction of the settlements: the event's weight; every call is noted.
class WeightReaction final : public IUnitEventReaction<Uid> {
  public:
    float CalculateApproveValue(const Uid& from, const Uid& to, const ADiplomaticEvent& event) override {
        calls.emplace_back(static_cast<int>(from), static_cast<int>(to));
        return event.GetEventWeight();
    }
    std::vector<std::pair<int, int>> calls;
};

using Attitudes = std::vector<std::pair<int, float>>;

struct DiplomacyFixture : ::testing::Test {
    const Uid a{1}, b{2}, c{3}, d{4}, e{5};
    RecordingBias biasA{0.25f}, biasB{-0.5f}, biasOthers{-1.0f};
    WeightReaction reaction;
    DiplomaticManager<Uid> manager{Uid::EqualityComparer::Instance, Uid::EqualityComparer::Instance};

    Attitudes Of(Uid unit) const {
        Attitudes out;
        for (const UnitAttitude<Uid>& entry : manager.Get(unit))
            out.emplace_back(static_cast<int>(entry.Unit), entry.Attitude);
        return out;
    }
    /// a, b, c, each toward every other at `start`.
    void ThreeAt(float start) {
        biasOthers.value = start;
        for (Uid unit : {a, b, c})
            manager.Add(unit, biasOthers, reaction);
    }
};

TEST_F(DiplomacyFixture, EachPartyMeetsTheOthersWithItsOwnRuleInTheOrderTheyCame) {
    manager.Add(a, biasA, reaction);
    EXPECT_TRUE(Of(a).empty());  // the first party knows nobody
    manager.Add(b, biasB, reaction);
    EXPECT_EQ(Of(a), (Attitudes{{2, 0.25f}}));
    EXPECT_EQ(Of(b), (Attitudes{{1, -0.5f}}));
    EXPECT_EQ(biasA.calls, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(biasB.calls, (std::vector<std::pair<int, int>>{{2, 1}}));

    biasOthers.byOther = {{1, 1.75f}};  // biases are kept as computed, outside [-1, 1] too
    manager.Add(c, biasOthers, reaction);
    EXPECT_EQ(Of(a), (Attitudes{{2, 0.25f}, {3, 0.25f}}));
    EXPECT_EQ(Of(b), (Attitudes{{1, -0.5f}, {3, -0.5f}}));
    EXPECT_EQ(Of(c), (Attitudes{{1, 1.75f}, {2, -1.0f}}));
}

TEST_F(DiplomacyFixture, InsertionOrderOutlivesARemoval) {
    for (Uid unit : {a, b, c, d})
        manager.Add(unit, biasOthers, reaction);
    manager.Remove(b);
    manager.Add(e, biasOthers, reaction);
    manager.Add(b, biasOthers, reaction);  // back, as a newcomer
    EXPECT_EQ(Of(a), (Attitudes{{3, -1.0f}, {4, -1.0f}, {5, -1.0f}, {2, -1.0f}}));
    EXPECT_EQ(Of(b), (Attitudes{{1, -1.0f}, {3, -1.0f}, {4, -1.0f}, {5, -1.0f}}));
}

struct EventCase {
    float start;
    float weight;
    float expected;
};

TEST_F(DiplomacyFixture, AnEventMovesOnlyTheReceiverAndStaysWithinOne) {
    for (EventCase test : {EventCase{0.8f, 0.5f, 1.0f}, EventCase{-0.9f, -0.5f, -1.0f}, EventCase{0.25f, -0.5f, -0.25f},
                           EventCase{1.75f, 0.0f, 1.0f}, EventCase{-1.0f, 2.0f, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << test.start << " + " << test.weight);
        manager.Reset();
        reaction.calls.clear();
        ThreeAt(test.start);
        manager.ApplyEvent(a, b, WeightEvent(test.weight));  // a did something to b
        EXPECT_EQ(reaction.calls, (std::vector<std::pair<int, int>>{{1, 2}}));
        EXPECT_EQ(Of(b), (Attitudes{{1, test.expected}, {3, test.start}}));
        EXPECT_EQ(Of(a), (Attitudes{{2, test.start}, {3, test.start}}));  // the doer's view stays
        EXPECT_EQ(Of(c), (Attitudes{{1, test.start}, {2, test.start}}));
    }
}

TEST_F(DiplomacyFixture, RemovingAPartyLeavesNoEntryForIt) {
    ThreeAt(-1.0f);
    manager.Remove(a);
    EXPECT_EQ(Of(b), (Attitudes{{3, -1.0f}}));
    EXPECT_EQ(Of(c), (Attitudes{{2, -1.0f}}));
    EXPECT_THROW(manager.Get(a), std::out_of_range);
    manager.Remove(a);  // absent: nothing changes
    manager.Remove(d);
    EXPECT_EQ(Of(b), (Attitudes{{3, -1.0f}}));
    EXPECT_EQ(Of(c), (Attitudes{{2, -1.0f}}));
}

TEST_F(DiplomacyFixture, AfterResetEveryPartyIsMissing) {
    ThreeAt(-1.0f);
    manager.Reset();
    for (Uid unit : {a, b, c})
        EXPECT_THROW(manager.Get(unit), std::out_of_range);
    EXPECT_THROW(manager.ApplyEvent(a, b, WeightEvent(1.0f)), std::out_of_range);
    manager.Add(b, biasB, reaction);  // the next world adds its settlements again
    manager.Add(a, biasA, reaction);
    EXPECT_EQ(Of(b), (Attitudes{{1, -0.5f}}));
}

/// The message of what `call` throws as E, or "" when it throws nothing.
template <typename E, typename F>
std::string ThrownBy(F call) {
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "";
}

TEST_F(DiplomacyFixture, ADuplicateOrMissingPartyThrowsAndChangesNothing) {
    manager.Add(a, biasA, reaction);
    manager.Add(b, biasB, reaction);
    biasA.calls.clear();
    biasB.calls.clear();

    // a plain map would have entered b's attitude toward itself before refusing
    EXPECT_EQ(ThrownBy<std::invalid_argument>([&] { manager.Add(b, biasOthers, reaction); }),
              "[DiplomaticManager] The party Uid #2 is already present");
    EXPECT_EQ(ThrownBy<std::invalid_argument>([&] { manager.Add(a, biasOthers, reaction); }),
              "[DiplomaticManager] The party Uid #1 is already present");
    EXPECT_TRUE(biasA.calls.empty() && biasB.calls.empty() && biasOthers.calls.empty());

    EXPECT_EQ(ThrownBy<std::out_of_range>([&] { manager.Get(c); }), "[DiplomaticManager] The party Uid #3 is not present");
    EXPECT_EQ(ThrownBy<std::out_of_range>([&] { manager.ApplyEvent(a, c, WeightEvent(1.0f)); }),
              "[DiplomaticManager] The party Uid #3 is not present");
    EXPECT_EQ(ThrownBy<std::out_of_range>([&] { manager.ApplyEvent(c, a, WeightEvent(1.0f)); }),
              "[DiplomaticManager] The party Uid #3 is not known to the receiver");
    // no party regards itself
    EXPECT_EQ(ThrownBy<std::out_of_range>([&] { manager.ApplyEvent(a, a, WeightEvent(1.0f)); }),
              "[DiplomaticManager] The party Uid #1 is not known to the receiver");
    EXPECT_TRUE(reaction.calls.empty());  // a refused event is not weighed

    EXPECT_EQ(Of(a), (Attitudes{{2, 0.25f}}));
    EXPECT_EQ(Of(b), (Attitudes{{1, -0.5f}}));
}

// Parties are told apart by the rules given at construction: here names, whatever their case.
class NameBias final : public IUnitDiplomaticBias<std::string> {
  public:
    float CalculateBias(const std::string&, const std::string& other) override {
        return static_cast<float>(other.size()) / 10.0f;
    }
};
class NoReaction final : public IUnitEventReaction<std::string> {
  public:
    float CalculateApproveValue(const std::string&, const std::string&, const ADiplomaticEvent&) override { return 0.0f; }
};

std::string Lower(std::string text) {
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

TEST(DiplomaticManager, TellsPartiesApartByTheHashAndEqualityItWasGiven) {
    DiplomaticManager<std::string> manager([](const std::string& name) { return std::hash<std::string>{}(Lower(name)); },
                                           [](const std::string& x, const std::string& y) { return Lower(x) == Lower(y); });
    NameBias bias;
    NoReaction reaction;
    manager.Add("North", bias, reaction);
    manager.Add("Lakeside", bias, reaction);
    EXPECT_EQ(ThrownBy<std::invalid_argument>([&] { manager.Add("NORTH", bias, reaction); }),
              "[DiplomaticManager] The party NORTH is already present");
    const std::vector<UnitAttitude<std::string>> attitudes = manager.Get("lakeside");
    ASSERT_EQ(attitudes.size(), 1u);
    EXPECT_EQ(attitudes[0].Unit, "North");
    EXPECT_FLOAT_EQ(attitudes[0].Attitude, 0.5f);
    manager.Remove("north");
    EXPECT_TRUE(manager.Get("LAKESIDE").empty());
}

}  // namespace
}  // namespace terrarch::world::units
