// What the process holds in memory, as the kernel reports it in /proc/self/statm, and how its heap takes
// pages from the kernel.
#pragma once

#include <cstddef>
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

/// Asks the kernel to back the main heap with 2 MB pages where it gives them on request (transparent
/// huge pages in "madvise" mode). A big world's start fills a couple of hundred MB of fresh heap, and with
/// 4 KB pages every first touch is a page fault: at 512 tiles a side they took about a third of the
/// start-up. The heap then grows by `reserve` bytes at a time (address space: pages come on first touch)
/// and blocks up to 32 MB come from it, not from mappings of their own. Once per process, before the
/// heap fills; false where the advice was not taken (another C library, large pages off).
bool AdviseLargeHeapPages(std::size_t reserve = std::size_t{256} << 20);

}  // namespace terrarch::engine::app
