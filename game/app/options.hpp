// Command-line options of the terrarch program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::app {

/// The main menu's two play buttons.
enum class PlayMode { Classic, Sandbox };

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;            // stop after this many frames
    std::optional<std::uint32_t> seed;             // world seed; random when absent
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dataDir;
    std::optional<PlayMode> mode;  // the play button pressed once the main menu is open; none: the menu waits
    std::optional<std::filesystem::path> checkData;  // check the data tables and exit; empty: the shipped ones
    bool help = false;
    bool version = false;
};

/// Result of parsing: the options, or an error message for the user (exit code 2).
struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name. Accepts "--name value" and "--name=value".
ParseResult ParseOptions(const std::vector<std::string_view>& args);

/// The --help text.
std::string UsageText();

}  // namespace terrarch::app
