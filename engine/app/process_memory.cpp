// Reads /proc/self/statm.
#include "engine/app/process_memory.hpp"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace terrarch::engine::app {

namespace {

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
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseStatm(text, static_cast<std::int64_t>(sysconf(_SC_PAGESIZE)));
}

}  // namespace terrarch::engine::app
