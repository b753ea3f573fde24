// The chat-server invite: every N-th menu start opens the invite window, at most M times, never again
// once the player followed it.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::persistence {
// Holds the invite's settings and the service that applies them. The settings live in memory and
// are fixed at construction apart from the on/off switch, while the service keeps its progress in
// the player's preferences, so counting carries on across runs. The settings are read when the
// service initializes, which is the one moment an invite can open.
class IPlayerPrefsManager;
}
namespace terrarch::engine::di {
class SignalBus;
}

namespace terrarch::ui::platform_services {

class IDiscordSocialViewerSettings {
  public:
    virtual ~IDiscordSocialViewerSettings() = default;
    // Starts needed for each invitation, counted afresh after each one. A value of 1 or less
    // invites on every start until the attempts run out.
    virtual std::int32_t ReviewAfterLaunchCount() const = 0;
    // Limit on invitations over all runs; zero or less means none is shown.
    virtual std::int32_t ReviewAttemptsCount() const = 0;
    virtual bool IsEnabled() const = 0;
    // Must be called before the service's Initialize to have an effect on that start.
    virtual void SetEnabled(bool enabled) = 0;
};

class DiscordSocialViewerSettings final : public IDiscordSocialViewerSettings {
  public:
    using Inject = engine::di::Inject<std::int32_t, std::int32_t>;
    using Contracts = engine::di::Contracts<IDiscordSocialViewerSettings>;
    // Both arguments have the same type, so swapping them compiles: the start count comes first,
    // the attempts second.
    DiscordSocialViewerSettings(std::int32_t reviewAfterLaunchCount, std::int32_t reviewAttemptsCount)
        : afterLaunch_(reviewAfterLaunchCount), attempts_(reviewAttemptsCount) {}
    std::int32_t ReviewAfterLaunchCount() const override { return afterLaunch_; }
    std::int32_t ReviewAttemptsCount() const override { return attempts_; }
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

  private:
    std::int32_t afterLaunch_;
    std::int32_t attempts_;
    bool enabled_ = true;
};

class DiscordSocialViewerService final : public platform::ISocialViewerService,
                                         public engine::di::IInitializable {
  public:
    static constexpr const char* kIsCompletedKey = "Discord.IsCompleted";
    // Invitations shown so far; the service never lowers it.
    static constexpr const char* kShowerCounterKey = "Discord.Shower.Counter";
    // Starts since the last invitation, set back to 0 when one opens.
    static constexpr const char* kAfterLaunchCounterKey = "Discord.AfterLaunch.Counter";
    using Inject = engine::di::Inject<IDiscordSocialViewerSettings&, persistence::IPlayerPrefsManager&,
                                      engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<platform::ISocialViewerService>;
    DiscordSocialViewerService(IDiscordSocialViewerSettings& settings, persistence::IPlayerPrefsManager& prefs,
                               engine::di::SignalBus& signalBus)
        : settings_(settings), prefs_(prefs), signalBus_(signalBus) {}

    /// Counts this start and, when it is the N-th, opens the invite.
    void Initialize() override;
    // Ends the invitations for good: nothing in the service removes the stored key.
    void SetTransitionCompleted() override;

  private:
    IDiscordSocialViewerSettings& settings_;
    persistence::IPlayerPrefsManager& prefs_;
    engine::di::SignalBus& signalBus_;
};

}  // namespace terrarch::ui::platform_services
