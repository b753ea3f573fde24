// Localization patterns: what is one, how a pattern is read into parts, how it is evaluated, and the
// formatting of our translations.
#include "game/platform/localization_value.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "game/platform/localization.hpp"
#include "tests/game/platform/localization_fixture.hpp"

namespace terrarch::platform {
namespace {

using data::ELanguage;
using test::Provider;
using test::Table;

/// The pattern's text; written into a used text and argument list, it must come out the same.
std::string Evaluate(const ILocalizationProvider& provider, std::string_view key, std::string_view pattern) {
    const LocalizationValue root = LocalizationValue::Build(pattern, 0, static_cast<int>(pattern.size()));
    // The used text and the four stale arguments are there on purpose: LocalizeInto must replace
    // what it finds. Anything appended or left over would make the two results differ.
    std::string into = "a text shown before";
    std::vector<std::string> arguments{"stale", "stale", "stale", "stale"};
    root.LocalizeInto(into, arguments, key, pattern, provider);
    std::string text = root.Localize(key, pattern, provider);
    EXPECT_EQ(into, text) << pattern;
    return text;
}

TEST(Patterns, PatternsAreMadeAndRecognizedAsWritten) {
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"a", "b", "c"}), "#a|b|c#");
    EXPECT_EQ(StringUtils::ToLocalizationPattern({"5"}), "#5#");
    EXPECT_EQ(StringUtils::ToLocalizationPattern(std::vector<std::string>{}), "##");
    // A pattern needs a hash as its first and as its last character. A single "#" is both at once
    // and counts, while an empty text has neither.
    const std::pair<const char*, bool> rows[] = {{"#a|b#", true}, {"##", true}, {"#", true},   {"abc#", false},
                                                 {"#abc", false}, {"", false},  {"a#b", false}};
    for (const auto& [text, pattern] : rows) EXPECT_EQ(StringUtils::IsLocalizationPattern(text), pattern) << text;
}

TEST(Patterns, APatternIsReadIntoItsPartsNestedOnesAsParents) {
    // Positions in this text: k is at 1, the nested pattern runs from 3 to 7, x is at 6 and y at
    // 9.
    const std::string nested = "#k|#n|x#|y#";
    const LocalizationValue root = LocalizationValue::Build(nested, 0, static_cast<int>(nested.size()));
    ASSERT_TRUE(root.IsParent());
    EXPECT_EQ(root.Lenght(), 11);
    ASSERT_EQ(root.Values().size(), 3u);
    EXPECT_FALSE(root.Values()[0].IsParent());
    EXPECT_EQ(root.Values()[0].StartIndex(), 1);
    EXPECT_EQ(root.Values()[0].Lenght(), 1);
    const LocalizationValue& inner = root.Values()[1];
    ASSERT_TRUE(inner.IsParent());
    EXPECT_EQ(inner.StartIndex(), 3);
    // The length of a parent includes its two hashes, while a plain part counts only its own
    // characters.
    EXPECT_EQ(inner.Lenght(), 5);
    ASSERT_EQ(inner.Values().size(), 2u);
    // Start indexes count from the beginning of the whole pattern, also inside a nested one: x is
    // at 6 and not at 3.
    EXPECT_EQ(inner.Values()[1].StartIndex(), 6);
    EXPECT_EQ(root.Values()[2].StartIndex(), 9);

    const LocalizationValue empty = LocalizationValue::Build("##", 0, 2);
    ASSERT_EQ(empty.Values().size(), 1u);  // one empty plain part
    EXPECT_EQ(empty.Values()[0].Lenght(), 0);
    const LocalizationValue lone = LocalizationValue::Build("#", 0, 1);  // nothing to read, and no fault
    ASSERT_EQ(lone.Values().size(), 1u);
    EXPECT_EQ(lone.Values()[0].Lenght(), 0);
}

TEST(Patterns, PatternsOfOneShapeAreTheOnesWithTheirMarksInTheSamePlaces) {
    // Parts hold positions and not text, and the pattern is passed in again for each evaluation,
    // so a value built for one text fits another of the same shape. Marks must match in kind as
    // well as in place: "#a|b#" and "#a#b#" differ at one position, where a bar faces a hash. A
    // different length is also a different shape.
    const std::tuple<const char*, const char*, bool> rows[] = {
        {"#00:59#", "#01:07#", true}, {"#k|#n|x#|y#", "#a|#b|c#|d#", true}, {"#a|b#", "#a#b#", false},
        {"#ab#", "#a|#", false},      {"#a#", "#ab#", false},               {"", "", true}};
    for (const auto& [a, b, same] : rows) EXPECT_EQ(LocalizationValue::SameShape(a, b), same) << a << " " << b;
}

TEST(Patterns, PartsAreTranslatedWhenTheyAreKeysAndFillTheFormatOfTheOutsideKey) {
    auto provider = Provider(Table({ELanguage::English}, {{"of", {{ELanguage::English, "{0} of {1}"}}},
                                                          {"three", {{ELanguage::English, "Three"}}},
                                                          {"k", {{ELanguage::English, "K"}}},
                                                          {"n", {{ELanguage::English, "<{0}>"}}},
                                                          {"three.args", {{ELanguage::English, "{0}, {1}, {2}"}}},
                                                          {"bet", {{ELanguage::English, "Bet: {0}"}}},
                                                          {"braces", {{ELanguage::English, "{{{0}}}"}}},
                                                          {"<Three>", {{ELanguage::English, "Found {0}"}}}}));
    // Neither part is a key, so both go into the text of "of" as written.
    EXPECT_EQ(Evaluate(provider, "of", "#3|10#"), "3 of 10");
    EXPECT_EQ(Evaluate(provider, "of", "#three|10#"), "Three of 10");
    // k evaluated, the translation of n filled with x, and y
    EXPECT_EQ(Evaluate(provider, "three.args", "#k|#n|x#|y#"), "K, <x>, y");
    EXPECT_EQ(Evaluate(provider, "bet", "#10#"), "Bet: 10");
    // The outer pairs of doubled braces become single ones, and the innermost pair is the
    // placeholder, filled with x.
    EXPECT_EQ(Evaluate(provider, "braces", "#x#"), "{x}");
    // The nested pattern is the first argument: n is "<{0}>", filled with the translation of
    // three. The format of bet uses only {0}, so the spare argument is ignored without a fault.
    EXPECT_EQ(Evaluate(provider, "bet", "##n|three#|q#"), "Bet: <Three>");  // q is the root's second argument
    // a nested pattern whose first part is itself a pattern takes that pattern's text as the key
    EXPECT_EQ(Evaluate(provider, "bet", "###n|three#|q##"), "Bet: Found q");
}

TEST(Patterns, AFormatThatDoesNotFillIsShownAsWrittenAndToldOncePerKey) {
    test::LogLines log;
    auto provider = Provider(Table({ELanguage::English}, {{"too.many", {{ELanguage::English, "{0} and {1}"}}},
                                                          {"malformed", {{ELanguage::English, "{0:N2} {x}"}}}}));
    // The pattern has one part but the text also asks for {1}. The whole text then stays unfilled,
    // including the {0} that could have been filled.
    EXPECT_EQ(Evaluate(provider, "too.many", "#one#"), "{0} and {1}");
    EXPECT_EQ(Evaluate(provider, "too.many", "#two#"), "{0} and {1}");
    EXPECT_EQ(Evaluate(provider, "malformed", "#1#"), "{0:N2} {x}");
    // Evaluate runs each pattern twice, so too.many fails four times and malformed twice, yet each
    // key is logged once.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "E [LocalizationValue] The translation of \"too.many\" does not fill with 1 argument(s): "
                             "{0} and {1}",
                             "E [LocalizationValue] The translation of \"malformed\" does not fill with 1 argument(s): "
                             "{0:N2} {x}"}));
}

TEST(Patterns, TheFormattingKnowsArgumentsAndDoubledBracesOnly) {
    const std::vector<std::string> args{"a", "b"};
    // No value means that the format cannot be filled, which is different from an empty result. A
    // placeholder is digits directly between braces: spaces, widths and empty braces fail, as does
    // a brace without its partner. The number 99999999999 does not fit a 32-bit integer and must
    // fail in the same quiet way, without an exception.
    const std::pair<const char*, std::optional<std::string>> rows[] = {
        {"{1}{0}{1}", "bab"}, {"{{0}}", "{0}"},       {"none", "none"},       {"{2}", std::nullopt},
        {"{", std::nullopt},  {"}", std::nullopt},    {"{ 0}", std::nullopt}, {"{0,5}", std::nullopt},
        {"{}", std::nullopt}, {"{99999999999}", std::nullopt},
    };
    for (const auto& [format, out] : rows) EXPECT_EQ(FormatTranslation(format, args), out) << format;
}

}  // namespace
}  // namespace terrarch::platform
