// Reads /proc/self/statm; advises the kernel on the heap's pages.
#include "engine/app/process_memory.hpp"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace terrarch::engine::app {

namespace {

// Takes a number off the front of the caller's view, so the next call goes on from there: "12 34"
// gives 12 and leaves " 34". Spaces are skipped by hand because from_chars accepts no leading
// blanks.
std::optional<std::int64_t> NextNumber(std::string_view& text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace

// The text counts pages, total size first and resident second, while the result takes resident
// first. With pages of 4096 bytes, "100 25" gives 102400 resident and 409600 in total. Later
// fields are ignored.
std::optional<ProcessMemory> ParseStatm(std::string_view text, std::int64_t pageBytes) {
    const std::optional<std::int64_t> size = NextNumber(text);
    if (!size) return std::nullopt;
    const std::optional<std::int64_t> resident = NextNumber(text);
    if (!resident) return std::nullopt;
    return ProcessMemory{*resident * pageBytes, *size * pageBytes};
}

std::optional<ProcessMemory> ReadProcessMemory() {
    std::ifstream file("/proc/self/statm");
    if (!file) return std::nullopt;
    // Read to the end of the stream, since files under /proc report no useful size beforehand.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseStatm(text, static_cast<std::int64_t>(sysconf(_SC_PAGESIZE)));
}

bool AdviseLargeHeapPages(std::size_t reserve) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Runs once per process: later calls return the first outcome, and their `reserve` has no
    // effect.
    static const bool advised = [reserve] {
        constexpr std::size_t kLargestHeapBlock = std::size_t{32} << 20;  // the C library's upper bound
        constexpr std::size_t kStep = std::size_t{1} << 20;
        // Blocks below this threshold come from the heap instead of mappings of their own, so they
        // fall in the range advised below.
        if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock)) == 0) return false;
        // the pad also keeps the top of the heap from being given back below it, so the advised range stays
        if (mallopt(M_TOP_PAD, static_cast<int>(reserve)) == 0) return false;
        // grow the heap once now, while the advice can still cover what the start will fill
        char* const before = static_cast<char*>(sbrk(0));
        std::vector<void*> blocks;
        blocks.reserve(reserve / kStep + 1);
        // The allocator may serve the first blocks from room it already has, so this goes on until
        // the heap's end moves. The count is bounded: a reserve of 64 MiB allows 65 blocks at
        // most.
        while (static_cast<char*>(sbrk(0)) == before && blocks.size() <= reserve / kStep) {
            void* block = std::malloc(kStep);
            if (!block) break;
            blocks.push_back(block);
        }
        for (void* block : blocks)
            std::free(block);
        // Read after the blocks are freed, so the range ends where the heap really ends now.
        char* const end = static_cast<char*>(sbrk(0));
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const std::uintptr_t top = reinterpret_cast<std::uintptr_t>(end);
        // madvise needs a page-aligned start, so it is rounded up: with pages of 0x1000, 0x1234
        // becomes 0x2000.
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1);
        // A heap that did not grow past that boundary leaves no range to advise.
        if (start >= top) return false;
        return madvise(reinterpret_cast<void*>(start), top - start, MADV_HUGEPAGE) == 0;
    }();
    return advised;
#else
    (void)reserve;
    return false;
#endif
}

}  // namespace terrarch::engine::app
