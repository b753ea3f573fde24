// Localization patterns: what a text component is handed to translate.
#include "game/platform/localization.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terrarch::platform {
namespace {

TEST(StringUtils, APatternFramesTheKeysJoinedByBarsInHashes) {
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"text.exit"}), "#text.exit#");
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"a", "b", "c"}), "#a|b|c#");
    EXPECT_EQ(StringUtils::ToLocalizationPattern(std::vector<std::string>{"x.y", "z"}), "#x.y|z#");
    EXPECT_EQ(StringUtils::ToLocalizationPattern(std::vector<std::string>{}), "##");
}

}  // namespace
}  // namespace terrarch::platform
