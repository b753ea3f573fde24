// Localization patterns: "#" part { "|" part } "#", a part being plain text or a nested pattern, read into
// a tree of nodes and evaluated against the current language.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::platform {

class ILocalizationProvider;

/// One node of a read pattern: a plain part or, as a parent, a nested pattern with its parts.
class LocalizationValue {
  public:
    /// The node read from `pattern` between the two indices; on a whole pattern (0, its length) the root,
    /// whose children are its parts.
    static LocalizationValue Build(std::string_view pattern, int startIndex, int endIndex);

    /// The translation of `key` as the format, filled with every child of this node in order.
    std::string Localize(std::string_view key, std::string_view pattern, const ILocalizationProvider& provider) const;
    /// The same text written into `out`, the children's values into `arguments`: a text localized again
    /// and again (a timer) reuses their room.
    void LocalizeInto(std::string& out, std::vector<std::string>& arguments, std::string_view key,
                      std::string_view pattern, const ILocalizationProvider& provider) const;
    /// Whether Build reads both patterns into the same tree: the same length, the marks ("#", "|") in the
    /// same places. The parts between them may differ.
    static bool SameShape(std::string_view a, std::string_view b);

    int StartIndex() const { return startIndex_; }
    int Lenght() const { return lenght_; }
    bool IsParent() const { return isParent_; }
    const std::vector<LocalizationValue>& Values() const { return values_; }

  private:
    /// Reads the node from `start`, never past `end`; the characters it covers.
    int ReadFromPattern(std::string_view pattern, int start, int end);
    /// A plain part: the translation of its text when that is a key, else the text. A nested pattern: the
    /// translation of its first part (a nested first part evaluated first) filled with the others.
    std::string Evaluate(std::string_view pattern, const ILocalizationProvider& provider) const;
    std::string_view Text(std::string_view pattern) const;
    std::vector<std::string> Arguments(std::string_view pattern, const ILocalizationProvider& provider,
                                       std::size_t first) const;

    int startIndex_ = -1;
    int lenght_ = 0;
    bool isParent_ = false;
    std::vector<LocalizationValue> values_;
};

/// Composite formatting of our translations: {n} takes argument n, "{{" and "}}" are single braces.
/// nullopt when the format names an argument that is not given or holds any other brace.
std::optional<std::string> FormatTranslation(std::string_view format, std::span<const std::string> arguments);
/// The same into `out`, whose room is reused; false (`out` then holds a part) where FormatTranslation
/// answers nullopt.
bool FormatTranslationInto(std::string& out, std::string_view format, std::span<const std::string> arguments);

/// `format` filled with `arguments`; a format that does not fill is given back as it is, and logged once
/// for `key` in the run.
std::string FormatOrKeep(std::string_view key, std::string_view format, std::span<const std::string> arguments);

}  // namespace terrarch::platform
