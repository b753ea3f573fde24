// The app-version service: the running version, and the update handlers run at the first start of a
// newer version, once per game mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/persistence/bytes/version.hpp"
#include "game/persistence/states/game_mode_service.hpp"

namespace terrarch::persistence {

class IPlayerPrefsManager;

/// Where the running app's version text comes from.
class IAppInfo {
  public:
    virtual ~IAppInfo() = default;
    virtual std::string VersionText() const = 0;
};

/// The version the program was built as.
class BuildAppInfo final : public IAppInfo {
  public:
    using Contracts = engine::di::Contracts<IAppInfo>;
    std::string VersionText() const override;
};

class IVersionUpdateHandler {
  public:
    virtual ~IVersionUpdateHandler() = default;
    /// The app version that introduced the change.
    virtual Version GetVersion() const = 0;
    virtual void Handle(EGameMode gameMode) = 0;
};

class IAppVersionService {
  public:
    virtual ~IAppVersionService() = default;
    /// The running app's version, as parsed at initialization.
    virtual Version GetVersion() const = 0;
};

class AppVersionService final : public IAppVersionService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IGameModeService&, IPlayerPrefsManager&, IAppInfo&,
                                      std::vector<IVersionUpdateHandler*>>;
    using Contracts = engine::di::Contracts<IAppVersionService>;

    /// Keeps the handlers sorted by version, equal versions in the given order.
    AppVersionService(IGameModeService& gameModeService, IPlayerPrefsManager& playerPrefs, IAppInfo& appInfo,
                      std::vector<IVersionUpdateHandler*> updateHandlers);

    /// Parses the running version, runs the updates, then stores the version text unchanged under
    /// `GetSaveKey()` and saves the store. A version text that does not parse throws and stores nothing;
    /// a throwing handler stops the run and leaves the key.
    void Initialize() override;
    Version GetVersion() const override { return version_; }
    /// "AppVersion" in Classic, "AppVersion.Sandbox" in Sandbox; std::out_of_range for any other mode.
    std::string GetSaveKey() const;

  private:
    void RunUpdates();

    IGameModeService& gameModeService_;
    IPlayerPrefsManager& playerPrefs_;
    IAppInfo& appInfo_;
    std::vector<IVersionUpdateHandler*> updateHandlers_;
    Version version_;
};

}  // namespace terrarch::persistence
