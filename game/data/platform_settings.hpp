// The platform services' settings: the advertisement emulator and the counts of the review prompt and of
// the chat-server invite.
#pragma once

#include <cstdint>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// How an emulated advertisement plays: whether it loads, opens and runs to its end, and how long loading
/// and opening take (seconds; 0 is the next frame).
struct EmulatorAdSettings {
    bool isLoaded = true;
    float preloadTime = 1.0f;
    float openTime = 2.0f;
    bool isOpen = true;
    bool isComplete = true;
    TERRARCH_FIELDS(EmulatorAdSettings, isLoaded, preloadTime, openTime, isOpen, isComplete)
};

struct AdEmulatorSettings {
    EmulatorAdSettings video;
    EmulatorAdSettings interstitial;
    TERRARCH_FIELDS(AdEmulatorSettings, video, interstitial)
};

/// Every `afterLaunchCount`-th start asks, at most `attemptsCount` times.
struct PromptCounts {
    std::int32_t afterLaunchCount = 3;
    std::int32_t attemptsCount = 2;
    TERRARCH_FIELDS(PromptCounts, afterLaunchCount, attemptsCount)
};

namespace Impls {

class PlatformSettingsDatabase final {
  public:
    struct Data {
        AdEmulatorSettings adEmulator;
        PromptCounts appReview;
        PromptCounts discordInvite;  // game-menu starts between two invitations, and invitations at most
        TERRARCH_FIELDS(Data, adEmulator, appReview, discordInvite)
    };
    static constexpr std::string_view kTable = "platform_settings";
    /// The longest an advertisement may take to load and open before the ad service gives up on it.
    static constexpr float kAdWaitLimitSeconds = 7.0f;

    explicit PlatformSettingsDatabase(Data data) : data_(std::move(data)) {}
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
