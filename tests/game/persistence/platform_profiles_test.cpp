// The stores of the platform settings as files: their names and texts, and what the services make of a
// file that does not read or a value out of its range.
#include "game/persistence/states/platform_profiles.hpp"

#include <gtest/gtest.h>

#include "game/data/audio_tables.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/platform/localization_fixture.hpp"

namespace terrarch::persistence {
namespace {

using data::ELanguage;
using platform::AudioSettingDto;
using platform::LanguageSettingsDto;

// Gives a test a profile folder and short ways to start a service over it. Each start builds its
// store and service anew, so what one start passes to the next goes through the files.
class PlatformProfiles : public ::testing::Test, public testing::ProfileFolder {
  protected:
    /// One start of the language settings on an English device; the language it leaves current.
    ELanguage StartLanguage() {
        auto provider = platform::test::Provider(platform::test::Table({ELanguage::English, ELanguage::German}));
        LanguageSettingsDao dao(folder);
        platform::Impls::LanguageService service(provider, dao);
        service.Initialize();
        return provider.CurrentLanguage();
    }
    /// One start of the audio service over the table's default of 1.
    float StartVolume() {
        AudioSettingDao dao(folder);
        platform::Impls::AudioService service(table, dao);
        service.Initialize();
        return service.Setting().masterVolume;
    }
    data::Impls::AudioSettingDatabase table{{{}, AudioSettingDto{1.0f}}};
    testing::LogLines log;
};

TEST_F(PlatformProfiles, TheSettingsAreTheirOwnFilesWithTheirNumbers) {
    LanguageSettingsDao language(folder);
    AudioSettingDao audio(folder);
    // Creating a store does not create its file; that takes a Save.
    EXPECT_FALSE(language.Exists());
    language.Save(LanguageSettingsDto{ELanguage::English});
    audio.Save(AudioSettingDto{0.5f});
    // The language is stored as its number: 10 for English here, and 15 for German further down.
    EXPECT_EQ(Read("language_settings"), "{\"language\":10}");
    EXPECT_EQ(Read("audio_settings"), "{\"masterVolume\":0.5}");
    EXPECT_EQ(language.Load({}).language, ELanguage::English);
    EXPECT_EQ(audio.Load({}).masterVolume, 0.5f);
    language.Remove();
    EXPECT_FALSE(Has("language_settings"));
}

TEST_F(PlatformProfiles, EveryStartLeavesBothFilesBehind) {
    EXPECT_EQ(StartLanguage(), ELanguage::English);
    EXPECT_EQ(StartVolume(), 1.0f);
    // Nothing was changed by a user, yet both starts have written the values they settled on.
    EXPECT_EQ(Read("language_settings"), "{\"language\":10}");
    EXPECT_EQ(Read("audio_settings"), "{\"masterVolume\":1.0}");
}

TEST_F(PlatformProfiles, ALanguageNumberThatIsNoLanguageIsSetAsideAndTheDevicesLanguageSaved) {
    // 99 is no declared language, so the content is kept under the .corrupt name and a new file
    // takes its place.
    Write("language_settings", "{\"language\":99}");
    EXPECT_EQ(StartLanguage(), ELanguage::English);
    EXPECT_TRUE(Has("language_settings.corrupt"));
    EXPECT_EQ(Read("language_settings"), "{\"language\":10}");
    // Asserted first, because front() on an empty list is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front().first, engine::app::LogLevel::Error);
    EXPECT_NE(log.lines.front().second.find("[LanguageSettingsDao]"), std::string::npos) << log.lines.front().second;
    // The device is still English, so German can come from the file alone: a valid stored language
    // wins over the device's.
    Write("language_settings", "{\"language\":15}");
    EXPECT_EQ(StartLanguage(), ELanguage::German);
}

TEST_F(PlatformProfiles, AVolumeThatIsNoNumberGivesTheDefaultAndOneOutOfRangeIsClamped) {
    struct Case {
        const char* text;
        float volume;
        const char* saved;
    };
    // Clamping 7 gives 1, which looks the same as falling back to the default; it is -0.5, clamped
    // to 0, that tells the two apart. Text that is not a number and text that is not JSON both end
    // at the default of 1.
    const Case cases[] = {
        {"{\"masterVolume\":\"loud\"}", 1.0f, "{\"masterVolume\":1.0}"},
        {"{\"masterVolume\":7}", 1.0f, "{\"masterVolume\":1.0}"},
        {"{\"masterVolume\":-0.5}", 0.0f, "{\"masterVolume\":0.0}"},
        {"{\"masterVolume\":0.25}", 0.25f, "{\"masterVolume\":0.25}"},
        {"not json", 1.0f, "{\"masterVolume\":1.0}"},
    };
    for (const Case& c : cases) {
        Write("audio_settings", c.text);
        EXPECT_EQ(StartVolume(), c.volume) << c.text;
        // Checked after the start, so a corrected value has to reach the file as well as the
        // service.
        EXPECT_EQ(Read("audio_settings"), c.saved) << c.text;
    }
}

}  // namespace
}  // namespace terrarch::persistence
