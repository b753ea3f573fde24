// The harness's fakes of settings and providers.
#include "game/scenarios/harness/fakes_settings.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/scenarios/harness/game_test.hpp"

namespace terrarch::scenarios::harness::Mock {

// Gives a scenario fixed debug switches, in-memory preferences, a shifted date, a world of one
// tile type and small lookup tables. Preferences are written through Put and read through At,
// after which one of the As functions converts the stored value or refuses it. Within this code
// only Apply and MapWithSize reach the substitution registry; the remaining types just hold what
// they were given and answer from it.
DebugSettingsDatabase::DebugSettingsDatabase(bool enableTutorial, bool alwaysStartTutorial,
                                             bool allEnemiesSpawnHunger, bool resetCollectedEnergy,
                                             bool enableDailyBonus, bool enableAutoSpinWindow,
                                             bool enableBetMultipliersWindow, bool enableInvite)
    : BetMultipliersWindow(enableBetMultipliersWindow),
      AutoSpinWindow(enableAutoSpinWindow),
      _enableTutorial(enableTutorial),
      _alwaysStartTutorial(alwaysStartTutorial),
      _allEnemiesSpawnHunger(allEnemiesSpawnHunger),
      _resetCollectedEnergy(resetCollectedEnergy),
      _enableDailyBonus(enableDailyBonus),
      _enableDiscordInvite(enableInvite) {}

namespace {

// Indexed by the variant's index(), so the order must follow the alternatives of Value: int, long,
// float, text.
constexpr const char* kKindNames[] = {"an int", "a long", "a float", "a text"};

// Being noreturn, it lets the As functions end without a return value. Reading a stored text
// through GetInt gives "the value is a text, not an int".
[[noreturn]] void Refuse(const InMemoryPlayerPrefs::Value& value, const char* wanted) {
    throw std::invalid_argument(std::string("[InMemoryPlayerPrefs] the value is ") + kKindNames[value.index()] +
                                ", not " + wanted);
}

std::int32_t AsInt(const InMemoryPlayerPrefs::Value& value) {
    // Only the exact type passes: a 5 written with SetLong is refused here, although it would fit.
    if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
    Refuse(value, "an int");
}
std::int64_t AsLong(const InMemoryPlayerPrefs::Value& value) {
    // The variant never converts between its alternatives, so the narrower type needs its own test
    // before the value is widened.
    if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
    if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
    Refuse(value, "a long");
}
float AsFloat(const InMemoryPlayerPrefs::Value& value) {
    if (const auto* v = std::get_if<std::int32_t>(&value)) return static_cast<float>(*v);
    // A float holds whole numbers exactly only up to 2^24, so a stored 16777217 reads back as
    // 16777216.
    if (const auto* v = std::get_if<std::int64_t>(&value)) return static_cast<float>(*v);
    if (const auto* v = std::get_if<float>(&value)) return *v;
    Refuse(value, "a float");
}
std::string AsString(const InMemoryPlayerPrefs::Value& value) {
    if (const auto* v = std::get_if<std::string>(&value)) return *v;
    Refuse(value, "a text");
}

}  // namespace

void InMemoryPlayerPrefs::Put(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        // The map's transparent comparator finds a string_view directly, so a std::string key is
        // built only when a new entry is added.
        _values.emplace(std::string(key), std::move(value));
    } else {
        // The whole variant is replaced, so a key written as an int and then as a text holds a
        // text from then on.
        it->second = std::move(value);
    }
}

const InMemoryPlayerPrefs::Value& InMemoryPlayerPrefs::At(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) throw std::out_of_range("[InMemoryPlayerPrefs] no key " + std::string(key));
    return it->second;
}

void InMemoryPlayerPrefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // Deleting an absent key is no error, but the test is needed because erasing the end iterator
    // is undefined.
    if (it != _values.end()) _values.erase(it);
}

std::int32_t InMemoryPlayerPrefs::GetInt(std::string_view key) { return AsInt(At(key)); }
std::int32_t InMemoryPlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    // The default stands in for an absent key only; a key present with an unsuitable type still
    // throws. The other getters with a default follow the same rule.
    return HasKey(key) ? AsInt(At(key)) : defaultValue;
}
std::int64_t InMemoryPlayerPrefs::GetLong(std::string_view key) { return AsLong(At(key)); }
std::int64_t InMemoryPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return HasKey(key) ? AsLong(At(key)) : defaultValue;
}
float InMemoryPlayerPrefs::GetFloat(std::string_view key) { return AsFloat(At(key)); }
float InMemoryPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return HasKey(key) ? AsFloat(At(key)) : defaultValue;
}
std::string InMemoryPlayerPrefs::GetString(std::string_view key) { return AsString(At(key)); }
std::string InMemoryPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return HasKey(key) ? AsString(At(key)) : std::string(defaultValue);
}

ecs::core::LocalDateTime DateTimeProvider::Today() const {
    // duration_cast truncates toward zero: 36 hours add one day, minus 1.5 days take one away
    return _device.Today() + std::chrono::duration_cast<std::chrono::days>(Offset);
}

MapGeneratorProvider::MapGeneratorProvider(std::int32_t width, std::int32_t height, data::ETileType tileType,
                                           std::int32_t seed)
    : _width(width), _height(height), _tileType(tileType), _random(seed) {}

std::vector<data::ETileType>& MapGeneratorProvider::GenerateMap() {
    // Each factor is widened before multiplying, so the product is not computed in 32 bits. The
    // assignment replaces the elements of the member, so edits made to the earlier map are lost,
    // while the returned reference keeps naming the same vector.
    _map = std::vector<data::ETileType>(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height),
                                        _tileType);
    return _map;
}

void MapGeneratorProvider::Clear() {
    // Before the first GenerateMap the array is empty and nothing is filled.
    std::fill(_map.begin(), _map.end(), data::ETileType::GroundDeepOcean);
}

GenerationSettingDatabase::GenerationSettingDatabase() {
    // the single-precision values as the editor keeps them, widened
    _settings.noiseMiddleOceanHigher = -0.9F;
    // One half is exact in binary, so it needs no F suffix to match its single-precision value;
    // 0.3F, by contrast, widens to about 0.30000001.
    _settings.noiseShallowWaterHigher = -0.5;
    _settings.noisePlainHigher = -0.2F;
    _settings.noiseForestHigher = 0.3F;
    _settings.noiseHillHigher = 1.8F;
    _settings.noiseRockHigher = 2.15F;
    _settings.noiseShowHigher = 2.7F;
    _settings.ratioSand = 2800;
    _settings.forestPlantsRatio = 0;
    _settings.sandPlantsRatio = 0;
}

const data::UnlockToolSetting* LockedToolsDatabase::Get(data::EToolType toolType) const {
    const data::UnlockToolSetting* found = nullptr;
    for (const auto& setting : _lockedTools) {
        if (setting.toolType != toolType) continue;
        // The scan goes on after a match, since stopping at the first would hide a duplicate row.
        // The pointer returned refers into the table's own vector and lives no longer than it.
        if (found) throw std::logic_error("[LockedToolsDatabase] more than one setting for one tool");
        found = &setting;
    }
    return found;
}

void LockedToolsDatabase::Apply() {
    core::ResourceSubstitute::AddSubstitute<data::ILockedToolsDatabase>(std::make_shared<LockedToolsDatabase>());
}

const data::PlantSpreadVo& PlantSpreadDatabase::Get(data::ESpreadType type) const {
    for (const auto& row : _rows)
        if (row.spreadType == type) return row;
    throw std::runtime_error(
        fmt::format("[{}] No spread setting for {}", "PlantsSpreadDatabase", core::EnumToString(type)));
}

void MapWithSize(std::int32_t size, std::optional<data::ETileType> tileType) {
    data::MapSetting setting;
    // The fields are 16 bits wide, so size has to stay within 32767.
    setting.width = static_cast<std::int16_t>(size);
    setting.height = static_cast<std::int16_t>(size);
    core::ResourceSubstitute::AddSubstitute<data::IMapSettings>(std::make_shared<GameSettings>(setting));
    // Without a tile type only the map setting is substituted and the generator registration is
    // left alone.
    if (tileType) {
        core::ResourceSubstitute::AddSubstitute<world::map::IMapGeneratorProvider>(std::make_shared<MapGeneratorProvider>(
            size, size, *tileType, static_cast<std::int32_t>(AGameTest::ScenarioSeed())));
    }
}

}  // namespace terrarch::scenarios::harness::Mock
