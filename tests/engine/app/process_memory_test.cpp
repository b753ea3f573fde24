// The process's memory from the kernel's statm text; the heap's large-page advice.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/process_memory.hpp"

namespace terrarch::engine::app {
namespace {

TEST(ProcessMemory, TheFirstTwoFieldsAreTheVirtualAndTheResidentPages) {
    const std::optional<ProcessMemory> memory = ParseStatm("1000 200 30 4 0 500 0\n", 4096);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->virtualBytes, 4096000);
    EXPECT_EQ(memory->residentBytes, 819200);
}

TEST(ProcessMemory, ATextWithoutTwoNumbersGivesNothing) {
    for (std::string_view text : {"", "12", "12 x", "abc 12", " "})
        EXPECT_FALSE(ParseStatm(text, 4096)) << '"' << text << '"';
}

TEST(ProcessMemory, ThisProcessIsResidentInPartOfItsAddressSpace) {
    const std::optional<ProcessMemory> memory = ReadProcessMemory();
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->residentBytes, 0);
    EXPECT_GE(memory->virtualBytes, memory->residentBytes);
}

/// The VmFlags of the mapping of /proc/self/smaps that holds `address`, or "" when none does.
std::string FlagsOfMappingAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2 && line.find(':') > line.find(' ')) {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return "";
}

TEST(ProcessMemory, AnAdvisedHeapHandsOutBlocksFromLargePageMemory) {
    if (!AdviseLargeHeapPages()) GTEST_SKIP() << "the kernel or the C library takes no large-page advice here";
    EXPECT_TRUE(AdviseLargeHeapPages()) << "a second call keeps the first one's answer";
    // a block above the C library's usual 128 KB mapping threshold comes from the advised heap too
    void* block = std::malloc(std::size_t{4} << 20);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, std::size_t{4} << 20);
    // its start may lie in the heap's part from before the advice
    const std::string flags = FlagsOfMappingAt(static_cast<char*>(block) + (std::size_t{4} << 20) - 1);
    std::free(block);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

}  // namespace
}  // namespace terrarch::engine::app
