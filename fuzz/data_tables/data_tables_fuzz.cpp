// Fuzz target of the data tables as `--check-data` reads them: an input is a table's name, a newline and
// the bytes of its file, checked in a data folder whose other tables are the shipped ones. Any bytes give
// a list of faults naming tables and rows, or none; nothing crashes, hangs or indexes out of a table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "fuzz/fuzz_support.hpp"
#include "game/data/data_check.hpp"
#include "game/data/static_databases.hpp"

namespace {

namespace fs = std::filesystem;
using namespace terrarch;

/// A data folder of links to the shipped tables; the table of an input is a file of its own meanwhile.
struct DataFolder {
    DataFolder() {
        for (const auto& entry : fs::directory_iterator(data::DefaultDataFolder()))
            fs::create_symlink(fs::absolute(entry.path()), scratch.Path() / entry.path().filename());
    }
    fuzz::ScratchFolder scratch{"tables"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DataFolder folder;  // its links go when the process ends
    const std::optional<fuzz::NamedFile> input = fuzz::SplitNamedFile(data, size);
    if (!input) return 0;
    const fs::path shipped = data::TableFile(data::DefaultDataFolder(), input->name);
    // only a shipped table's name: a name with a slash or ".." must not reach outside the folder
    if (shipped.parent_path() != data::DefaultDataFolder() || !fs::is_regular_file(shipped)) return 0;
    const fs::path table = folder.scratch.Path() / shipped.filename();
    fs::remove(table);
    std::ofstream(table, std::ios::binary)
        .write(input->bytes.data(), static_cast<std::streamsize>(input->bytes.size()));
    (void)data::CheckDataFolder(folder.scratch.Path());
    fs::remove(table);
    fs::create_symlink(shipped, table);
    return 0;
}
