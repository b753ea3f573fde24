// Platform shims: bit tricks, the SDK level cache, network reachability and the consenting dialog.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "game/core/platform_shims.hpp"

namespace terrarch::core {
namespace {

TEST(BitUtils, PowerTwoIndexAndBitCount) {
    for (int bit = 0; bit < 32; ++bit) {
        SCOPED_TRACE(bit);
        // The shift is done on an unsigned one so that bit 31 is well defined; the cast then gives
        // the negative value INT_MIN, whose bit index must still be 31.
        const auto v = static_cast<std::int32_t>(std::uint32_t{1} << bit);
        EXPECT_EQ(BitUtils::FindMaskPowerTwoBitIndex(v), bit);
        EXPECT_EQ(BitUtils::CountSetBits(v), 1);
    }
    struct Case {
        std::int32_t value;
        std::int32_t bits;
    };
    // Negative values are counted by their two's complement pattern: -1 has all 32 bits set and
    // INT_MIN just the sign bit. 0x0F0F holds two groups of four, so 8.
    for (const Case c : {Case{0, 0}, Case{-1, 32}, Case{0x0F0F, 8}, Case{INT_MIN, 1}, Case{INT_MAX, 31}}) {
        EXPECT_EQ(BitUtils::CountSetBits(c.value), c.bits) << c.value;
    }
    EXPECT_EQ(BitUtils::InvertBits(0), -1);
    // The expected value is inverted in 64 bits, so the upper half must come out as ones too.
    EXPECT_EQ(BitUtils::InvertBits(0x00FF), ~std::int64_t{0x00FF});
}

TEST(AndroidUtils, ReadsTheBridgeOnceAndFailsWithoutOne) {
    // The bridge is process-wide state, so the test first clears whatever was set before.
    AndroidUtils::SetBridge(nullptr);
    AndroidUtils::SetBridge([]() -> std::int32_t { throw std::runtime_error("no runtime"); });
    // An exception from the bridge reaches the caller, and it does not spoil the level read after
    // a working bridge is set.
    EXPECT_THROW((void)AndroidUtils::GetSDKInt(), std::runtime_error);
    int reads = 0;
    AndroidUtils::SetBridge([&] {
        ++reads;
        return 29;
    });
    EXPECT_EQ(AndroidUtils::GetSDKInt(), 29);
    EXPECT_EQ(AndroidUtils::GetSDKInt(), 29);
    // Two calls made a single read, so the second answer came from the cache.
    EXPECT_EQ(reads, 1);
}

TEST(NetworkService, ReachableByCarrierDataOrLocalNetwork) {
    struct Case {
        ENetworkReachability report;
        bool reachable;
    };
    for (const Case c : {Case{ENetworkReachability::NotReachable, false},
                         Case{ENetworkReachability::ReachableViaCarrierDataNetwork, true},
                         Case{ENetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        // The report is passed in as a function, so each state can be tried without touching the
        // real network.
        Impls::NetworkService service([&] { return c.report; });
        EXPECT_EQ(service.IsInternetReachable(), c.reachable) << static_cast<int>(c.report);
    }
    // the platform's own report never claims carrier data on a desktop
    EXPECT_NE(QueryNetworkReachability(), ENetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(StoreType, FlagsContainment) {
    // Stores combine as bit flags, so one value can stand for several stores, and a store that was
    // not put in must not be found.
    const EStoreType served = EStoreType::GooglePlay | EStoreType::Amazon;
    EXPECT_TRUE(HasFlags(served, EStoreType::GooglePlay));
    EXPECT_TRUE(HasFlags(served, EStoreType::Amazon));
    EXPECT_FALSE(HasFlags(served, EStoreType::Huawei));
    Impls::BuildSetting setting(EBuildType::Release, EStoreType::Samsung);
    EXPECT_EQ(setting.BuildType(), EBuildType::Release);
    EXPECT_EQ(setting.StoreType(), EStoreType::Samsung);
}

TEST(DummyConsentDialogService, LoadsAndConsentsOnTheNextFramesUpdate) {
    // The loop exists before the service is used because the answers are delivered by its frames,
    // not during the calls.
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    std::vector<std::string> log;
    // Each entry ends with the frame number at which it arrived, so the log shows the timing as
    // well as the order.
    auto note = [&](const std::string& what) {
        log.push_back(what + " " + std::to_string(loop.GetClock().FrameCount()));
    };
    DummyConsentDialogService service;
    engine::rx::Disposable loaded = service.LoadDialog().Subscribe([&] { note("loaded"); });
    engine::rx::Disposable answered =
        service.ShowDialog().Subscribe([&](bool yes) { note(yes ? "consent" : "refusal"); });
    engine::rx::Disposable failed =
        service.OnConsentLoadFailed().Subscribe([&](const std::string&) { note("failed"); });
    // Both answers are already waiting, so frame 1 delivers the load first and the consent after
    // it, in the order they were asked for.
    loop.RunFrame();
    (void)service.LoadDialog();  // every call schedules one more firing
    loop.RunFrame();
    // A third frame with nothing scheduled adds no entry, so a firing is not repeated.
    loop.RunFrame();
    // No "failed" entry appears, because this service never reports a failed load here.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded 1", "consent 1", "loaded 2"}));
}

TEST(DummyConsentDialogService, PendingFiringsEndWithTheService) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    bool fired = false;
    // The stream is declared outside the inner block so that it outlives the service that made it.
    engine::rx::Observable<bool> answer;
    {
        DummyConsentDialogService service;
        answer = service.ShowDialog();
    }
    // Subscribing after the service has gone must be harmless, and the firing it had scheduled
    // must not reach this subscriber on the next frame.
    engine::rx::Disposable d = answer.Subscribe([&](bool) { fired = true; });
    loop.RunFrame();
    EXPECT_FALSE(fired);
}

}  // namespace
}  // namespace terrarch::core
