// Reading and evaluating localization patterns.
#include "game/platform/localization_value.hpp"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/platform/localization_provider.hpp"

namespace terrarch::platform {

// Turns a pattern text into a tree of index ranges and evaluates that tree into a finished,
// translated string. Build reads the marks once; Localize or LocalizeInto then evaluates the
// children recursively and puts the results into the translation of a key. Nodes store positions,
// not text, so every evaluation needs the pattern that was read or one for which SameShape holds.
// The formatting functions at the end fill the numbered places, and FormatOrKeep decides what is
// shown when that fails.
LocalizationValue LocalizationValue::Build(std::string_view pattern, int startIndex, int endIndex) {
    LocalizationValue value;
    value.ReadFromPattern(pattern, startIndex, std::min(endIndex, static_cast<int>(pattern.size())));
    return value;
}

// For "#a|b#" the root opens at 0 and reads "a" at 1, which ends at the bar with length 1. The bar
// at 2 starts "b" at 3, and the mark at 4 closes the root with length 5. The result is a parent
// with two plain children.
int LocalizationValue::ReadFromPattern(std::string_view pattern, int start, int end) {
    startIndex_ = start;
    for (int i = start; i < end; ++i) {
        const char c = pattern[static_cast<std::size_t>(i)];
        if (c != '|' && c != '#') continue;
        if (c == '#') {
            if (isParent_) return lenght_ = i - start + 1;  // the closing mark belongs to the node
            if (i != start) return lenght_ = i - start;     // plain text ends here
            isParent_ = true;                                // an opening mark: read the first part
        } else if (!isParent_) {
            return lenght_ = i - start;
        }
        // each nesting level stops one character before its parent's end
        LocalizationValue child;
        // The shorter end hides the parent's closing mark from the child; otherwise the empty last
        // part of "#a|#" would take it for an opening one. Adding the child's length puts i on the
        // child's last character, so the loop's ++i moves to the mark after it.
        i += child.ReadFromPattern(pattern, i + 1, end - 1);
        values_.push_back(std::move(child));
    }
    // a part with nothing to read (the inside of a lone "#") covers nothing
    return lenght_ = std::max(0, end - start);
}

std::string_view LocalizationValue::Text(std::string_view pattern) const {
    return pattern.substr(static_cast<std::size_t>(startIndex_), static_cast<std::size_t>(lenght_));
}

std::vector<std::string> LocalizationValue::Arguments(std::string_view pattern, const ILocalizationProvider& provider,
                                                      std::size_t first) const {
    std::vector<std::string> arguments;
    for (std::size_t i = first; i < values_.size(); ++i) arguments.push_back(values_[i].Evaluate(pattern, provider));
    return arguments;
}

// A plain part is tried with TryFind because ordinary text such as a number is no key and should
// not be logged as missing.
std::string LocalizationValue::Evaluate(std::string_view pattern, const ILocalizationProvider& provider) const {
    if (!isParent_) {
        const std::string_view text = Text(pattern);
        if (const auto translation = provider.TryFind(text)) return std::string(*translation);
        return std::string(text);
    }
    // A parent has at least one child, since reading its opening mark goes straight on to read a
    // part.
    const LocalizationValue& head = values_.front();
    // A plain head is taken as the key itself; evaluating it would replace the key with its own
    // translation.
    const std::string key = head.isParent_ ? head.Evaluate(pattern, provider) : std::string(head.Text(pattern));
    return FormatOrKeep(key, provider.Find(key), Arguments(pattern, provider, 1));
}

// The key comes from outside the pattern, so argument 0 is the first child, whereas in a nested
// pattern the first child is the key and arguments start at the second.
std::string LocalizationValue::Localize(std::string_view key, std::string_view pattern,
                                        const ILocalizationProvider& provider) const {
    return FormatOrKeep(key, provider.Find(key), Arguments(pattern, provider, 0));
}

void LocalizationValue::LocalizeInto(std::string& out, std::vector<std::string>& arguments, std::string_view key,
                                     std::string_view pattern, const ILocalizationProvider& provider) const {
    arguments.resize(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) arguments[i] = values_[i].Evaluate(pattern, provider);
    // a found translation is read where it stands; a missing one goes through Find, which tells of it
    const std::optional<std::string_view> found = provider.TryFind(key);
    // This string must outlive the view made from it on the next line.
    const std::string missing = found ? std::string() : provider.Find(key);
    const std::string_view format = found ? *found : std::string_view(missing);
    if (!FormatTranslationInto(out, format, arguments)) out = FormatOrKeep(key, format, arguments);
}

// Build reacts only to the marks and the length, so "#a|5#" and "#a|4#" can share one tree, while
// "#a|10#" needs a new one.
bool LocalizationValue::SameShape(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool markA = a[i] == '#' || a[i] == '|', markB = b[i] == '#' || b[i] == '|';
        if (markA != markB || (markA && a[i] != b[i])) return false;
    }
    return true;
}

std::optional<std::string> FormatTranslation(std::string_view format, std::span<const std::string> arguments) {
    std::string out;
    if (!FormatTranslationInto(out, format, arguments)) return std::nullopt;
    return out;
}

// With the arguments "3" and "5", "{0} of {1}" becomes "3 of 5". Inserted arguments are not
// scanned again, so braces in them stay as they are. The output is cleared first, so neither the
// format nor the arguments may refer to it.
bool FormatTranslationInto(std::string& out, std::string_view format, std::span<const std::string> arguments) {
    out.clear();
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}') return false;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = 0;
        // At most nine digits are read, which keeps the index from overflowing; a tenth is then
        // found where the closing brace must be, and the format is refused.
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 9)
            index = index * 10 + static_cast<std::size_t>(format[j++] - '0');
        if (j == i + 1 || j >= format.size() || format[j] != '}' || index >= arguments.size()) return false;
        out += arguments[index];
        i = j;
    }
    return true;
}

std::string FormatOrKeep(std::string_view key, std::string_view format, std::span<const std::string> arguments) {
    if (auto text = FormatTranslation(format, arguments)) return std::move(*text);
    // a faulty translation must not end a text change; it shows as written, and is told once
    static std::unordered_set<std::string> told;
    if (told.emplace(key).second)
        engine::app::Log::Error(fmt::format(
            "[LocalizationValue] The translation of \"{}\" does not fill with {} argument(s): {}", key,
            arguments.size(), format));
    return std::string(format);
}

}  // namespace terrarch::platform
