// Reading the system language from the locale variables.
#include "engine/app/system_language.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace terrarch::engine::app {

namespace {

using L = SystemLanguage;

// ISO 639 codes (with the old and the macro-language ones that locales still use)
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kCodes{{
    {"af", L::Afrikaans},  {"ar", L::Arabic},     {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},  {"ca", L::Catalan},    {"zh", L::Chinese},       {"cs", L::Czech},
    {"da", L::Danish},     {"nl", L::Dutch},      {"en", L::English},       {"et", L::Estonian},
    {"fo", L::Faroese},    {"fi", L::Finnish},    {"fr", L::French},        {"de", L::German},
    {"el", L::Greek},      {"he", L::Hebrew},     {"iw", L::Hebrew},        {"hu", L::Hungarian},
    {"is", L::Icelandic},  {"id", L::Indonesian}, {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},   {"ko", L::Korean},     {"lv", L::Latvian},       {"lt", L::Lithuanian},
    {"nb", L::Norwegian},  {"nn", L::Norwegian},  {"no", L::Norwegian},     {"pl", L::Polish},
    {"pt", L::Portuguese}, {"ro", L::Romanian},   {"ru", L::Russian},       {"sr", L::SerboCroatian},
    {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sh", L::SerboCroatian}, {"sk", L::Slovak},
    {"sl", L::Slovenian},  {"es", L::Spanish},    {"sv", L::Swedish},       {"th", L::Thai},
    {"tr", L::Turkish},    {"uk", L::Ukrainian},  {"vi", L::Vietnamese},
}};

// Changes only the ASCII letters A to Z, so the result does not depend on the C library's current
// locale; other bytes pass through as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// Cuts the name in two steps, codeset and modifier first, then language from territory.
// "pt_BR.UTF-8" becomes "pt_BR", then "pt" and "br", and the table gives Portuguese. "C" becomes
// "c", which matches no code and ends as Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, end);
    const std::size_t split = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, split));
    // The npos test is needed because npos + 1 wraps to 0: without it a bare "zh" would get "zh"
    // as its territory too, and come out as ChineseSimplified instead of Chinese.
    const std::string territory = split == std::string_view::npos ? std::string() : Lower(name.substr(split + 1));
    if (language.empty()) return L::Unknown;
    for (const auto& [code, value] : kCodes) {
        if (code != language) continue;
        // Only Chinese looks at the territory: "zh" alone stays Chinese, "zh_HK" is traditional,
        // and "zh_CN", like any other territory, is simplified.
        if (value != L::Chinese || territory.empty()) return value;
        if (territory == "tw" || territory == "hk" || territory == "mo") return L::ChineseTraditional;
        return L::ChineseSimplified;
    }
    return L::Unknown;
}

SystemLanguage QuerySystemLanguage() {
    // The order is the precedence POSIX gives these variables. The first one with a value decides
    // even when its language is not known: LC_ALL=C with LANG=fr_FR.UTF-8 answers Unknown, not
    // French.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return SystemLanguageFromLocale(value);
    }
    return L::Unknown;
}

}  // namespace terrarch::engine::app
