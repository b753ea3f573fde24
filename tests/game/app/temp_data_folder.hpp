// A private data folder of its own for each game scene a test starts, removed afterwards. It holds the
// "tutorial" file of a player past the tutorial unless the test asks for a first start.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace terrarch::app::testing {

/// Makes `folder` if needed and writes the "tutorial" file of a player past the tutorial into it: a game
/// started on it generates its world from its own seed and runs no tutorial.
inline void WritePastTutorial(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tutorial") << R"({"version":{"major":0,"minor":0,"patch":0}})";
}

class TempDataFolder {
  public:
    enum class EStart { PastTutorial, FirstStart };

    explicit TempDataFolder(EStart start = EStart::PastTutorial) {
        static std::atomic<int> next{0};
        path_ = std::filesystem::temp_directory_path() /
                ("terrarch-scene-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        std::filesystem::remove_all(path_);
        if (start == EStart::PastTutorial) WritePastTutorial(path_);
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace terrarch::app::testing
