// Platform services the shell's windows call: audio volume, language, the chat-server invite, and opening
// addresses in the system's browser (the analytics catalogue comes along for the main-menu funnel).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/observable.hpp"
#include "game/data/audio_tables.hpp"
#include "game/platform/analytics_events.hpp"

namespace terrarch::platform {

/// The master volume, saved in "audio_settings"; the sound tables hold its default.
using data::AudioSettingDto;

class IAudioService {
  public:
    virtual ~IAudioService() = default;
    virtual AudioSettingDto Setting() const = 0;
    /// Stores the volume and publishes the new setting; nothing is written.
    virtual void SetMasterVolume(float value) = 0;
    /// Every new setting, from the subscription on (the current one is not replayed).
    virtual engine::rx::Observable<AudioSettingDto> OnVolumeChange() const = 0;
    /// Writes the setting to its profile file.
    virtual void Save() = 0;
};

class ILanguageService {
  public:
    virtual ~ILanguageService() = default;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    /// Writes the remembered language to its profile file.
    virtual void Save() = 0;
};

class ISocialViewerService {
  public:
    virtual ~ISocialViewerService() = default;
    /// The invite is never offered again.
    virtual void SetTransitionCompleted() = 0;
};

/// Starts another program.
class IProgramLauncher {
  public:
    virtual ~IProgramLauncher() = default;
    /// Starts `arguments[0]` (found on the PATH) with the rest as its arguments, never through a shell;
    /// false when it cannot be started.
    virtual bool Launch(const std::vector<std::string>& arguments) = 0;
};

/// posix_spawnp, reaping the child off the main thread.
class SpawnProgramLauncher final : public IProgramLauncher {
  public:
    bool Launch(const std::vector<std::string>& arguments) override;
};

/// Opens an address outside the game.
class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    virtual void OpenUrl(const std::string& address) = 0;
};

/// Hands "https:" addresses to xdg-open as one argument (never through a shell); any other address is
/// logged and refused. Headless, the address is only logged.
class SystemUrlOpener final : public IUrlOpener {
  public:
    using Contracts = engine::di::Contracts<IUrlOpener>;
    explicit SystemUrlOpener(bool headless) : headless_(headless) {}
    /// Through `launcher` in place of a spawn of its own.
    SystemUrlOpener(bool headless, IProgramLauncher& launcher) : headless_(headless), launcher_(&launcher) {}
    void OpenUrl(const std::string& address) override;
    /// Whether `address` may be opened: "https://" and then no space or control character.
    static bool IsOpenable(std::string_view address);

  private:
    bool headless_;
    IProgramLauncher* launcher_ = nullptr;
};

}  // namespace terrarch::platform
