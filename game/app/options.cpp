// Command-line options of the terrarch program.
#include "game/app/options.hpp"

#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace terrarch::app {

namespace {

// Turns the command line into an Options value, or into one error message for the user.
// ParseOptions walks the arguments once, splits "--name=value" forms, and uses two small lambdas
// to demand or refuse a value before each branch stores its result. Numbers go through
// ParseNumber, which accepts a text only if all of it is a number that fits the target type.
// Nothing is carried out here: flags such as help and version are merely recorded for the caller.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    // from_chars skips no spaces and accepts no leading plus; a minus is accepted only for signed
    // types.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The pointer check rejects trailing text: "12x" parses as 12 but stops at the x. A number too
    // large for T fails through ec.
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Written by hand, so a change to an option or its range in ParseOptions must be repeated here.
std::string UsageText() {
    return "Usage: terrarch [options]\n"
           "\n"
           "Rule a world of tiles, its creatures and its settlements.\n"
           "\n"
           "Options:\n"
           "  --headless           run with no window on a virtual clock (1/30 s a frame)\n"
           "  --frames N           stop after N frames (headless default: 300)\n"
           "  --seed S             world seed, 0 to 4294967295\n"
           "  --screenshot FILE    write what the screen shows after the last frame as PNG\n"
           "  --data-dir DIR       private data folder (default: $XDG_DATA_HOME/terrarch)\n"
           "  --mode classic|sandbox  press that mode's button once the main menu is open\n"
           "  --check-data [DIR]   check the data tables (default: the shipped ones) and exit\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
}

// Parsing stops at the first error, and the options read before it stay in the result, so check
// ok() before using them. A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves
// 2.
ParseResult ParseOptions(const std::vector<std::string_view>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". Arguments without
        // the leading "--" are left whole.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Prefers the inline value, else consumes the next argument by advancing the loop's own i,
        // so the loop doesn't read it again as an option. A leading dash is no obstacle, which
        // lets "--frames -5" reach the range check.
        auto takeValue = [&](std::string_view& value) -> bool {
            if (inlineValue) {
                value = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                result.error = fmt::format("option {} needs a value", name);
                return false;
            }
            value = args[++i];
            return true;
        };
        // Makes "--headless=1" an error instead of silently dropping the 1.
        auto noValue = [&]() -> bool {
            if (inlineValue) {
                result.error = fmt::format("option {} takes no value", name);
                return false;
            }
            return true;
        };

        std::string_view value;
        if (name == "--headless") {
            if (!noValue()) return result;
            o.headless = true;
        } else if (name == "--help" || name == "-h") {
            if (!noValue()) return result;
            o.help = true;
        } else if (name == "--version") {
            if (!noValue()) return result;
            o.version = true;
        } else if (name == "--frames") {
            if (!takeValue(value)) return result;
            // Signed, so that -5 parses and is then refused by the n < 0 test; 0 is accepted.
            std::int64_t n = 0;
            if (!ParseNumber(value, n) || n < 0) {
                result.error = fmt::format("--frames wants a whole number of 0 or more, not '{}'", value);
                return result;
            }
            o.frames = n;
        } else if (name == "--seed") {
            if (!takeValue(value)) return result;
            // The unsigned 32-bit type sets the range by itself: both "-1" and "4294967296" fail
            // to parse.
            std::uint32_t s = 0;
            if (!ParseNumber(value, s)) {
                result.error = fmt::format("--seed wants a whole number from 0 to {}, not '{}'",
                                           std::numeric_limits<std::uint32_t>::max(), value);
                return result;
            }
            o.seed = s;
        } else if (name == "--screenshot") {
            if (!takeValue(value)) return result;
            // Reached by "--screenshot=", where the inline value exists but is empty.
            if (value.empty()) {
                result.error = "--screenshot wants a file name";
                return result;
            }
            o.screenshot = std::filesystem::path(value);
        } else if (name == "--data-dir") {
            if (!takeValue(value)) return result;
            if (value.empty()) {
                result.error = "--data-dir wants a folder";
                return result;
            }
            o.dataDir = std::filesystem::path(value);
        } else if (name == "--mode") {
            if (!takeValue(value)) return result;
            if (value == "classic") {
                o.mode = PlayMode::Classic;
            } else if (value == "sandbox") {
                o.mode = PlayMode::Sandbox;
            } else {
                result.error = fmt::format("--mode wants classic or sandbox, not '{}'", value);
                return result;
            }
        } else if (name == "--check-data") {
            // the folder is optional: take the next argument unless it is another option
            bool given = false;
            if (inlineValue) {
                value = *inlineValue;
                // Separates a folder given as empty from no folder at all, since value is empty in
                // both cases.
                given = true;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
                value = args[++i];
                given = true;
            }
            // an empty name is no folder (a variable that expanded to nothing), not the shipped tables
            if (given && value.empty()) {
                result.error = "--check-data wants a folder, not an empty name";
                return result;
            }
            // With no folder this stores an empty path, not an absent one: the optional being set
            // is what requests the check.
            o.checkData = std::filesystem::path(value);
        } else {
            // Stray words without dashes end here too. The message quotes the whole argument,
            // including any "=value" part.
            result.error = fmt::format("unknown option '{}'", arg);
            return result;
        }
    }
    return result;
}

}  // namespace terrarch::app
