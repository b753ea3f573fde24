// What the process holds in memory, as the kernel reports it in /proc/self/statm.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace terrarch::engine::app {

struct ProcessMemory {
    std::int64_t residentBytes = 0;  // in physical memory now
    std::int64_t virtualBytes = 0;   // the whole address space taken
};

/// Parses the first two fields of a statm text (virtual size and resident size, in pages); nothing
/// when they are missing or not numbers.
std::optional<ProcessMemory> ParseStatm(std::string_view text, std::int64_t pageBytes);
/// This process's memory now; nothing where /proc/self/statm cannot be read.
std::optional<ProcessMemory> ReadProcessMemory();

}  // namespace terrarch::engine::app
