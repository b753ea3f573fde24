// Writing generated files: each replaces any file of the same path, its folder made when missing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace terrarch::data {

struct GeneratedFile {
    std::filesystem::path FileInfo;  // the file's path
    std::string FileData;            // its whole text
};

class GeneratorSerializer {
  public:
    /// Saves every file in order; a file that cannot be written throws std::runtime_error.
    static void Save(const std::vector<GeneratedFile>& files);
    /// Creates the folder when missing, removes an existing file, writes the text.
    static void SaveToFile(const std::filesystem::path& file, const std::string& data);
};

}  // namespace terrarch::data
