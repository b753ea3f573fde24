// Settlement diplomacy through the container as the settlements installer binds it: every pair starts at
// -1, an event moves only the receiver's attitude and stays clamped, removal and reset forget.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/di/container.hpp"
#include "game/world/settlements/core/settlement_diplomacy.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::core::Uid;

// An event whose weight the test picks, so the change in attitude can be worked out by hand.
class WeightedEvent final : public ADiplomaticEvent {
  public:
    explicit WeightedEvent(float weight) : weight_(weight) {}
    float GetEventWeight() const override { return weight_; }

  private:
    float weight_;
};

// Each test gets its own container, so no attitudes carry over. All four bindings are made before
// Start, and the tests then reach the state through the service interface.
struct SettlementDiplomacy : ::testing::Test {
    void SetUp() override {
        c.BindInterfacesTo<Impls::SettlementDiplomaticBias>().AsSingle();
        c.BindInterfacesTo<Impls::SettlementEventReaction>().AsSingle();
        c.BindInterfacesTo<Impls::SettlementDiplomaticManager>().AsSingle();
        c.BindInterfacesTo<Impls::SettlementDiplomaticService>().AsSingle();
        c.Start();
    }
    /// (other, attitude) pairs of the settlement's list, in its order.
    std::vector<std::pair<std::int32_t, float>> Attitudes(Uid settlement) {
        // Copies the list into plain pairs so a whole list can be compared at once, order
        // included.
        std::vector<std::pair<std::int32_t, float>> out;
        for (const SettlementAttitude& a : Service().GetAttitudes(settlement))
            out.emplace_back(static_cast<std::int32_t>(a.Unit), a.Attitude);
        return out;
    }
    // Bound as single, so repeated calls reach the same instance and its state.
    ISettlementDiplomaticService& Service() { return c.Resolve<ISettlementDiplomaticService>(); }

    engine::di::Container c;
    const Uid a{1}, b{2}, cc{3};
};

// Add writes both directions: the newcomer gets an attitude to those already there, and they get
// one to it. No settlement appears in its own list.
TEST_F(SettlementDiplomacy, EverySettlementStartsHostileToTheOthersInTheOrderTheyCame) {
    Service().Add(a);
    Service().Add(b);
    Service().Add(cc);
    using List = std::vector<std::pair<std::int32_t, float>>;
    EXPECT_EQ(Attitudes(a), (List{{2, -1.0f}, {3, -1.0f}}));
    EXPECT_EQ(Attitudes(cc), (List{{1, -1.0f}, {2, -1.0f}}));
    Service().Remove(b);
    // Removal also takes the settlement out of the others' lists.
    EXPECT_EQ(Attitudes(a), (List{{3, -1.0f}}));
    EXPECT_THROW(Service().GetAttitudes(b), std::out_of_range);
    // Adding a registered settlement again is refused.
    EXPECT_THROW(Service().Add(a), std::invalid_argument);
}

TEST_F(SettlementDiplomacy, AnEventMovesOnlyTheReceiversAttitudeWithinTheRange) {
    Service().Add(a);
    Service().Add(b);
    Service().ApplyEvent(a, b, WeightedEvent(0.5f));
    using List = std::vector<std::pair<std::int32_t, float>>;
    // The weight is added to the receiver's attitude: -1 + 0.5 = -0.5.
    EXPECT_EQ(Attitudes(b), (List{{1, -0.5f}}));
    EXPECT_EQ(Attitudes(a), (List{{2, -1.0f}}));
    Service().ApplyEvent(a, b, WeightedEvent(3.0f));
    // -0.5 + 3 = 2.5 is cut to the upper limit of 1.
    EXPECT_EQ(Attitudes(b), (List{{1, 1.0f}}));
    EXPECT_THROW(Service().ApplyEvent(a, Uid{9}, WeightedEvent(1.0f)), std::out_of_range);
}

// Resets whatever the container holds as resetable, as the test does not name the class that keeps
// the attitudes.
TEST_F(SettlementDiplomacy, AWorldResetForgetsEverySettlement) {
    Service().Add(a);
    Service().Add(b);
    for (ecs::core::IResetable* resetable : c.ResolveAll<ecs::core::IResetable>())
        resetable->Reset();
    EXPECT_THROW(Service().GetAttitudes(a), std::out_of_range);
    // Would throw as a duplicate if the reset had kept the registration.
    Service().Add(a);  // the next world registers again
    EXPECT_TRUE(Service().GetAttitudes(a).empty());
}

}  // namespace
}  // namespace terrarch::world::settlements
