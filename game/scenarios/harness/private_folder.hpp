// The scenarios' private data folder: one per process, made under the temporary folder and removed when
// the process ends, so that a scenario never reaches the player's saves.
#pragma once

#include <filesystem>

namespace terrarch::scenarios::harness {

class ScenarioPrivateFolder {
  public:
    /// The folder the game of this process keeps its saves in (made at the first call).
    static const std::filesystem::path& Path();
    /// Deletes Path() with everything in it and makes it anew, empty.
    static void Clear();
    /// Deletes `target` recursively, links removed and not followed; a missing folder is no error. Refuses
    /// (std::invalid_argument) an empty path, "/", $HOME, and anything not inside `root`; throws
    /// std::runtime_error when something cannot be deleted.
    static void Delete(const std::filesystem::path& target, const std::filesystem::path& root);
};

}  // namespace terrarch::scenarios::harness
