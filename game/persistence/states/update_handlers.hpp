// The app-version update handlers: each reshapes, once, what an older app version left behind. All of
// them act in the Classic mode only.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/dao.hpp"

namespace terrarch::persistence {

class IBalanceState;
class IPlayerPrefsManager;

/// Deletes the Classic previews and worlds of the 15 slots ("preview{n}", then "wdf{n}"); their
/// companions and version keys stay.
class ARemoveClassicSavesUpdateHandler : public IVersionUpdateHandler {
  public:
    static constexpr int kSlotCount = 15;
    explicit ARemoveClassicSavesUpdateHandler(const PrivateDataFolder& folder) : _folder(folder) {}
    void Handle(EGameMode gameMode) override;

  private:
    const PrivateDataFolder& _folder;
};

class UpdateHandlerTo_1_3_0 final : public ARemoveClassicSavesUpdateHandler {
  public:
    using Inject = engine::di::Inject<const PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<IVersionUpdateHandler>;
    using ARemoveClassicSavesUpdateHandler::ARemoveClassicSavesUpdateHandler;
    Version GetVersion() const override { return Version(1, 3, 0); }
};

class UpdateHandlerTo_1_4_0 final : public ARemoveClassicSavesUpdateHandler {
  public:
    using Inject = engine::di::Inject<const PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<IVersionUpdateHandler>;
    using ARemoveClassicSavesUpdateHandler::ARemoveClassicSavesUpdateHandler;
    Version GetVersion() const override { return Version(1, 4, 0); }
};

/// Deletes "preview0" and makes the world of slot 0 the Classic autosave: "wdf0" becomes "auto_wdf" and
/// the slot's version key is copied to the autosave's. An existing autosave is never replaced.
class UpdateHandlerTo_1_4_1 final : public IVersionUpdateHandler {
  public:
    using Inject = engine::di::Inject<const PrivateDataFolder&, IPlayerPrefsManager&>;
    using Contracts = engine::di::Contracts<IVersionUpdateHandler>;
    UpdateHandlerTo_1_4_1(const PrivateDataFolder& folder, IPlayerPrefsManager& playerPrefs)
        : _folder(folder), _playerPrefs(playerPrefs) {}
    Version GetVersion() const override { return Version(1, 4, 1); }
    void Handle(EGameMode gameMode) override;

  private:
    const PrivateDataFolder& _folder;
    IPlayerPrefsManager& _playerPrefs;
};

/// Doubles the Classic coins (a forced add, so an Add signal is raised) and energy, both held at
/// 2147483647 rather than wrapping negative.
class UpdateHandlerTo_1_4_2 final : public IVersionUpdateHandler {
  public:
    using Inject = engine::di::Inject<IBalanceState&>;
    using Contracts = engine::di::Contracts<IVersionUpdateHandler>;
    explicit UpdateHandlerTo_1_4_2(IBalanceState& balanceState) : _balanceState(balanceState) {}
    Version GetVersion() const override { return Version(1, 4, 2); }
    void Handle(EGameMode gameMode) override;

  private:
    IBalanceState& _balanceState;
};

}  // namespace terrarch::persistence
