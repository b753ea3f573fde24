// Localization contracts: views whose text fields the injector translates (each view lists its localized
// fields, as C++ cannot find them by itself), the injector, and the pattern syntax of localized texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::engine::scene {
class Component;
}

namespace terrarch::platform {

/// The mark of a localized field: the key of its translation, and whether the view writes patterns into
/// it at run time (dynamic: the key's translation is then the format the pattern's parts fill).
struct LocalizationAttribute {
    std::string Key;
    bool Dynamic = false;
};

/// One localized field of a view: its name, the text element it holds now (nullable) and its mark.
struct LocalizableField {
    std::string Name;
    engine::scene::Component* Value = nullptr;
    LocalizationAttribute Attribute;
};

/// A static field: the translation of `key` is written into it.
template <typename T>
LocalizableField Localized(std::string name, T* value, std::string key) {
    return {std::move(name), value, {std::move(key), false}};
}
/// A dynamic field: the patterns the view writes into it fill the format of `key`.
template <typename T>
LocalizableField LocalizedDynamic(std::string name, T* value, std::string key) {
    return {std::move(name), value, {std::move(key), true}};
}

/// A view whose localized fields the localization injector fills when it is created and again on every
/// language change.
class ILocalizable {
  public:
    virtual ~ILocalizable() = default;
    /// The view's localized fields, class by class: its own class first, then each base class.
    virtual std::vector<LocalizableField> LocalizableFields() const = 0;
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

/// "#" + the keys joined by "|" + "#" (nothing escaped): a localized text showing it shows the translation.
inline std::string ToLocalizationPattern(std::initializer_list<std::string_view> keys) {
    return detail::JoinPattern(keys);
}
inline std::string ToLocalizationPattern(const std::vector<std::string>& keys) {
    return detail::JoinPattern(keys);
}

/// Not empty, and its first and last characters are "#" (a lone "#" counts).
inline bool IsLocalizationPattern(std::string_view s) {
    return !s.empty() && s.front() == '#' && s.back() == '#';
}

}  // namespace StringUtils

}  // namespace terrarch::platform
