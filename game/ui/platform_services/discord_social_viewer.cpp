// The chat-server invite's service.
#include "game/ui/platform_services/discord_social_viewer.hpp"

#include "engine/app/log.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/shell/main_menu.hpp"

namespace terrarch::ui::platform_services {

// Counts starts in the saved preferences and opens the invite when enough have passed. With 3
// starts per invite and 2 attempts, the third and sixth starts open it, and later ones return
// before counting.
void DiscordSocialViewerService::Initialize() {
    if (!settings_.IsEnabled() || prefs_.HasKey(kIsCompletedKey)) return;
    const std::int32_t shown = prefs_.GetInt(kShowerCounterKey, 0);
    if (shown >= settings_.ReviewAttemptsCount()) return;
    const std::int32_t starts = prefs_.GetInt(kAfterLaunchCounterKey, 0) + 1;
    prefs_.SetInt(kAfterLaunchCounterKey, starts);
    prefs_.Save();
    if (starts < settings_.ReviewAfterLaunchCount()) return;
    // Both counters are saved before the window opens, so the attempt counts even if the game ends
    // while it is showing.
    prefs_.SetInt(kShowerCounterKey, shown + 1);
    prefs_.SetInt(kAfterLaunchCounterKey, 0);
    prefs_.Save();
    engine::app::Log::Info("[DiscordSocialViewerService] Invitation {} of {} to the chat server", shown + 1,
                           settings_.ReviewAttemptsCount());
    framework::OpenWindow<framework::InviteToDiscordWindow>(signalBus_, framework::EWindowLayer::Local);
}

void DiscordSocialViewerService::SetTransitionCompleted() {
    // Initialize tests only that this key exists, not its value.
    prefs_.SetInt(kIsCompletedKey, 1);
    prefs_.Save();
}

}  // namespace terrarch::ui::platform_services
