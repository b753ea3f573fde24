// The system address opener.
#include "game/platform/shell_services.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/app/log.hpp"

extern char** environ;

namespace terrarch::platform {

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
