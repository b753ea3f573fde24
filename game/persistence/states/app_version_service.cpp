/*
 * Compares the version text stored for the current game mode with the running one and calls the
 * update handlers that lie between them. Initialize drives the sequence, and RunUpdates reads the
 * same entry that Initialize overwrites afterwards. GetSaveKey picks that entry by mode, so
 * Classic and Sandbox advance separately.
 */
#include "game/persistence/states/app_version_service.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "terrarch_version.hpp"

namespace terrarch::persistence {

std::string BuildAppInfo::VersionText() const { return TERRARCH_VERSION; }

AppVersionService::AppVersionService(IGameModeService& gameModeService, IPlayerPrefsManager& playerPrefs,
                                     IAppInfo& appInfo, std::vector<IVersionUpdateHandler*> updateHandlers)
    : gameModeService_(gameModeService),
      playerPrefs_(playerPrefs),
      appInfo_(appInfo),
      updateHandlers_(std::move(updateHandlers)) {
    std::stable_sort(updateHandlers_.begin(), updateHandlers_.end(),
                     [](const IVersionUpdateHandler* a, const IVersionUpdateHandler* b) {
                         return a->GetVersion() < b->GetVersion();
                     });
}

void AppVersionService::Initialize() {
    const std::string text = appInfo_.VersionText();
    version_ = Version::FromString(text);
    // Must come before the store: with the new text already saved, the previous version would
    // equal the running one and no handler would qualify.
    RunUpdates();
    playerPrefs_.SetString(GetSaveKey(), text);
    playerPrefs_.Save();
}

std::string AppVersionService::GetSaveKey() const {
    switch (gameModeService_.GameMode()) {
        case EGameMode::Classic: return "AppVersion";
        case EGameMode::Sandbox: return "AppVersion.Sandbox";
    }
    throw std::out_of_range(fmt::format("[AppVersionService] no version key for game mode {}",
                                        static_cast<int>(gameModeService_.GameMode())));
}

void AppVersionService::RunUpdates() {
    if (updateHandlers_.empty()) return;
    const std::string stored = playerPrefs_.GetString(GetSaveKey(), "");
    // Without a stored version there is nothing to update from, so no handler runs; Initialize
    // still records the current one.
    if (stored.empty()) return;
    const Version previous = Version::FromString(stored);
    for (IVersionUpdateHandler* handler : updateHandlers_) {
        const Version version = handler->GetVersion();
        // With 1.2 stored and 1.4 running, handlers for 1.3 and 1.4 run, while those for 1.2 and
        // 1.5 do not. When the stored version is newer than the running one, none qualifies.
        if (version > previous && version <= version_) {
            // If a later handler throws, the key stays old and this one runs again at the next
            // start, so handlers must tolerate repetition.
            handler->Handle(gameModeService_.GameMode());
            engine::app::Log::Info("[{}] Update to {}", "AppVersionService", version.ToString());
        }
    }
}

}  // namespace terrarch::persistence
