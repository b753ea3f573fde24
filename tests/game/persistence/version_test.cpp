/*
 * Pins how a Version is read from text, ordered, printed and hashed. FromString either yields
 * three signed parts or throws with the offending text in the message. The comparison operators
 * and CompareTo have to agree on the order.
 */
#include "game/persistence/bytes/version.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace terrarch::persistence {
namespace {

struct ParseRow {
    const char* text;
    Version expected;
};

// Spaces and a sign are accepted around a part. Text after the third dot is not parsed, so
// "1.4.2.x" passes while "1.4.2b" fails.
TEST(Version, FromStringFillsMissingPartsAndIgnoresExtraOnes) {
    const ParseRow rows[] = {
        {"2", {2, 0, 0}},        {"1.4", {1, 4, 0}},         {"1.4.2", {1, 4, 2}},
        {"1.4.2.9", {1, 4, 2}},  {" 1 . 7 . 0 ", {1, 7, 0}}, {"+1.-2.3", {1, -2, 3}},
        {"1.4.2.x", {1, 4, 2}},  {"10.20.30", {10, 20, 30}},
    };
    for (const ParseRow& row : rows) {
        EXPECT_EQ(Version::FromString(row.text), row.expected) << row.text;
    }
}

TEST(Version, FromStringRaisesOnAPartThatDoesNotParse) {
    for (const char* text : {"1..2", "", "a.1.0", "1.4.", "1.4.2b", "99999999999.0.0", "."}) {
        try {
            (void)Version::FromString(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("version ") + text + " has wrong format");
        }
    }
}

TEST(Version, OrderIsNumericPartByPart) {
    // The chain falls strictly, and 1.3.10 before 1.3.9 would fail if parts were compared as text.
    const Version chain[] = {{1, 4, 2}, {1, 4, 1}, {1, 4, 0}, {1, 3, 10}, {1, 3, 9}};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        EXPECT_GT(chain[i], chain[i + 1]);
        EXPECT_LT(chain[i + 1], chain[i]);
        EXPECT_EQ(chain[i].CompareTo(chain[i + 1]), 1);
        EXPECT_EQ(chain[i + 1].CompareTo(chain[i]), -1);
    }
    EXPECT_EQ(Version(1, 4, 2).CompareTo(Version::FromString("1.4.2")), 0);
    EXPECT_LT(Version(-1, 9, 9), Version(0, 0, 0));  // signed parts
    EXPECT_NE(Version(1, 4, 2), Version(1, 4, 3));
}

TEST(Version, TextAndHash) {
    EXPECT_EQ(Version(1, 7, 0).ToString(), "1.7.0");
    EXPECT_EQ(Version::FromString(" 01.4 ").ToString(), "1.4.0");
    EXPECT_EQ(Version(1, 4, 2).GetHashCode(), 156023);  // ((397 ^ 4) * 397) ^ 2
    EXPECT_EQ(Version(0, 0, 0).GetHashCode(), 0);
    // Modulo 32 bits, 2147483647 * 397 leaves 2147483251, and the second multiplication leaves
    // 2147483648 - 397 * 397 = 2147326039.
    EXPECT_EQ(Version(2147483647, 0, 0).GetHashCode(), 2147326039);  // wraps at 32 bits
    EXPECT_EQ(Version(-1, 5, 7).GetHashCode(), -156423);
}

}  // namespace
}  // namespace terrarch::persistence
