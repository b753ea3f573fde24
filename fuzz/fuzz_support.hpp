// What the fuzz targets share: a private folder per fuzzing process, and inputs that name a file.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/log.hpp"

namespace terrarch::fuzz {

/// A folder of this process's own under the temporary folder, empty at the start and gone at the end;
/// the log is silent meanwhile (a refused input logs its reason, millions of times).
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() /
                ("terrarch-fuzz-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    engine::app::Connection quiet_ =
        engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
};

/// An input that is a file's name, a newline and the file's bytes.
struct NamedFile {
    std::string_view name;
    std::string_view bytes;
};

/// The input split at its first newline; nothing when it has none.
inline std::optional<NamedFile> SplitNamedFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;
    return NamedFile{input.substr(0, newline), input.substr(newline + 1)};
}

}  // namespace terrarch::fuzz
