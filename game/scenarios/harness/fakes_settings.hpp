// The harness's fakes of the build and debug settings, the player preferences, the wall clock, the map
// settings and the world generator: scenarios register them in the substitution registry before a game
// starts, so the outcome depends neither on the device, nor the date, nor the editor-set data.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/platform_shims.hpp"
#include "game/data/debug_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/generation_settings.hpp"
#include "game/data/plants.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"
#include "game/world/map/storage/grid_random.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"

namespace terrarch::scenarios::harness::Mock {

class BuildSetting final : public core::IBuildSetting {
  public:
    /// Without a store the build reports GooglePlay.
    explicit BuildSetting(core::EBuildType buildType, core::EStoreType storeType = core::EStoreType::GooglePlay)
        : _buildType(buildType), _storeType(storeType) {}
    core::EBuildType BuildType() const override { return _buildType; }
    core::EStoreType StoreType() const override { return _storeType; }

  private:
    core::EBuildType _buildType;
    core::EStoreType _storeType;
};

/// The switches are fixed at construction; the start balances and the two window switches are left
/// writable for a scenario's set-up.
class DebugSettingsDatabase final : public data::IDebugSettingsDatabase {
  public:
    /// Note the order: the auto-spin window before the bet-multipliers window.
    DebugSettingsDatabase(bool enableTutorial, bool alwaysStartTutorial, bool allEnemiesSpawnHunger,
                          bool resetCollectedEnergy, bool enableDailyBonus, bool enableAutoSpinWindow,
                          bool enableBetMultipliersWindow, bool enableInvite);

    bool EnableTutorial() const override { return _enableTutorial; }
    bool AlwaysStartTutorial() const override { return _alwaysStartTutorial; }
    bool AllEnemiesSpawnHunger() const override { return _allEnemiesSpawnHunger; }
    bool ResetCollectedEnergy() const override { return _resetCollectedEnergy; }
    bool EnableDailyBonus() const override { return _enableDailyBonus; }
    bool EnableDiscordInvite() const override { return _enableDiscordInvite; }
    const data::DebugStartEnergy& GetDebugStartEnergy() const override { return DebugStartEnergy; }
    const data::DebugStartCoins& GetDebugStartCoins() const override { return DebugStartCoins; }
    const data::DebugStartMana& GetDebugStartMana() const override { return DebugStartMana; }
    bool EnableBetMultipliersWindow() const override { return BetMultipliersWindow; }
    bool EnableAutoSpinWindow() const override { return AutoSpinWindow; }

    data::DebugStartEnergy DebugStartEnergy;
    data::DebugStartCoins DebugStartCoins;
    data::DebugStartMana DebugStartMana{100000};
    bool BetMultipliersWindow;
    bool AutoSpinWindow;

  private:
    bool _enableTutorial;
    bool _alwaysStartTutorial;
    bool _allEnemiesSpawnHunger;
    bool _resetCollectedEnergy;
    bool _enableDailyBonus;
    bool _enableDiscordInvite;
};

/// Preferences in memory only. A value keeps the type it was written with; a read converts only by
/// widening a number (int to long or float, long to float), never text to a number or back. An absent
/// key without a default throws std::out_of_range; a conversion that is refused throws
/// std::invalid_argument; neither changes the map.
class InMemoryPlayerPrefs final : public persistence::IPlayerPrefsManager {
  public:
    using Value = std::variant<std::int32_t, std::int64_t, float, std::string>;

    std::int32_t GetInt(std::string_view key) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override { Put(key, value); }
    std::int64_t GetLong(std::string_view key) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    void SetLong(std::string_view key, std::int64_t value) override { Put(key, value); }
    float GetFloat(std::string_view key) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    std::string GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    bool HasKey(std::string_view key) override { return _values.find(key) != _values.end(); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { _values.clear(); }
    /// Nothing to write.
    bool Save() override { return true; }

  private:
    void Put(std::string_view key, Value value);
    const Value& At(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
};

/// The device's clock moved by `Offset`; `Today` moves by the whole days of it only.
class DateTimeProvider final : public ecs::core::IDateTimeProvider {
  public:
    ecs::core::LocalDateTime Now() const override { return _device.Now() + Offset; }
    ecs::core::UtcDateTime UtcNow() const override { return _device.UtcNow() + Offset; }
    ecs::core::LocalDateTime Today() const override;

    std::chrono::system_clock::duration Offset{};

  private:
    ecs::core::Impls::DateTimeProvider _device;
};

/// Game settings of which a scenario sets only some; registered under IMapSettings alone.
class GameSettings final : public data::IGameSettings {
  public:
    explicit GameSettings(data::BrushSettings brushSettings) : _brushSettings(std::move(brushSettings)) {}
    explicit GameSettings(data::MapSetting mapSetting) : _mapSetting(mapSetting) {}
    GameSettings(data::BrushSettings brushSettings, data::MapSetting mapSetting)
        : _brushSettings(std::move(brushSettings)), _mapSetting(mapSetting) {}
    const data::BrushSettings& BrushSettings() const override { return _brushSettings; }
    const data::MapSetting& MapSetting() const override { return _mapSetting; }
    const data::TutorialSeed& TutorialSeed() const override { return _tutorialSeed; }

  private:
    data::BrushSettings _brushSettings;
    data::MapSetting _mapSetting;
    data::TutorialSeed _tutorialSeed;
};

/// A world of one tile type whatever size and seed the game asks for.
class MapGeneratorProvider final : public world::map::IMapGeneratorProvider {
  public:
    /// `seed` feeds `Random`: the scenario's seed, so a failing scenario repeats.
    MapGeneratorProvider(std::int32_t width, std::int32_t height, data::ETileType tileType, std::int32_t seed);
    std::int32_t Width() const override { return _width; }
    std::int32_t Height() const override { return _height; }
    std::vector<data::ETileType>& Map() override { return _map; }
    world::map::SeededRandom& Random() override { return _random; }
    /// The size and seed asked for change nothing.
    void ConfigureMap(const ecs::core::ISeedProvider&, std::int32_t, std::int32_t) override {}
    /// A fresh array of Width x Height tiles of the tile type at every call.
    std::vector<data::ETileType>& GenerateMap() override;
    /// Every tile of the current array back to 0 (deep ocean); the array is kept.
    void Clear() override;

  private:
    std::int32_t _width;
    std::int32_t _height;
    data::ETileType _tileType;
    std::vector<data::ETileType> _map;
    world::map::SeededRandom _random;
};

/// The generation settings every scenario plays with: no plants from generation.
class GenerationSettingDatabase final : public data::IGenerationSettingsDatabase {
  public:
    GenerationSettingDatabase();
    const data::GenerationSettings& Settings() const override { return _settings; }

  private:
    data::GenerationSettings _settings;
};

/// The tool-lock rows a scenario plays with; Apply registers an empty one, so no tool is locked by era,
/// technology or time.
class LockedToolsDatabase final : public data::ILockedToolsDatabase {
  public:
    LockedToolsDatabase() = default;
    explicit LockedToolsDatabase(std::vector<data::UnlockToolSetting> lockedTools)
        : _lockedTools(std::move(lockedTools)) {}
    const std::vector<data::UnlockToolSetting>& LockedTools() const override { return _lockedTools; }
    /// The one row of the tool, nullptr without one; two rows of one tool throw std::logic_error.
    const data::UnlockToolSetting* Get(data::EToolType toolType) const override;

    static void Apply();

  private:
    std::vector<data::UnlockToolSetting> _lockedTools;
};

/// The plant-spread rows a scenario plays with.
class PlantSpreadDatabase final : public data::IPlantsSpreadDatabase {
  public:
    explicit PlantSpreadDatabase(std::vector<data::PlantSpreadVo> rows) : _rows(std::move(rows)) {}
    /// The first row of the type; without one std::runtime_error "[PlantsSpreadDatabase] No spread
    /// setting for {type}".
    const data::PlantSpreadVo& Get(data::ESpreadType type) const override;

  private:
    std::vector<data::PlantSpreadVo> _rows;
};

/// The animals that spawn by themselves: none unless rows are given.
class AnimalsSpawnDatabase final : public data::IAnimalsSpawnDatabase {
  public:
    template <typename... Rows>
    explicit AnimalsSpawnDatabase(Rows... rows) : _rows{std::move(rows)...} {}
    const std::vector<data::AnimalSpawnSettingsVo>& AnimalSpawnSettings() const override { return _rows; }

  private:
    std::vector<data::AnimalSpawnSettingsVo> _rows;
};

/// A garden bed of a scenario's own geometry: what is not given is the production provider's.
class GardenBedSettingsProvider final : public world::settlements::IGardenBedSettingsProvider {
  public:
    explicit GardenBedSettingsProvider(std::optional<world::settlements::BuildingZone> zones = std::nullopt,
                                       std::optional<core::RectPoints> size = std::nullopt)
        : _zones(zones), _size(size) {}
    const world::settlements::BuildingZone& GardenBedSettlementZones() const override {
        return _zones ? *_zones : _production.GardenBedSettlementZones();
    }
    const core::RectPoints& GardenBedSize() const override { return _size ? *_size : _production.GardenBedSize(); }

  private:
    std::optional<world::settlements::BuildingZone> _zones;
    std::optional<core::RectPoints> _size;
    world::settlements::Impls::GardenBedSettingsProvider _production;  // its own, not the container's
};

/// Registers a `size` x `size` map setting under IMapSettings and, with a tile type, a generator of that
/// tile under IMapGeneratorProvider, seeded from the scenario's seed. A second call in one set-up throws
/// from the registry.
void MapWithSize(std::int32_t size, std::optional<data::ETileType> tileType = std::nullopt);

}  // namespace terrarch::scenarios::harness::Mock
