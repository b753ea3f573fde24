// Named sets of tile types (each reduced once to a 32-bit mask) and the landscape ladder.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/record_fields.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

/// A set of tile types. In JSON an array of tile type names.
class TileLayers {
  public:
    TileLayers() = default;
    explicit TileLayers(std::vector<ETileType> layers) : layers(std::move(layers)) {}

    /// OR of 1 << (t mod 32) over the members, computed on the first read and kept from then on.
    std::int32_t Flags() const { return _flags ? *_flags : ComputeFlags(); }
    /// True when the set holds `t` (by the mask).
    bool Contains(ETileType t) const { return (Flags() & TileBit(t)) != 0; }

    std::vector<ETileType> layers;

    static void ReadJson(const nlohmann::json& j, TileLayers& out, JsonReadContext& ctx);
    static nlohmann::json WriteJson(const TileLayers& t);

  private:
    std::int32_t ComputeFlags() const;
    mutable std::optional<std::int32_t> _flags;
};

/// A pair of tile types; no table holds it.
struct TileHumidityVo {
    ETileType baseLayer = ETileType::GroundDeepOcean;
    ETileType nextLayer = ETileType::GroundDeepOcean;
};

class ITileLayersDatabase {
  public:
    virtual ~ITileLayersDatabase() = default;
    /// The ladder along which raising and lowering move a tile; one step up is the first listed type
    /// greater than it, one step down the last listed type smaller than it.
    virtual const std::vector<ETileType>& TileLayers() const = 0;
    virtual std::int32_t ActiveLayers() const = 0;
    virtual std::int32_t LandLayers() const = 0;
    virtual std::int32_t GrassLayers() const = 0;
    virtual std::int32_t GrassGroundLayers() const = 0;
    virtual std::int32_t AllowGardenBedLayers() const = 0;
    virtual std::int32_t AllowWalkway() const = 0;
    virtual std::int32_t DestroyByLighting() const = 0;
    virtual std::int32_t Dirt() const = 0;
    virtual std::int32_t FireResistantLayers() const = 0;
    virtual std::int32_t FireDistributeLayers() const = 0;
    virtual std::int32_t AllowForSnow() const = 0;
    virtual std::int32_t SnowLayers() const = 0;
    virtual std::int32_t LiquidLayers() const = 0;
    virtual std::int32_t LavaLayers() const = 0;
    virtual std::int32_t UnderShadowLayers() const = 0;
    virtual std::int32_t WaterLayers() const = 0;
    virtual std::int32_t WaterGroundLayers() const = 0;
};

namespace Impls {

class TileLayersDatabase final : public ITileLayersDatabase {
  public:
    struct Data {
        std::vector<ETileType> tileLayers;
        data::TileLayers activeLayers, landLayers, grassLayers, grassGroundLayers, allowGardenBedLayers,
            allowWalkway, destroyByLighting, dirt, fireResistantLayers, fireDistributeLayers, allowForSnow,
            snowLayers, liquidLayers, lavaLayers, underShadowLayers, waterLayers, waterGroundLayers;
        TERRARCH_FIELDS(Data, tileLayers, activeLayers, landLayers, grassLayers, grassGroundLayers,
                        allowGardenBedLayers, allowWalkway, destroyByLighting, dirt, fireResistantLayers,
                        fireDistributeLayers, allowForSnow, snowLayers, liquidLayers, lavaLayers,
                        underShadowLayers, waterLayers, waterGroundLayers)
    };
    static constexpr std::string_view kTable = "tile_layers";

    explicit TileLayersDatabase(Data data) : data_(std::move(data)) {}

    const std::vector<ETileType>& TileLayers() const override { return data_.tileLayers; }
    std::int32_t ActiveLayers() const override { return data_.activeLayers.Flags(); }
    std::int32_t LandLayers() const override { return data_.landLayers.Flags(); }
    std::int32_t GrassLayers() const override { return data_.grassLayers.Flags(); }
    std::int32_t GrassGroundLayers() const override { return data_.grassGroundLayers.Flags(); }
    std::int32_t AllowGardenBedLayers() const override { return data_.allowGardenBedLayers.Flags(); }
    std::int32_t AllowWalkway() const override { return data_.allowWalkway.Flags(); }
    std::int32_t DestroyByLighting() const override { return data_.destroyByLighting.Flags(); }
    std::int32_t Dirt() const override { return data_.dirt.Flags(); }
    std::int32_t FireResistantLayers() const override { return data_.fireResistantLayers.Flags(); }
    std::int32_t FireDistributeLayers() const override { return data_.fireDistributeLayers.Flags(); }
    std::int32_t AllowForSnow() const override { return data_.allowForSnow.Flags(); }
    std::int32_t SnowLayers() const override { return data_.snowLayers.Flags(); }
    std::int32_t LiquidLayers() const override { return data_.liquidLayers.Flags(); }
    std::int32_t LavaLayers() const override { return data_.lavaLayers.Flags(); }
    std::int32_t UnderShadowLayers() const override { return data_.underShadowLayers.Flags(); }
    std::int32_t WaterLayers() const override { return data_.waterLayers.Flags(); }
    std::int32_t WaterGroundLayers() const override { return data_.waterGroundLayers.Flags(); }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
