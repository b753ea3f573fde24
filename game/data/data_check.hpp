// The data checker: loads every table of a data folder and names the table and row of each fault.
#pragma once

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::data {

struct DataFault {
    std::string table;  // the table's file name without ".json"
    std::string where;  // the row or field, empty for the whole table
    std::string problem;
    std::string ToString() const;
};

/// Every fault of the tables in `folder`; empty when the data is sound.
std::vector<DataFault> CheckDataFolder(const std::filesystem::path& folder);

/// The `--check-data` command: prints each fault to `err` and a summary to `out`; 0 when sound, else 1.
int RunDataCheck(const std::filesystem::path& folder, std::FILE* out, std::FILE* err);

/// The names tree data may give its nodes: the collections, the decorators and the leaf tasks that the
/// AI registers.
std::span<const std::string_view> TreeCollectionNames();
std::span<const std::string_view> TreeDecoratorNames();
std::span<const std::string_view> TreeLeafTaskNames();

}  // namespace terrarch::data
