// Loading one data table.
#include "game/data/table_file.hpp"

#include <fstream>
#include <sstream>

namespace terrarch::data {

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(fmt::format("[TableFile] Cannot read {}", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw DataError(fmt::format("[TableFile] Cannot read {}", file.string()));
    return text.str();
}

}  // namespace terrarch::data
