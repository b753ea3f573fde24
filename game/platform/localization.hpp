// Localization contracts: views whose captions the injector translates, and the pattern a text component
// resolves in the current language. The localization service itself is not built yet.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::platform {

/// Marks a view whose localizable caption fields the localization injector fills when it is created and
/// again on every language change.
class ILocalizable {
  public:
    virtual ~ILocalizable() = default;
};

class ILocalizationInjector {
  public:
    virtual ~ILocalizationInjector() = default;
    /// Localizes the object's localizable fields now and again on every language change.
    virtual void Subscribe(ILocalizable& localizable) = 0;
};

namespace StringUtils {

namespace detail {
template <typename Keys>
std::string JoinPattern(const Keys& keys) {
    std::string pattern = "#";
    bool first = true;
    for (const auto& key : keys) {
        if (!first) pattern += '|';
        pattern += key;
        first = false;
    }
    pattern += '#';
    return pattern;
}
}  // namespace detail

/// "#" + the keys joined by "|" + "#": a text component showing it shows the translation.
inline std::string ToLocalizationPattern(std::initializer_list<std::string_view> keys) {
    return detail::JoinPattern(keys);
}
inline std::string ToLocalizationPattern(const std::vector<std::string>& keys) {
    return detail::JoinPattern(keys);
}

}  // namespace StringUtils

}  // namespace terrarch::platform
