/*
 * Forwards preference calls to the PlayerPrefsStore, which holds the values. Integers, floats and
 * texts pass through in their own type, while 64-bit integers travel as decimal text: SetLong
 * formats them and both GetLong forms parse them back through ParseLong. Changes reach the disk
 * through Save, whose answer is the store's own.
 */
#include "game/persistence/states/player_prefs_manager.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/player_prefs.hpp"
#include "game/data/string_extensions.hpp"

namespace terrarch::persistence {

namespace {

// Parses the trimmed text, but quotes it untrimmed in the error, so stray blanks show in the
// message.
std::int64_t ParseLong(std::string_view text) {
    const auto number = data::detail::ParseDecimal(data::detail::Trim(text));
    if (!number) throw std::invalid_argument(fmt::format("Input string '{}' was not in a correct format", text));
    return static_cast<std::int64_t>(*number);
}

}  // namespace

std::int32_t PersistancePlayerPrefsManager::GetInt(std::string_view key, std::int32_t defaultValue) {
    return store_.GetInt(key, defaultValue);
}
void PersistancePlayerPrefsManager::SetInt(std::string_view key, std::int32_t value) { store_.SetInt(key, value); }

// Without a default there is nothing to fall back on, so whatever text the store gives for a
// missing key has to parse or throw.
std::int64_t PersistancePlayerPrefsManager::GetLong(std::string_view key) { return ParseLong(store_.GetString(key)); }
std::int64_t PersistancePlayerPrefsManager::GetLong(std::string_view key, std::int64_t defaultValue) {
    // The default is formatted and parsed back so that both cases take one path: 5 becomes "5" and
    // then 5 again. It stands in for a missing key; stored text that is no number still throws.
    return ParseLong(store_.GetString(key, fmt::format("{}", defaultValue)));
}
void PersistancePlayerPrefsManager::SetLong(std::string_view key, std::int64_t value) {
    // Text is used because the store's integers are 32-bit: 3000000000 is above their limit of
    // 2147483647.
    store_.SetString(key, fmt::format("{}", value));
}

float PersistancePlayerPrefsManager::GetFloat(std::string_view key, float defaultValue) {
    return store_.GetFloat(key, defaultValue);
}
void PersistancePlayerPrefsManager::SetFloat(std::string_view key, float value) { store_.SetFloat(key, value); }

std::string PersistancePlayerPrefsManager::GetString(std::string_view key, std::string_view defaultValue) {
    return store_.GetString(key, defaultValue);
}
void PersistancePlayerPrefsManager::SetString(std::string_view key, std::string_view value) {
    store_.SetString(key, value);
}

bool PersistancePlayerPrefsManager::HasKey(std::string_view key) { return store_.HasKey(key); }
void PersistancePlayerPrefsManager::DeleteKey(std::string_view key) { store_.DeleteKey(key); }
void PersistancePlayerPrefsManager::DeleteAll() { store_.DeleteAll(); }
bool PersistancePlayerPrefsManager::Save() {
    return store_.Save();
}

}  // namespace terrarch::persistence
