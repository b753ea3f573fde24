// The localization provider: the language chosen from the device through the groups, stepping, lookups,
// the change events, and the translation tables it is made from.
#include "game/platform/localization_provider.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/data/static_databases.hpp"
#include "tests/game/platform/localization_fixture.hpp"

namespace terrarch::platform {
namespace {

using data::ELanguage;
using engine::app::SystemLanguage;
using test::Provider;
using test::Table;

TEST(LocalizationProvider, TheDeviceLanguageFallsBackThroughItsGroup) {
    struct Case {
        SystemLanguage device;
        std::vector<ELanguage> available;
        ELanguage chosen;
    };
    // A translated device language is taken as it is; otherwise its group's substitute is tried.
    // Ukrainian goes to Russian when that is available and ends in English when it is not, even
    // with German on offer.
    const Case cases[] = {
        {SystemLanguage::Ukrainian, {ELanguage::English, ELanguage::Russian}, ELanguage::Russian},
        {SystemLanguage::Ukrainian, {ELanguage::German, ELanguage::English}, ELanguage::English},
        {SystemLanguage::Dutch, {ELanguage::German}, ELanguage::German},
        {SystemLanguage::Ukrainian, {ELanguage::Ukrainian, ELanguage::Russian}, ELanguage::Ukrainian},
        // in no group and not translated: English, even without English translations
        {SystemLanguage::Thai, {ELanguage::German}, ELanguage::English},
        {SystemLanguage::Unknown, {ELanguage::German, ELanguage::English}, ELanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Provider(Table(c.available), c.device).CurrentLanguage(), c.chosen) << static_cast<int>(c.device);
}

TEST(LocalizationProvider, GroupsThatLoopEndInEnglishAfterTenHops) {
    data::LanguageGroups loop;
    // French and Spanish name each other and neither is available, so without a limit on the hops
    // the search would not end. The result is English although only German is available.
    loop.groups = {{{ELanguage::French}, ELanguage::Spanish}, {{ELanguage::Spanish}, ELanguage::French}};
    EXPECT_EQ(loop.FindSubstitution({ELanguage::German}, ELanguage::French), ELanguage::English);
    // a chain that reaches an available language within ten hops takes it
    data::LanguageGroups chain;
    // Links the language values 0 to 1, 1 to 2 and so on up to 8 to 9: nine hops lead from
    // Afrikaans to Dutch.
    for (int i = 0; i < 9; ++i)
        chain.groups.push_back({{static_cast<ELanguage>(i)}, static_cast<ELanguage>(i + 1)});
    EXPECT_EQ(chain.FindSubstitution({ELanguage::Dutch}, ELanguage::Afrikaans), ELanguage::Dutch);
    chain.groups.push_back({{ELanguage::Dutch}, ELanguage::English});
    EXPECT_EQ(chain.FindSubstitution({ELanguage::German}, ELanguage::Afrikaans), ELanguage::English);
}

TEST(LocalizationProvider, LookupsGiveTheCurrentTextTheEmptyTextOrTheKeyItself) {
    test::LogLines log;
    // The key "hello" appears twice with different texts. The first entry wins, and the second
    // must not overwrite it.
    auto provider = Provider(Table({ELanguage::English, ELanguage::German},
                                   {{"hello", {{ELanguage::English, "Hello"}, {ELanguage::German, "Hallo"}}},
                                    {"english.only", {{ELanguage::English, "Only"}}},
                                    {"hello", {{ELanguage::English, "never read"}}}}));
    EXPECT_EQ(provider.Find("hello"), "Hello");
    provider.SetCurrentLanguage(ELanguage::German);
    EXPECT_EQ(provider.Find("hello"), "Hallo");
    EXPECT_EQ(provider.Find("english.only"), "");  // no German text: empty, nothing logged
    // An optional holding an empty text means the key exists without a German translation, while
    // nullopt means there is no such key. Callers that need to tell the two apart cannot use Find
    // for it.
    EXPECT_EQ(provider.TryFind("english.only"), std::optional<std::string_view>(""));
    EXPECT_EQ(provider.TryFind("Hello"), std::nullopt);  // keys are compared exactly
    EXPECT_TRUE(log.lines.empty());
    // Find gives a missing key back as its own text and logs a line that is not an error. TryFind
    // above missed without logging.
    EXPECT_EQ(provider.Find("missing.key"), "missing.key");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"I [LocalizationProvider]  Can't get translate \"missing.key\""}));
}

TEST(LocalizationProvider, SteppingWrapsAndAnUnavailableLanguageCountsAsBeforeTheFirst) {
    // The order of this list is the order of stepping: English is 0, Russian 1 and German 2.
    auto provider = Provider(Table({ELanguage::English, ELanguage::Russian, ELanguage::German}));
    provider.SetCurrentLanguage(ELanguage::German);
    provider.NextLanguage();
    EXPECT_EQ(provider.CurrentLanguage(), ELanguage::English);
    provider.SetCurrentLanguage(ELanguage::German);
    provider.PreviousLanguage();
    EXPECT_EQ(provider.CurrentLanguage(), ELanguage::Russian);
    // SetCurrentLanguage accepts a language that the table does not offer. Its position then
    // counts as -1, so the next one is 0, English.
    provider.SetCurrentLanguage(ELanguage::Thai);
    provider.NextLanguage();
    EXPECT_EQ(provider.CurrentLanguage(), ELanguage::English);
    provider.SetCurrentLanguage(ELanguage::Thai);
    // From -1 one step back is -2, which wraps over three languages to 1, Russian.
    provider.PreviousLanguage();
    EXPECT_EQ(provider.CurrentLanguage(), ELanguage::Russian);  // the second to last
    provider.SetLanguage(ELanguage::Thai);                       // not available: the last
    EXPECT_EQ(provider.CurrentLanguage(), ELanguage::German);
    // The overload with a number takes an index and does not wrap it: both sides of the range 0 to
    // 2 throw, and the current language stays as it was.
    EXPECT_THROW(provider.SetLanguage(3), std::out_of_range);
    EXPECT_THROW(provider.SetLanguage(-1), std::out_of_range);
    EXPECT_EQ(provider.CurrentLanguage(), ELanguage::German);

    auto lone = Provider(Table({ELanguage::German}), SystemLanguage::Thai);  // starts in an unavailable English
    // A step back from -1 gives -2. With a single language, adding the count once would still
    // leave -1, so the wrap has to bring any distance back to 0.
    lone.PreviousLanguage();
    EXPECT_EQ(lone.CurrentLanguage(), ELanguage::German);
    lone.NextLanguage();
    EXPECT_EQ(lone.CurrentLanguage(), ELanguage::German);
}

// Reads the language from the provider it is handed, so it records what is current at the moment
// of the call.
struct CountingListener final : ILanguageChangeListener {
    std::vector<ELanguage> heard;
    void OnLanguageChanged(ILocalizationProvider& provider) override { heard.push_back(provider.CurrentLanguage()); }
};

TEST(LocalizationProvider, OnlyARealChangeIsToldAndANewListenerIsAnsweredAtOnce) {
    auto provider = Provider(Table({ELanguage::English, ELanguage::German}));
    std::vector<ELanguage> changes;
    // Added after the provider was made, so the language told at its creation is not among the
    // changes.
    auto changed = LocalizationEvent::OnLanguageChanged().Add(
        [&](ILocalizationProvider& p) { changes.push_back(p.CurrentLanguage()); });
    provider.SetCurrentLanguage(ELanguage::English);  // already current
    // An index into the table's list, here German. The repeated call changes nothing and is not
    // told.
    provider.SetLanguage(1);
    provider.SetLanguage(1);
    EXPECT_EQ(changes, (std::vector<ELanguage>{ELanguage::German}));

    CountingListener listener;
    // Raising this event stands for a listener that has just registered. The live provider answers
    // that listener directly with the current language, German, without waiting for a change.
    LocalizationEvent::OnLanguageChangeListenerAdded().Invoke(listener);
    EXPECT_EQ(listener.heard, (std::vector<ELanguage>{ELanguage::German}));
}

TEST(LocalizationProvider, ANewProviderTellsItsChosenLanguageUnlessItIsTheFirstOfAll) {
    std::vector<ELanguage> changes;
    // Added before both providers this time, to hear what each one tells while it is constructed.
    auto changed = LocalizationEvent::OnLanguageChanged().Add(
        [&](ILocalizationProvider& p) { changes.push_back(p.CurrentLanguage()); });
    auto english = Provider(Table({ELanguage::English}));
    // Afrikaans is the language with value 0. Choosing it does not count as a change, so this
    // provider stays quiet and the list holds only English.
    auto afrikaans = Provider(Table({ELanguage::Afrikaans}), SystemLanguage::Afrikaans);
    EXPECT_EQ(changes, (std::vector<ELanguage>{ELanguage::English}));
}

TEST(LanguageName, TheTableFindsByIdCodeAndName) {
    EXPECT_EQ(LanguageName::FindById(ELanguage::SerboCroatian)->Name, "Serbian");
    EXPECT_EQ(LanguageName::FindByCode("nb")->Id, ELanguage::Norwegian);
    EXPECT_EQ(LanguageName::FindByName("Ukrainian")->Code, "uk");
    // A lookup without a match gives null, for an id as for a code, so a result must be tested
    // before it is used when the language may have no row.
    EXPECT_EQ(LanguageName::FindById(ELanguage::Arabic), nullptr);
    EXPECT_EQ(LanguageName::FindByCode("EN"), nullptr);
}

// Works on copies of the shipped tables, so a test can delete or overwrite them without touching
// the originals.
class TranslationFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder);
        // copy_file throws when the target already exists, so each test depends on the removal of
        // the folder in TearDown.
        for (const char* table : {"localization", "language_groups"})
            std::filesystem::copy_file(data::TableFile(data::DefaultDataFolder(), table), data::TableFile(folder, table));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Gives the message of the exception, or an empty string when the instance is created without
    // a fault.
    std::string CreateError() {
        try {
            LocalizationService::CreateInstance(folder);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    // The process id keeps test runs that happen at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("terrarch-translations-" + std::to_string(::getpid()));
};

TEST_F(TranslationFolder, TheShippedTablesGiveEnglishAndAMissingTableIsNamed) {
    auto provider = LocalizationService::CreateInstance(folder);
    EXPECT_EQ(provider->AvailableLanguages(), (std::vector<ELanguage>{ELanguage::English}));
    EXPECT_EQ(provider->CurrentLanguage(), ELanguage::English);
    EXPECT_EQ(provider->Find("main_menu.play"), "Play");
    // The tables are removed one after the other. With both gone, the error names the localization
    // table, so that one is checked before the groups.
    std::filesystem::remove(data::TableFile(folder, "language_groups"));
    EXPECT_EQ(CreateError(), "[LocalizationService] You must create 'Localization/LanguageGroups' int resources");
    std::filesystem::remove(data::TableFile(folder, "localization"));
    EXPECT_EQ(CreateError(), "[LocalizationService] You must create 'Localization/LocalizationData' int resources");
}

TEST_F(TranslationFolder, ALanguageNumberThatIsNoLanguageIsAFaultOfTheTable) {
    // The temporary stream is closed at the end of this statement, so the whole table is on disk
    // before it is read. The number 10 is a valid language, which leaves 43 as the only fault.
    std::ofstream(data::TableFile(folder, "localization")) << R"({"languagesMap":[10],"languages":[10,43],"keys":[]})";
    EXPECT_NE(CreateError().find("43 is not a value of ELanguage"), std::string::npos) << CreateError();
}

}  // namespace
}  // namespace terrarch::platform
