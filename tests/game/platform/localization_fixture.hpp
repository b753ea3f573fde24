// Small translation tables for the localization tests, and a recorder of language changes and log lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/app/log.hpp"
#include "game/platform/localization_provider.hpp"

namespace terrarch::platform::test {

using data::ELanguage;

/// A table with `languages` and keys of one text per listed language: {name, {{language, text}...}}.
inline data::LocalizationData Table(std::vector<ELanguage> languages,
                                    std::vector<std::pair<std::string, std::vector<data::Value>>> keys = {}) {
    data::LocalizationData data;
    data.languagesMap = languages;
    data.languages = std::move(languages);
    for (auto& [name, values] : keys) data.keys.push_back({name, values});
    return data;
}

/// The provider of `data` on a device set to `device`, with the two default groups.
inline Impls::LocalizationProvider Provider(data::LocalizationData data,
                                            engine::app::SystemLanguage device = engine::app::SystemLanguage::English) {
    return Impls::LocalizationProvider(std::move(data), data::LanguageGroups::CreateDefault(), device);
}

/// The log lines of one test, with their level.
struct LogLines {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
        lines.push_back(std::string(level == engine::app::LogLevel::Error ? "E " : "I ") + std::string(line));
    });
};

}  // namespace terrarch::platform::test
