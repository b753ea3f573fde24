// The main-menu funnel event and the system address opener.
#include "game/platform/shell_services.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/app/log.hpp"
#include "game/platform/analytics.hpp"

extern char** environ;

namespace terrarch::platform {

void AnalyticsEvents::GameFunnel(EMainMenuEvent mainMenuEvent) {
    std::string name;
    switch (mainMenuEvent) {
        case EMainMenuEvent::MainMenuShow: name = "MainMenuShow"; break;
        case EMainMenuEvent::MainMenuClassicClick: name = "MainMenuClassicClick"; break;
        case EMainMenuEvent::MainMenuSandboxPlayClick: name = "MainMenuSandboxPlayClick"; break;
        default: throw std::out_of_range("[AnalyticsEvents] Unknown main menu event");
    }
    Analytics::Event("game.funnel", AnalyticsParameters{{"menu", name}});
}

void AnalyticsEvents::WatchAdForUnlockSlot(std::int32_t slotId, std::int32_t watchCount) {
    Analytics::Event("ad.video.unlock",
                     AnalyticsParameters{{"WorldSlots", AnalyticsMap{{"Slot_" + std::to_string(slotId),
                                                                      std::to_string(watchCount)}}}});
}

bool SystemUrlOpener::IsOpenable(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme) return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

void SystemUrlOpener::OpenUrl(const std::string& address) {
    if (!IsOpenable(address)) {
        engine::app::Log::Error("[SystemUrlOpener] Refused to open {}: only https addresses are opened", address);
        return;
    }
    if (headless_) {
        engine::app::Log::Info("[SystemUrlOpener] Headless: not opening {}", address);
        return;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::app::Log::Error("[SystemUrlOpener] Cannot start xdg-open: {}", std::strerror(error));
        return;
    }
    // reap it off the main thread, so the browser's start never holds up a frame
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace terrarch::platform
