// The fire automaton: fires weaken into burn, burn tiles down and spread on the time-sliced base; burn
// heals; objects on new fires catch fire; the fire and burn particles follow the frame's changes.
#pragma once

#include <array>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/tile_fire.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/automata/map_data_block_system.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"


namespace terrarch::world::map {

/// Rounds halves to the even integer in single precision, as the fire arithmetic does.
std::int32_t RoundHalfToEven(float value);

struct FireTilesCollector {
    const TileSet& operator()(IMap& map) const { return map.Fires().GetGroupCollection(); }
};
struct BurntTilesCollector {
    const TileSet& operator()(IMap& map) const { return map.Burnts().GetGroupCollection(); }
};

/// Every 0.25 s over the burning tiles: the fire loses its tile type's step (not while a burning object
/// feeds it), the loss turns into burn, a fully burnt destroyable tile burns down a layer, and a tile
/// burnt enough passes its fire to neighbours that can catch it.
class FireDistributionSystem : public AMapDataBlockSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&, ITileLayersService&,
                                      const data::ITileFireDistributionSettingsDatabase&,
                                      const data::ITileFireDistributionDatabase&, IMapService&,
                                      tools::IParticleEffectService&, ecs::core::IGameUtils&,
                                      units::IEffectService&>;
    FireDistributionSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder,
                           ITileLayersService& layers, const data::ITileFireDistributionSettingsDatabase& settings,
                           const data::ITileFireDistributionDatabase& fire, IMapService& mapService,
                           tools::IParticleEffectService& particles, ecs::core::IGameUtils& gameUtils,
                           units::IEffectService& effects)
        : AMapDataBlockSystem(time, holder, 0.25f, "FireDistributionSystem"),
          _tileLayersService(layers),
          _settings(settings),
          _fireDatabase(fire),
          _mapService(mapService),
          _particleEffectService(particles),
          _gameUtils(gameUtils),
          _effectService(effects) {}

  protected:
    const TileSet* GetCollection() override { return Collect(FireTilesCollector{}); }
    /// One tile alone: the tables are read again for it.
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

  private:
    static constexpr std::size_t kTypes = core::kEnumCount<data::ETileType>;

    /// What a pass reads per tile, read once at its start: the layer tests and constants as flat values,
    /// the settings rows that exist (a missing one is asked again where it is needed, so that it throws
    /// where it did), the map's containers.
    struct PassTables {
        std::array<bool, kTypes> fireResistant{};
        std::array<bool, kTypes> fireDistribute{};
        std::array<const data::TileFireDistributionSettingVo*, kTypes> settings{};
        bool everyRow = false;  // every tile type has its settings row: asking one cannot throw
        std::int32_t maxFire = 0;
        std::int32_t burntForDistribute = 0;
        std::int32_t distributionBonus = 0;
        MapTileTypeComponents* types = nullptr;
        MapComponents<std::int32_t>* fires = nullptr;
        MapComponents<std::int32_t>* burnts = nullptr;
        MapIndexedComponents<ecs::core::Uid>* placedOnTile = nullptr;
    };
    void ReadTables();
    bool IsFireResistant(data::ETileType type) const {
        const auto at = static_cast<std::size_t>(type);
        return at < kTypes ? pass_.fireResistant[at] : _tileLayersService.IsFireResistantLayer(type);
    }
    bool IsFireDistribute(data::ETileType type) const {
        const auto at = static_cast<std::size_t>(type);
        return at < kTypes ? pass_.fireDistribute[at] : _tileLayersService.IsFireDistributeLayer(type);
    }
    const data::TileFireDistributionSettingVo& Settings(data::ETileType type) {
        const auto at = static_cast<std::size_t>(type);
        if (at >= kTypes) return _settings.Get(type);
        if (pass_.settings[at] == nullptr) pass_.settings[at] = &_settings.Get(type);
        return *pass_.settings[at];
    }
    /// The rule on one tile, with the tables of the pass.
    void Burn(const MapEntity& entity, std::int32_t index);
    /// Weakens the tile's fire by `goesOut`; the amount of fire lost.
    std::int32_t FireGoesOut(const MapEntity& entity, std::int32_t goesOut);
    void Spread(core::Vector2Short position, std::int32_t index, std::int32_t fire, std::int32_t burnt,
                bool canPass);

    PassTables pass_;

    ITileLayersService& _tileLayersService;
    const data::ITileFireDistributionSettingsDatabase& _settings;
    const data::ITileFireDistributionDatabase& _fireDatabase;
    IMapService& _mapService;
    tools::IParticleEffectService& _particleEffectService;
    ecs::core::IGameUtils& _gameUtils;
    units::IEffectService& _effectService;
};

/// Burn heals by 10 a visit, on an interval of 1 / BurntRestoreCoeff seconds set at every initialization.
class RestoreAfterBurntSystem : public AMapDataBlockSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&,
                                      const data::ITileFireDistributionDatabase&, IMapService&,
                                      tools::IParticleEffectService&>;
    RestoreAfterBurntSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder,
                            const data::ITileFireDistributionDatabase& fire, IMapService& mapService,
                            tools::IParticleEffectService& particles)
        : AMapDataBlockSystem(time, holder, 0.5f, "RestoreAfterBurntSystem"),
          _fireDatabase(fire),
          _mapService(mapService),
          _particleEffectService(particles) {}
    /// A restore rate of 0 or less throws (the interval must be positive).
    void Initialize() override;

  protected:
    const TileSet* GetCollection() override { return Collect(BurntTilesCollector{}); }
    void ProcessEntity(const MapEntity& entity) override;

  private:
    const data::ITileFireDistributionDatabase& _fireDatabase;
    IMapService& _mapService;
    tools::IParticleEffectService& _particleEffectService;
};

/// The object standing on a tile that caught fire this frame gets the Burning effect.
class FireDistributeOnPlacedObjectSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, ecs::core::IGameUtils&, units::IEffectService&>;
    FireDistributeOnPlacedObjectSystem(IMapEntityHolder& holder, ecs::core::IGameUtils& gameUtils,
                                       units::IEffectService& effects)
        : _mapEntityHolder(holder), _gameUtils(gameUtils), _effectService(effects) {}
    void Update() override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    ecs::core::IGameUtils& _gameUtils;
    units::IEffectService& _effectService;
};

/// Plays Fire on the frame's new fires and stops it where fires went out.
class DrawFireParticleSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, tools::IParticleEffectService&>;
    DrawFireParticleSystem(IMapEntityHolder& holder, tools::IParticleEffectService& particles)
        : _mapEntityHolder(holder), _particleEffectService(particles) {}
    void Update() override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    tools::IParticleEffectService& _particleEffectService;
};

/// Plays Burnt on the frame's new burns and stops it where burns healed.
class SetTileBurntColorSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, tools::IParticleEffectService&>;
    SetTileBurntColorSystem(IMapEntityHolder& holder, tools::IParticleEffectService& particles)
        : _mapEntityHolder(holder), _particleEffectService(particles) {}
    void Update() override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    tools::IParticleEffectService& _particleEffectService;
};

}  // namespace terrarch::world::map
