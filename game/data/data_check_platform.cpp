// The data checker's rules of the sound tables, the translations and the platform services' settings.
#include <algorithm>
#include <filesystem>

#include "game/core/constant_names.hpp"
#include "game/data/audio_tables.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/json_fields.hpp"
#include "game/data/localization_tables.hpp"
#include "game/data/platform_settings.hpp"
#include "game/data/unit_settings.hpp"

namespace terrarch::data::check {

namespace {

// Compares the whole name exactly, case included, and scans the list on each call.
bool HasPack(const std::vector<SoundPackRow>& packs, std::string_view name) {
    return std::any_of(packs.begin(), packs.end(), [name](const SoundPackRow& p) { return p.name == name; });
}

// s.audioPacks must not be null, as it is read without a test; CheckPlatform calls this only when
// the table is present.
void CheckSoundPacks(const StaticDatabases& s, std::vector<DataFault>& out) {
    FaultSink f(out, Impls::AudioPacksDatabase::kTable);
    const auto& packs = s.audioPacks->GetData().soundPacks;
    CheckNoDuplicateKeys(f, "soundPacks", packs, [](const SoundPackRow& p) { return p.name; });
    const std::filesystem::path& folder = s.audioPacks->SoundsFolder();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const SoundPackRow& pack = packs[i];
        const std::string where = Row("soundPacks", i, pack.name);
        if (pack.name.empty()) f.At(where, "has no name");
        // Both ends are allowed, so 0 and 1 pass. Negating the whole range test makes NaN a fault
        // too, since its comparisons are false.
        if (!(pack.density >= 0.0f && pack.density <= 1.0f))
            f.At(where, "density {} is outside 0 to 1", pack.density);
        if (pack.clips.empty()) f.At(where, "has no clip: it would play nothing");
        for (std::size_t c = 0; c < pack.clips.size(); ++c) {
            std::error_code error;
            // Clip paths are joined to the sounds folder. The overload with an error code returns
            // false instead of throwing when the lookup fails, so a missing file, a directory and
            // an unreadable path all end as one fault and the loop goes on.
            if (!std::filesystem::is_regular_file(folder / pack.clips[c], error))
                f.At(where + "." + Row("clips", c), "clip '{}' is not a file of {}", ClipText(pack.clips[c]),
                     folder.string());
        }
    }
    // every sound the game asks for by name, and every unit type, whose spawn plays its name
    for (std::string_view name : core::AudioPack::kAll)
        if (!HasPack(packs, name)) f.At("soundPacks", "has no pack for the sound {}", name);
    // Without the unit table only the fixed sound names are checked. The unit's type text itself
    // is the pack name looked for.
    if (s.units)
        for (const UnitVo& unit : s.units->Units())
            if (!HasPack(packs, unit.type)) f.At("soundPacks", "has no pack for the unit {}", unit.type);
}

// s.audioSetting is read without a test, so the caller must make sure it is present.
void CheckAudioSetting(const StaticDatabases& s, std::vector<DataFault>& out) {
    FaultSink f(out, Impls::AudioSettingDatabase::kTable);
    const auto& data = s.audioSetting->GetData();
    const float volume = data.defaultAudioSettings.masterVolume;
    if (!(volume >= 0.0f && volume <= 1.0f))
        f.At("defaultAudioSettings.masterVolume", "{} is outside 0 to 1", volume);
    const auto& keys = data.zoomVolumeCurve.keys;
    // The loop below would accept an empty curve, as it has no key to look at.
    if (keys.empty()) f.At("zoomVolumeCurve", "has no key: every world sound would be silent");
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!(keys[i].value >= 0.0f && keys[i].value <= 1.0f))
            f.At(Row("zoomVolumeCurve", i), "volume {} is outside 0 to 1", keys[i].value);
}

// Turns both ways a read can fail into one fault under T's table name: an empty result means the
// table is missing, an exception brings its own message. In both cases the caller gets an empty
// optional and need not report anything itself.
template <typename T, typename Read>
std::optional<T> ReadResource(std::vector<DataFault>& out, const std::filesystem::path& folder, Read read) {
    try {
        std::optional<T> table = read(folder);
        if (!table) out.push_back({std::string(T::kTable), {}, "is missing: the game cannot start without it"});
        return table;
    } catch (const std::exception& e) {
        out.push_back({std::string(T::kTable), {}, e.what()});
    }
    return std::nullopt;
}

// These tables are read from the folder here instead of being taken from StaticDatabases, so the
// check runs whichever databases are present.
void CheckTranslations(const std::filesystem::path& folder, std::vector<DataFault>& out) {
    const auto data = ReadResource<LocalizationData>(out, folder, ReadLocalizationData);
    // The result is dropped on purpose: the read alone reports a missing or unreadable table. It
    // stands before the early return so that a failure of the first table does not hide one of the
    // second.
    ReadResource<LanguageGroups>(out, folder, ReadLanguageGroups);
    if (!data) return;
    FaultSink f(out, LocalizationData::kTable);
    if (data->languages.empty()) f.At("languages", "must name at least one language");
    // Each language is compared with all earlier ones, so every equal pair gives a fault. The same
    // language in rows 0, 1 and 2 gives three: row 1 repeats 0, and row 2 repeats 0 and 1.
    for (std::size_t i = 0; i < data->languages.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (data->languages[i] == data->languages[j])
                f.At(Row("languages", i, data->languages[i]), "repeats row {}", j);
    CheckNoDuplicateKeys(f, "keys", data->keys, [](const Key& k) { return k.name; });
    for (std::size_t i = 0; i < data->keys.size(); ++i) {
        const Key& key = data->keys[i];
        // One fault is added per key and language, so a key lacking two of the listed languages
        // appears twice.
        for (ELanguage language : data->languages)
            if (!key.Exists(language))
                f.At(Row("keys", i, key.name), "has no text for {}: it would show an empty text", EnumToString(language));
    }
}

void CheckAdEmulator(std::string_view where, const EmulatorAdSettings& ad, FaultSink& f) {
    if (!(ad.preloadTime >= 0.0f)) f.At(std::string(where) + ".preloadTime", "{} is below 0", ad.preloadTime);
    if (!(ad.openTime >= 0.0f)) f.At(std::string(where) + ".openTime", "{} is below 0", ad.openTime);
    // the ad service gives up on a video that takes this long to load and open
    const float limit = Impls::PlatformSettingsDatabase::kAdWaitLimitSeconds;
    // The limit itself is already too long. Times that are each below it can still fail together:
    // with a limit of 10, 6 and 3 pass but 6 and 4 do not.
    if (!(ad.preloadTime + ad.openTime < limit))
        f.At(std::string(where), "preloadTime + openTime is {}: it must stay below the {} s the game waits",
             ad.preloadTime + ad.openTime, limit);
}

// The two counts have different lower bounds: afterLaunchCount starts at 1, while attemptsCount
// may be 0.
void CheckPromptCounts(std::string_view where, const PromptCounts& counts, FaultSink& f) {
    if (counts.afterLaunchCount < 1)
        f.At(std::string(where) + ".afterLaunchCount", "{} is below 1", counts.afterLaunchCount);
    if (counts.attemptsCount < 0) f.At(std::string(where) + ".attemptsCount", "{} is below 0", counts.attemptsCount);
}

void CheckPlatformSettings(const StaticDatabases& s, std::vector<DataFault>& out) {
    FaultSink f(out, Impls::PlatformSettingsDatabase::kTable);
    const auto& data = s.platformSettings->GetData();
    CheckAdEmulator("adEmulator.video", data.adEmulator.video, f);
    CheckAdEmulator("adEmulator.interstitial", data.adEmulator.interstitial, f);
    CheckPromptCounts("appReview", data.appReview, f);
    CheckPromptCounts("discordInvite", data.discordInvite, f);
}

}  // namespace

// The first three checks read their table directly and depend on these null tests. The
// translations have no such pointer and are checked every time.
void CheckPlatform(const StaticDatabases& s, const std::filesystem::path& folder, std::vector<DataFault>& out) {
    if (s.platformSettings) CheckPlatformSettings(s, out);
    if (s.audioPacks) CheckSoundPacks(s, out);
    if (s.audioSetting) CheckAudioSetting(s, out);
    CheckTranslations(folder, out);
}

}  // namespace terrarch::data::check
