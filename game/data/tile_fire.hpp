// How fire spreads, burns and goes out, in general and per tile type.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/asset_types.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

class ITileFireDistributionDatabase {
  public:
    virtual ~ITileFireDistributionDatabase() = default;
    /// The burnt value a burning tile must reach before it passes fire on.
    virtual std::int32_t BurntForDistribute() const = 0;
    /// Burnt ground recovers on an interval of 1 / this many seconds.
    virtual float BurntRestoreCoeff() const = 0;
    virtual std::int32_t MaxBurnt() const = 0;
    virtual ColorF BurntColor() const = 0;
    /// A tile's fire value is capped at it when working out how much burns in a step.
    virtual std::int32_t MaxFire() const = 0;
    /// Rounded and added to the fire handed to a neighbour.
    virtual float FireDistributionBonusByTemperatureCoeff() const = 0;
};

struct TileFireDistributionSettingVo {
    ETileType tileType = ETileType::GroundDeepOcean;
    bool isCanDistribute = false;                // fire on this tile spreads to neighbours
    bool isDestroyable = false;                  // burnt away when its burnt value reaches 100
    std::int32_t fireDistributionThreshold = 0;  // least fire a burning neighbour needs to light it
    std::int32_t fireGoesOut = 0;                // fire lost per fire step
    float fireHeatCoeff = 0;
    float fireBurningCoeff = 0;  // burnt gained per step = this x fire burnt, rounded
    TERRARCH_FIELDS(TileFireDistributionSettingVo, tileType, isCanDistribute, isDestroyable,
                    fireDistributionThreshold, fireGoesOut, fireHeatCoeff, fireBurningCoeff)
};

class ITileFireDistributionSettingsDatabase {
  public:
    virtual ~ITileFireDistributionSettingsDatabase() = default;
    /// The row at index `type` (one row per tile type, in order).
    virtual const TileFireDistributionSettingVo& Get(ETileType type) const = 0;
};

namespace Impls {

class TileFireDistributionDatabase final : public ITileFireDistributionDatabase {
  public:
    struct Data {
        std::int32_t burntForDistribute = 0;
        float burntRestoreCoeff = 0;
        std::int32_t maxBurnt = 0;
        ColorF burntColor;
        std::int32_t maxFire = 0;
        float fireDistributionBonusByTemperatureCoeff = 0;
        TERRARCH_FIELDS(Data, burntForDistribute, burntRestoreCoeff, maxBurnt, burntColor, maxFire,
                        fireDistributionBonusByTemperatureCoeff)
    };
    static constexpr std::string_view kTable = "tile_fire_distribution";

    explicit TileFireDistributionDatabase(Data data) : data_(std::move(data)) {}
    std::int32_t BurntForDistribute() const override { return data_.burntForDistribute; }
    float BurntRestoreCoeff() const override { return data_.burntRestoreCoeff; }
    std::int32_t MaxBurnt() const override { return data_.maxBurnt; }
    ColorF BurntColor() const override { return data_.burntColor; }
    std::int32_t MaxFire() const override { return data_.maxFire; }
    float FireDistributionBonusByTemperatureCoeff() const override {
        return data_.fireDistributionBonusByTemperatureCoeff;
    }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class TileFireDistributionSettingsDatabase final : public ITileFireDistributionSettingsDatabase {
  public:
    struct Data {
        std::vector<TileFireDistributionSettingVo> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "tile_fire_distribution_settings";

    explicit TileFireDistributionSettingsDatabase(Data data) : data_(std::move(data)) {}
    const TileFireDistributionSettingVo& Get(ETileType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
