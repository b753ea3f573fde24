// The system address opener and the program launcher.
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
    SpawnProgramLauncher spawn;
    IProgramLauncher& launcher = launcher_ ? *launcher_ : spawn;
    if (!launcher.Launch({"xdg-open", address})) engine::app::Log::Error("[SystemUrlOpener] Cannot start xdg-open");
}

bool SpawnProgramLauncher::Launch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::app::Log::Debug("[SpawnProgramLauncher] Cannot start {}: {}", arguments[0], std::strerror(error));
        return false;
    }
    // reap it off the main thread, so the program's start never holds up a frame
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace terrarch::platform
