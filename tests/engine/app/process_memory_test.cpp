// The process's memory from the kernel's statm text.
#include <gtest/gtest.h>

#include <optional>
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

}  // namespace
}  // namespace terrarch::engine::app
