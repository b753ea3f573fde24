/*
 * Keeps typed preferences in an ordered map and stores them as a text file, one escaped entry a
 * line under a fixed header. The constructor loads the file through Parse; after that the getters
 * and setters touch only the map, and changes reach the disk when Save is called. Save and Parse
 * must agree on the kind letters, the tabs and the escapes, so a change to one needs the same
 * change in the other. A file that fails to load empties the map and is moved aside, so
 * construction goes on with no entries.
 */
#include "engine/app/player_prefs.hpp"

#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/app/data_folder.hpp"
#include "engine/app/file_io.hpp"
#include "engine/app/log.hpp"

namespace terrarch::engine::app {

namespace {

// One entry a line: a kind letter, a tab, the escaped key, a tab, the escaped value.
constexpr std::string_view kHeader = "terrarch-prefs 1";

// Escapes the separators of the format, so a tab or line break inside a key or text can't split an
// entry. A character becomes two at most, which the size estimate in Save relies on.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

// Inverse of AppendEscaped. A backslash at the end, or before a letter AppendEscaped never writes,
// makes the whole text invalid.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the letter after the backslash; the loop's own increment then passes it.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" and an empty value fail, and so does 2147483648
    // for a 32-bit integer.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Stops at the first bad line, with the entries before it already in values_; the caller has to
// discard them. An empty result means success.
std::string PlayerPrefsStore::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return "missing header";
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        std::optional<std::string> key;
        std::optional<std::string> value;
        // The first tab at index 1 means a kind of exactly one character. In "i\tab\t5" the tabs
        // sit at 1 and 4, so the key is the 2 characters from index 2, "ab", and the value is "5".
        // An empty line has no tab and counts as malformed.
        if (first == 1 && second != std::string::npos) {
            key = Unescape(std::string_view(line).substr(2, second - 2));
            value = Unescape(std::string_view(line).substr(second + 1));
        }
        if (!key || !value) return fmt::format("line {} is malformed", number);
        switch (line[0]) {
            case 'i':
                // A key that appears twice keeps its last value, even when the kinds differ.
                if (const auto v = ParseNumber<std::int32_t>(*value))
                    values_[*key] = *v;
                else
                    return fmt::format("line {} holds no integer", number);
                break;
            case 'f':
                if (const auto v = ParseNumber<float>(*value))
                    values_[*key] = *v;
                else
                    return fmt::format("line {} holds no float", number);
                break;
            case 's':
                values_[*key] = *value;
                break;
            default:
                return fmt::format("line {} has an unknown kind", number);
        }
    }
    return {};
}

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path folder) : path_(std::move(folder) / kFileName) {
    Load();
}

void PlayerPrefsStore::Load() {
    std::string failure;
    try {
        std::optional<std::string> text = ReadWholeText(path_, kMaxFileBytes);
        // No text is not a failure: the store stays empty and nothing is logged or moved.
        if (!text) return;
        failure = Parse(*text);
    } catch (const FileError& e) {
        failure = e.what();  // a FIFO, a folder, a file too large or one that cannot be read
    }
    if (failure.empty()) return;
    // Drops what Parse had stored before it met the bad line.
    values_.clear();
    std::string aside;
    // Moving the file can fail as well; catching that here lets the constructor finish and puts
    // both problems in one log line.
    try {
        aside = "kept as " + MoveAside(path_).string();
    } catch (const FileError& e) {
        aside = fmt::format("could not move it aside: {}", e.what());
    }
    Log::Error("[PlayerPrefsStore] {} is corrupt ({}); {}, starting empty", path_.string(), failure, aside);
}

// The map's transparent comparison lets a string_view be looked up without building a std::string.
bool PlayerPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// A key holding another type gives the default, with no conversion: after SetFloat("x", 2.0F),
// GetInt("x") returns defaultValue.
std::int32_t PlayerPrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

// Setting replaces the type along with the value, so a key that held text becomes an integer here.
void PlayerPrefsStore::SetInt(std::string_view key, std::int32_t value) { values_[std::string(key)] = value; }
void PlayerPrefsStore::SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
void PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

// Erases through the iterator of the string_view lookup; an absent key changes nothing.
void PlayerPrefsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void PlayerPrefsStore::DeleteAll() { values_.clear(); }

bool PlayerPrefsStore::Save() const {
    if (!EnsureFolder(path_.parent_path())) return false;
    // the text in one block of room, as large as the escaped entries can get: the first autosave of a
    // run writes the version here, and a stream would take its buffer and a string per entry
    std::size_t room = kHeader.size() + 1;
    for (const auto& [key, value] : values_) {
        const auto* text = std::get_if<std::string>(&value);
        // The 4 covers the kind letter, two tabs and the line end; doubling allows for every
        // character being escaped, and 32 is ample for a number. An integer under "vol" counts 4 +
        // 6 + 32 = 42.
        room += 4 + 2 * key.size() + (text ? 2 * text->size() : 32);
    }
    std::string out;
    out.reserve(room);
    out.append(kHeader);
    out += '\n';
    // The map is ordered by key, so equal contents give an identical file whatever the order of
    // the calls that set them.
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += "i\t";
            AppendEscaped(out, key);
            fmt::format_to(std::back_inserter(out), "\t{}", *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            out += "f\t";
            AppendEscaped(out, key);
            // With no precision given, fmt writes the shortest decimal that reads back as the same
            // float, so saving and loading don't drift.
            fmt::format_to(std::back_inserter(out), "\t{}", *f);
        } else {
            out += "s\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    try {
        ReplaceFile(path_, out, false);
    } catch (const FileError& e) {
        Log::Error("[PlayerPrefsStore] cannot write {}: {}", path_.string(), e.what());
        return false;
    }
    return true;
}

}  // namespace terrarch::engine::app
