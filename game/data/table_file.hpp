// Loading one data table: a JSON file whose object keys are the table's stored fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/data/json_fields.hpp"

namespace terrarch::data {

/// The largest data file read: the shipped tables hold well under a megabyte.
inline constexpr std::uintmax_t kMaxTextFileBytes = 16u << 20;

/// The whole text of a regular file of at most kMaxTextFileBytes; DataError (naming the file and why)
/// when it cannot be read, is not a regular file (a FIFO, a device, a folder) or is larger.
std::string ReadTextFile(const std::filesystem::path& file);

/// Reads `file` strictly (unknown keys are faults) into a new D. DataError names the table and where.
template <JsonRecord D>
D ReadTableFile(const std::filesystem::path& file, std::string_view table) {
    const nlohmann::json j = ParseJsonText(ReadTextFile(file), table);
    D data{};
    JsonReadContext ctx(JsonReadMode::Table, std::string(table));
    ReadJsonRecord(j, data, ctx);
    return data;
}

/// The element at a value read from data or saves, checked first: std::out_of_range names the table.
template <typename V>
const V& CheckedAt(const std::vector<V>& rows, long long index, std::string_view table) {
    if (index < 0 || static_cast<unsigned long long>(index) >= rows.size())
        throw std::out_of_range(
            fmt::format("[{}] Index {} is outside the {} rows", table, index, rows.size()));
    return rows[static_cast<std::size_t>(index)];
}

}  // namespace terrarch::data
