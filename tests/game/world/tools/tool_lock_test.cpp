// Tool locks: a Technology row stays locked until a technology unlocks it; other rows never lock and never
// publish; nothing survives the service, so a scene start replays the unlocks.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/world/tools/flow/tool_lock_service.hpp"

namespace terrarch::world::tools {
namespace {

using data::EEraType;
using data::ELockType;
using data::EToolType;

// Three rows carry a technology lock, one has no lock and one is an ads row, so a test can compare
// all three kinds in one table. Each test builds its own service over this table, drives it
// through UnlockByTechnology, and reads the outcome two ways: GetLockType for the state and
// Published for the event stream. Human and Golem have no row, and tests rely on that; adding one
// would change what they check.
class ToolLock : public ::testing::Test {
  protected:
    data::Impls::LockedToolsDatabase locks{{{
        {EToolType::Volcano, ELockType::Technology, EEraType::EMedieval, 0},
        {EToolType::Meteorite, ELockType::Technology, EEraType::Agricultural, 0},
        {EToolType::LaserRay, ELockType::Technology, EEraType::Medieval, 0},
        {EToolType::Rain, ELockType::None, EEraType::Prehistoric, 0},
        {EToolType::Fire, ELockType::Ads, EEraType::Prehistoric, 0},
    }}};

    /// Every event a service publishes while `run` runs.
    static std::vector<ToolUnlockingEvent> Published(Impls::ToolLockService& service,
                                                     const std::function<void()>& run) {
        // The handler below writes into this vector by reference, so the vector is declared first
        // and outlives the subscription.
        std::vector<ToolUnlockingEvent> events;
        auto subscription = service.OnToolUnlocked().Subscribe([&](const ToolUnlockingEvent& e) { events.push_back(e); });
        // Only events raised before `run` returns are collected, so the service has to publish
        // synchronously, inside the unlock call.
        run();
        return events;
    }
};

TEST_F(ToolLock, OnlyATechnologyRowLocksAndOnlyUntilItsUnlock) {
    Impls::ToolLockService service(locks);
    EXPECT_EQ(service.GetLockType(EToolType::Human), ELockType::None);  // no row
    EXPECT_EQ(service.GetLockType(EToolType::Rain), ELockType::None);
    EXPECT_EQ(service.GetLockType(EToolType::Fire), ELockType::None);  // ads rows do not lock here
    EXPECT_EQ(service.GetLockType(EToolType::Volcano), ELockType::Technology);
    EXPECT_EQ(service.GetLockType(EToolType::Meteorite), ELockType::Technology);

    const auto events = Published(service, [&] { service.UnlockByTechnology(EToolType::Volcano); });
    // Comparing whole vectors checks count, order and both fields at once. The event names the
    // kind of lock that was lifted, Technology, while GetLockType already answers None.
    EXPECT_EQ(events, (std::vector<ToolUnlockingEvent>{{EToolType::Volcano, ELockType::Technology}}));
    EXPECT_EQ(service.GetLockType(EToolType::Volcano), ELockType::None);
    EXPECT_EQ(service.GetLockType(EToolType::Meteorite), ELockType::Technology);
}

TEST_F(ToolLock, UnlocksOfOtherRowsPublishNothingAndATwiceUnlockPublishesTwice) {
    Impls::ToolLockService service(locks);
    const auto events = Published(service, [&] {
        service.UnlockByTechnology(EToolType::Rain);
        service.UnlockByTechnology(EToolType::Fire);
        service.UnlockByTechnology(EToolType::LaserRay);
        // The tool is already open here, yet the event goes out again: publishing follows the
        // row's lock type, not the current state. Four calls therefore give two events, and a
        // subscriber has to cope with repeats.
        service.UnlockByTechnology(EToolType::LaserRay);
    });
    EXPECT_EQ(events, (std::vector<ToolUnlockingEvent>{{EToolType::LaserRay, ELockType::Technology},
                                                       {EToolType::LaserRay, ELockType::Technology}}));
    EXPECT_EQ(service.GetLockType(EToolType::Rain), ELockType::None);
    EXPECT_EQ(service.GetLockType(EToolType::LaserRay), ELockType::None);
}

TEST_F(ToolLock, AToolWithoutARowCannotBeUnlocked) {
    Impls::ToolLockService service(locks);
    try {
        service.UnlockByTechnology(EToolType::Golem);
        FAIL() << "an unlock needs the tool's row";
    } catch (const std::runtime_error& e) {
        // The error has to name the tool, so that a missing row can be found from the message
        // alone.
        EXPECT_NE(std::string(e.what()).find("Golem"), std::string::npos) << e.what();
    }
    // Asking and unlocking treat a missing row differently: the query answers None, the unlock
    // throws.
    EXPECT_EQ(service.GetLockType(EToolType::Golem), ELockType::None);
}

TEST_F(ToolLock, AFreshServiceStartsLockedAndReplayingThreeUnlocksPublishesThree) {
    {
        // Both services read the same `locks` table. If an unlock were written into the table
        // instead of the service, Volcano would already be open for the second one and the loop
        // below would fail.
        Impls::ToolLockService earlier(locks);
        earlier.UnlockByTechnology(EToolType::Volcano);
    }
    Impls::ToolLockService service(locks);  // the next scene start
    for (EToolType t : {EToolType::Volcano, EToolType::Meteorite, EToolType::LaserRay})
        EXPECT_EQ(service.GetLockType(t), ELockType::Technology) << core::EnumToString(t);
    const auto events = Published(service, [&] {
        for (EToolType t : {EToolType::Volcano, EToolType::Meteorite, EToolType::LaserRay})
            service.UnlockByTechnology(t);
    });
    // Volcano publishes here too, although the earlier service had unlocked it, so the replay
    // gives one event per tool.
    EXPECT_EQ(events.size(), 3u);
    for (EToolType t : {EToolType::Volcano, EToolType::Meteorite, EToolType::LaserRay})
        EXPECT_EQ(service.GetLockType(t), ELockType::None) << core::EnumToString(t);
}

}  // namespace
}  // namespace terrarch::world::tools
