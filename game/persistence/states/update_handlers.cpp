/*
 * Adjusts saves and balances left by older app versions, doing nothing outside the Classic mode.
 * Handle is the entry point of each handler; file work goes through paths built from the private
 * data folder, while the coin and energy change goes through the balance state.
 */
#include "game/persistence/states/update_handlers.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/file_utils.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"

namespace terrarch::persistence {

namespace {

namespace fs = std::filesystem;

std::string PathOf(const PrivateDataFolder& folder, const std::string& name) {
    return (folder.Path / name).string();
}

/// Twice `value`, held inside 32 bits.
std::int32_t Doubled(std::int32_t value) {
    // Widened before multiplying, since doubling in 32 bits could overflow before the clamp sees
    // it.
    const std::int64_t doubled = std::int64_t{value} * 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        doubled, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ARemoveClassicSavesUpdateHandler::Handle(EGameMode gameMode) {
    if (gameMode != EGameMode::Classic) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        file_utils::DeleteFile(PathOf(_folder, fmt::format("preview{}", slot)));
        file_utils::DeleteFile(PathOf(_folder, fmt::format("wdf{}", slot)));
    }
}

void UpdateHandlerTo_1_4_1::Handle(EGameMode gameMode) {
    if (gameMode != EGameMode::Classic) return;
    file_utils::DeleteFile(PathOf(_folder, "preview0"));
    const std::string world = PathOf(_folder, "wdf0");
    std::error_code error;
    // Also ends a repeated run: once the world has been renamed, "wdf0" is gone and neither file
    // nor key is touched.
    if (!fs::is_regular_file(world, error)) return;
    const std::string autosave = PathOf(_folder, "auto_wdf");
    // Checked beforehand because rename itself would replace an existing file.
    if (fs::exists(autosave, error)) {
        engine::app::Log::Warning(
            "[UpdateHandlerTo_1_4_1] \"auto_wdf\" exists already: \"wdf0\" stays where it is");
        return;
    }
    fs::rename(world, autosave);  // a failure reaches the app-version service
    // an empty version key would make every autosave store fail to build
    if (_playerPrefs.HasKey("GameState.Slot.0"))
        _playerPrefs.SetString("GameState.Slot.Auto", _playerPrefs.GetString("GameState.Slot.0"));
}

// Not repeatable: a second run would double the amounts again.
void UpdateHandlerTo_1_4_2::Handle(EGameMode gameMode) {
    if (gameMode != EGameMode::Classic) return;
    core::IIntPropertyWithEvent& coins = _balanceState.Coins();
    const std::int32_t current = coins.Value();
    // AddForce takes a difference, so the clamped target is turned into one: 2'000'000'000 coins
    // give 2'147'483'647 - 2'000'000'000 = 147'483'647 to add, landing exactly on the limit.
    coins.AddForce(Doubled(current) - current);
    auto& energy = _balanceState.Energy();
    energy.Set(Doubled(energy.Value()));
}

}  // namespace terrarch::persistence
