// The registry of event types: numbered from 1 in the order of first use, each type's command appended.
// A program of its own, so that no other test has used an event type first.
#include <gtest/gtest.h>

#include "game/progression/contracts/game_event_service.hpp"

namespace terrarch::progression {
namespace {

struct FirstEvent {
    int Value = 0;
};
struct SecondEvent {
    int Value = 0;
};

TEST(GameEventTypes, NumbersTypesFromOneInTheOrderOfFirstUse) {
    EXPECT_EQ(GameEventTypes::GameEventsCount(), 0);
    GameEventService::Push<SecondEvent>([](SecondEvent& e) { e.Value = 1; });  // first use: a push
    (void)GameEventService::OnEventObservable<FirstEvent>();                   // then a subscription's
    GameEventService::Push<SecondEvent>([](SecondEvent& e) { e.Value = 2; });

    EXPECT_EQ(GameEventTypes::GameEventsCount(), 2);
    EXPECT_EQ(GameEventType<SecondEvent>::Instance().TypeIndex, 1);
    EXPECT_EQ(GameEventType<FirstEvent>::Instance().TypeIndex, 2);
    const std::vector<GameEventCommandEntry> commands = GameEventTypes::Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].type, std::type_index(typeid(SecondEvent)));
    EXPECT_EQ(commands[0].command, &GameEventType<SecondEvent>::Instance().Command);
    EXPECT_EQ(commands[1].command, &GameEventType<FirstEvent>::Instance().Command);
    EXPECT_EQ(GameEventType<SecondEvent>::Instance().Type, std::type_index(typeid(SecondEvent)));
}

}  // namespace
}  // namespace terrarch::progression
