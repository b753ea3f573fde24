// The scenarios' private data folder.
#include "game/scenarios/harness/private_folder.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace terrarch::scenarios::harness {

namespace {

/// The mkdtemp folder of the process, removed at exit.
struct ProcessFolder {
    std::filesystem::path root;
    // Kept below root and not equal to it, because Delete refuses the root itself and Clear could
    // then not empty the folder.
    std::filesystem::path data;
    ProcessFolder() {
        // mkdtemp replaces the six X characters in place, so the string must be writable and holds
        // the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "terrarch-scenarios-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("[ScenarioPrivateFolder] cannot make " + pattern);
        root = pattern;
        data = root / "terrarch";
        std::filesystem::create_directories(data);
    }
    ~ProcessFolder() {
        // The error code overload keeps a failed removal from throwing out of a destructor at
        // exit.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

ProcessFolder& Folder() {
    // Made at the first use. If the constructor throws, the next call tries again.
    static ProcessFolder folder;
    return folder;
}

// Compares whole path parts, not characters. With root /tmp/a, /tmp/a/b is inside, while /tmp/ab,
// /tmp/a and /tmp/a/../c are not. "/tmp/a/" ends in an empty part, which the last test turns away.
bool Inside(const std::filesystem::path& target, const std::filesystem::path& root) {
    auto t = target.lexically_normal();
    auto r = root.lexically_normal();
    auto [rootEnd, targetAt] = std::mismatch(r.begin(), r.end(), t.begin(), t.end());
    // strictly below the root: every part of the root matched, and something follows
    return rootEnd == r.end() && targetAt != t.end() && !targetAt->empty();
}

}  // namespace

const std::filesystem::path& ScenarioPrivateFolder::Path() {
    return Folder().data;
}

void ScenarioPrivateFolder::Clear() {
    Delete(Path(), Folder().root);
    std::filesystem::create_directories(Path());
}

void ScenarioPrivateFolder::Delete(const std::filesystem::path& target, const std::filesystem::path& root) {
    // Throws, so a refused path reaches neither the later checks nor the removal.
    auto refuse = [&](const char* why) {
        throw std::invalid_argument(
            fmt::format("[ScenarioPrivateFolder] refused to delete \"{}\": {}", target.string(), why));
    };
    if (target.empty()) refuse("an empty path");
    // Normalised before the comparisons, so that "/tmp/.." is recognised as the root folder.
    const auto normal = target.lexically_normal();
    if (normal == normal.root_path()) refuse("the root folder");
    if (const char* home = std::getenv("HOME");
        home && *home && std::filesystem::path(home).lexically_normal() == normal)
        refuse("the home folder");
    if (root.empty() || !normal.is_absolute() || !Inside(normal, root))
        refuse("outside the scenarios' own folder");
    std::error_code ec;
    std::filesystem::remove_all(normal, ec);  // removes links, never what they point to
    if (ec)
        throw std::runtime_error(
            fmt::format("[ScenarioPrivateFolder] cannot delete {}: {}", normal.string(), ec.message()));
}

}  // namespace terrarch::scenarios::harness
