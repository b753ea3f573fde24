// The sound and translation tables as shipped, and the checker's faults in a copy: clips, densities,
// volumes and the languages of the translations.
#include "game/data/audio_tables.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "game/core/constant_names.hpp"
#include "game/data/data_check.hpp"
#include "game/data/database_set.hpp"
#include "game/data/localization_tables.hpp"
#include "game/data/table_file.hpp"
#include "tests/game/data/broken_copy.hpp"

namespace terrarch::data {
namespace {

namespace fs = std::filesystem;

TEST(SoundTables, EveryShippedPackPlaysAClipOfItsOwn) {
    // The test runs on the shipped tables, so a change to the data alone can make it fail.
    auto set = StaticDatabases::Load(DefaultDataFolder());
    const Impls::AudioPacksDatabase& packs = *set->audioPacks;
    for (std::string_view name : core::AudioPack::kAll) {
        // An unknown name gives null, which is why the pointer is checked before the clips.
        const SoundPackVo* pack = packs.Get(std::string(name));
        ASSERT_NE(pack, nullptr) << name;
        ASSERT_FALSE(pack->clips.empty()) << name;
        for (const auto& clip : pack->clips) {
            ASSERT_NE(clip, nullptr) << name;
            // Rules out clips that load but are practically empty.
            EXPECT_GT(clip->Length(), 0.02f) << name;
        }
    }
    // A unit's type is also the name of its sound pack, so each unit in the table needs a pack of
    // that name.
    for (const UnitVo& unit : set->units->Units()) EXPECT_NE(packs.Get(unit.type), nullptr) << unit.type;
    // Compares addresses, not contents: both calls must return the same kept object.
    EXPECT_EQ(packs.Get("Click"), packs.Get("Click"));  // read once, then kept
    EXPECT_FLOAT_EQ(packs.Get("Rain")->density, 0.3f);  // the default where the table gives none
    EXPECT_FLOAT_EQ(packs.Get("Wolf")->density, 0.5f);

    const Impls::AudioSettingDatabase& setting = *set->audioSetting;
    EXPECT_FLOAT_EQ(setting.DefaultAudioSettings().masterVolume, 1.0f);
    // Pairs of size and expected volume. The volume is 1 up to size 5, falls to 0.9 at 15 and 0.8
    // at 25, and stays at 0.3 from 64 on, so sizes past the last point do not go lower.
    const std::pair<float, float> zoom[] = {{1, 1}, {5, 1}, {15, 0.9f}, {25, 0.8f}, {64, 0.3f}, {100, 0.3f}};
    for (const auto& [size, volume] : zoom) EXPECT_NEAR(setting.GetVolumeByZoom(size), volume, 1e-5f) << size;
}

// A pack read at its first play holds its row's clips in order, each named by its file without the
// extension and read once for every pack that names the file.
TEST(SoundTables, APackHoldsItsRowsClipsNamedByTheirFiles) {
    auto set = StaticDatabases::Load(DefaultDataFolder());
    const Impls::AudioPacksDatabase& packs = *set->audioPacks;
    // Remembers the first clip seen for each file name, so that packs which share a file can be
    // compared by address.
    std::map<std::string, const engine::audio::AudioClip*> byFile;
    for (const SoundPackRow& row : packs.GetData().soundPacks) {
        const SoundPackVo* pack = packs.Get(row.name);
        ASSERT_NE(pack, nullptr) << row.name;
        EXPECT_EQ(pack->name, row.name);
        // Has to be an assertion that stops the test, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(pack->clips.size(), row.clips.size()) << row.name;
        for (std::size_t i = 0; i < row.clips.size(); ++i) {
            ASSERT_NE(pack->clips[i], nullptr) << row.clips[i];
            EXPECT_EQ(pack->clips[i]->Name(), fs::path(row.clips[i]).stem().string());
            // try_emplace inserts only when the file is new. For a file seen before, known points
            // to the earlier entry, and its clip must be the same object as this one.
            const auto [known, first] = byFile.try_emplace(row.clips[i], pack->clips[i].get());
            if (!first) {
                EXPECT_EQ(known->second, pack->clips[i].get()) << row.clips[i] << " read twice";
            }
        }
    }
}

TEST(SoundTables, ARandomClipIsTheOnlyOneOrAnyOneOfSeveral) {
    SoundPackVo pack;
    // A fixed seed makes the sequence of picks the same at each run.
    std::mt19937 random(7);
    // A pack without clips gives null and does not fail.
    EXPECT_EQ(pack.GetRandomClip(random), nullptr);
    auto one = engine::audio::AudioClip::FromSamples("one", {0, 0});
    auto two = engine::audio::AudioClip::FromSamples("two", {0, 0});
    pack.clips = {one};
    EXPECT_EQ(pack.GetRandomClip(random), one);
    pack.clips = {one, two};
    int ones = 0;
    // The comparison adds 1 for each pick of the first clip. About 50 of 100 are expected, and the
    // wide limits of 20 and 80 only exclude a choice that strongly favours one clip.
    for (int i = 0; i < 100; ++i) ones += pack.GetRandomClip(random) == one;
    EXPECT_GT(ones, 20);
    EXPECT_LT(ones, 80);
}

TEST(TranslationTables, TheShippedOnesHaveEnglishAndTheDefaultGroups) {
    const auto data = ReadLocalizationData(DefaultDataFolder());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->languages, (std::vector<ELanguage>{ELanguage::English}));
    for (const char* key : {"main_menu.play", "main_menu.sandbox", "main_menu.classic", "text.exit", "text.error",
                            "message.loading.error", "text.wait", "notification.restoreEnergy.title",
                            "notification.restoreEnergy.message"})
        EXPECT_FALSE(data->Find(key)->Get(ELanguage::English).empty()) << key;
    const auto groups = ReadLanguageGroups(DefaultDataFolder());
    ASSERT_TRUE(groups);
    // Only the number of groups is compared with the built-in default; the two checks below look
    // at single substitutions.
    EXPECT_EQ(groups->groups.size(), LanguageGroups::CreateDefault().groups.size());
    EXPECT_EQ(groups->FindSubstitution(ELanguage::Belarusian), ELanguage::Russian);
    EXPECT_EQ(groups->FindSubstitution(ELanguage::Dutch), ELanguage::German);
    // A folder without the table gives an empty optional and no exception.
    EXPECT_EQ(ReadLocalizationData(DefaultDataFolder() / "none"), std::nullopt);
}

// Joins all faults of a folder into one text, a line for each, so a test can search for the one it
// expects without depending on its position.
std::string Faults(const fs::path& folder) {
    std::string out;
    for (const auto& f : CheckDataFolder(folder)) out += f.ToString() + "\n";
    return out;
}

TEST_F(BrokenCopy, TheSoundAndTranslationFaultsAreNamedByTheirTableAndRow) {
    // One edit of one table, together with a piece of text that the checker's report must then
    // contain.
    struct Case {
        std::string table;
        std::function<void(nlohmann::json&)> change;
        std::string expected;
    };
    // The row numbers and names in the expected texts follow the order of the shipped tables, so
    // reordering those rows means changing the cases too. Limits are tested closely: an openTime
    // of 6 makes the sum exactly 7, which is already a fault. Language 43 is no enum value at all,
    // while 15 is a valid one for which the keys have no text.
    const Case cases[] = {
        {"audio_packs", [](auto& j) { j["soundPacks"][0]["clips"][0] = "missing.wav"; },
         "audio_packs: soundPacks[0] (Click).clips[0]: clip 'missing.wav' is not a file of"},
        {"audio_packs", [](auto& j) { j["soundPacks"][1]["density"] = 1.5; },
         "audio_packs: soundPacks[1] (Earthquake): density 1.5 is outside 0 to 1"},
        {"audio_packs", [](auto& j) { j["soundPacks"][2]["density"] = -0.1; },
         "audio_packs: soundPacks[2] (Lava): density -0.1 is outside 0 to 1"},
        {"audio_packs", [](auto& j) { j["soundPacks"].erase(0); }, "audio_packs: soundPacks: has no pack for the sound Click"},
        {"audio_packs", [](auto& j) { j["soundPacks"][3]["clips"] = nlohmann::json::array(); },
         "audio_packs: soundPacks[3] (BushSpawn): has no clip"},
        {"audio_setting", [](auto& j) { j["defaultAudioSettings"]["masterVolume"] = 2; },
         "audio_setting: defaultAudioSettings.masterVolume: 2 is outside 0 to 1"},
        {"localization", [](auto& j) { j["languages"] = nlohmann::json::array(); },
         "localization: languages: must name at least one language"},
        {"localization", [](auto& j) { j["languages"].push_back(43); }, "43 is not a value of ELanguage"},
        {"localization", [](auto& j) { j["languages"].push_back(15); },
         "localization: keys[0] (text.value): has no text for German"},
        {"language_groups", [](auto& j) { j["groups"][0]["substitution"] = 77; }, "77 is not a value of ELanguage"},
        // the ad service gives up after 7 s: an emulated video must load and open sooner
        {"platform_settings", [](auto& j) { j["adEmulator"]["video"]["openTime"] = 6.0; },
         "platform_settings: adEmulator.video: preloadTime + openTime is 7: it must stay below the 7 s"},
        {"platform_settings", [](auto& j) { j["adEmulator"]["interstitial"]["preloadTime"] = -1.0; },
         "platform_settings: adEmulator.interstitial.preloadTime: -1 is below 0"},
        {"platform_settings", [](auto& j) { j["appReview"]["afterLaunchCount"] = 0; },
         "platform_settings: appReview.afterLaunchCount: 0 is below 1"},
        {"platform_settings", [](auto& j) { j["discordInvite"]["attemptsCount"] = -2; },
         "platform_settings: discordInvite.attemptsCount: -2 is below 0"},
    };
    for (const Case& c : cases) {
        // Restores an unbroken copy before each edit. Otherwise the case that erases the first
        // sound pack would shift the rows, and the next case would no longer find BushSpawn at
        // index 3.
        SetUp();
        Edit(c.table, c.change);
        const std::string text = Faults(dir_);
        // Searches for a part of the report, because one edit may cause further faults besides the
        // expected one.
        EXPECT_NE(text.find(c.expected), std::string::npos) << "wanted: " << c.expected << "\ngot:\n" << text;
    }
    // The last case removes a whole file instead of editing it, so it stands outside the list and
    // again starts from a fresh copy.
    SetUp();
    fs::remove(TableFile(dir_, "localization"));
    const std::string text = Faults(dir_);
    EXPECT_NE(text.find("localization: is missing"), std::string::npos) << text;
}

}  // namespace
}  // namespace terrarch::data
