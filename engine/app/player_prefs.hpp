// The player-preference store: typed values by key in one file of the private data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace terrarch::engine::app {

/// Keys map to one 32-bit integer, 32-bit float or text each. Setting a value changes memory only;
/// `Save` writes the whole store through a temporary file of its own and a rename. A file that cannot be
/// read (malformed, not a regular file, larger than kMaxFileBytes) is logged as an error, moved aside
/// with kCorruptSuffix (the last few kept, numbered) and the store starts empty. Main thread only.
class PlayerPrefsStore {
  public:
    static constexpr std::string_view kFileName = "player_prefs";
    static constexpr std::string_view kCorruptSuffix = ".corrupt";
    /// The game keeps a few dozen short entries (versions, settings, one key per save slot): a file a
    /// thousand times that size is no preference file.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    /// Loads `folder`/kFileName if it exists; the folder is created at the first `Save`.
    explicit PlayerPrefsStore(std::filesystem::path folder);

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0F) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the store now; false with an error logged when the file cannot be written.
    bool Save() const;

    const std::filesystem::path& FilePath() const { return path_; }

  private:
    using Value = std::variant<std::int32_t, float, std::string>;
    void Load();
    /// Fills the store from the file's text; what is wrong with it, or nothing.
    std::string Parse(const std::string& text);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace terrarch::engine::app
