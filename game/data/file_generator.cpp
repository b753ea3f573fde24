// Writing generated files and bare JSON arrays.
#include "game/data/file_generator.hpp"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "game/data/json_array_serializer.hpp"

namespace terrarch::data {

// Writes the files in list order and throws at the first failure, so files already saved stay on
// disk. CutWrapper strips a serialized wrapper object by character position, leaving the bare
// array.
void GeneratorSerializer::Save(const std::vector<GeneratedFile>& files) {
    for (const auto& file : files)
        SaveToFile(file.FileInfo, file.FileData);
}

void GeneratorSerializer::SaveToFile(const std::filesystem::path& file, const std::string& data) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw std::runtime_error(fmt::format("[GeneratorSerializer] Cannot make {}: {}",
                                             file.parent_path().string(), ec.message()));
    std::filesystem::remove(file, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << data;
    // Closing flushes the buffer, so a write that fails only at that point still sets the state
    // tested below.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("[GeneratorSerializer] Cannot write {}", file.string()));
}

std::string JsonArraySerializer::CutWrapper(const std::string& text, bool prettyPrint) {
    // compact: {"_array": ... }   pretty: {\n    "_array": ... \n}
    const std::size_t head = prettyPrint ? 16 : 10;
    // Compact {"_array":[1,2]} has 16 characters; dropping 10 in front and 1 behind leaves [1,2].
    const std::size_t tail = prettyPrint ? 2 : 1;
    return text.substr(head, text.size() - head - tail);
}

}  // namespace terrarch::data
