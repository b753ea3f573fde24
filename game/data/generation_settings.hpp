// The world generator's noise thresholds and plant ratios.
#pragma once

#include "game/data/record_fields.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

struct GenerationSettings {
    double noiseMiddleOceanHigher = 0;   // above it a tile is Ocean instead of DeepOcean
    double noiseShallowWaterHigher = 0;  // above it ShallowWater
    double noisePlainHigher = 0;         // above it Plain
    double noiseForestHigher = 0;        // above it Forest
    double noiseHillHigher = 0;          // above it Hill
    double noiseRockHigher = 0;          // above it Rock
    double noiseShowHigher = 0;          // above it SnowRock
    double ratioSand = 0;                // tiles per sand patch scattered over the plains
    double forestPlantsRatio = 0;        // chance, 0 to 1, that a Forest or Plain tile gets a plant
    double sandPlantsRatio = 0;          // chance that a Sand tile gets a plant

    /// The ground tile of a noise value: thresholds tested from the top down, strictly, so a value equal
    /// to a threshold falls into the band below; at or below the lowest, DeepOcean.
    ETileType GroundTileFor(double value) const;

    static constexpr auto Fields() {
        using S = GenerationSettings;
        return std::tuple{Field{"noiseMiddleOceanHigher", &S::noiseMiddleOceanHigher},
                          Field{"noiseShallowWaterHigher", &S::noiseShallowWaterHigher},
                          Field{"noisePlainHigher", &S::noisePlainHigher},
                          Field{"noiseForestHigher", &S::noiseForestHigher},
                          Field{"noiseHillHigher", &S::noiseHillHigher},
                          Field{"noiseRockHigher", &S::noiseRockHigher},
                          Field{"noiseShowHigher", &S::noiseShowHigher},
                          Field{"ratioSand", &S::ratioSand},
                          Field{"forestPlantsRatio", &S::forestPlantsRatio},
                          Field{"sandPlantsRatio", &S::sandPlantsRatio}};
    }
};

class IGenerationSettingsDatabase {
  public:
    virtual ~IGenerationSettingsDatabase() = default;
    virtual const GenerationSettings& Settings() const = 0;
};

namespace Impls {

class GenerationSettingsDatabase final : public IGenerationSettingsDatabase {
  public:
    struct Data {
        GenerationSettings settings;
        static constexpr auto Fields() { return std::tuple{Field{"settings", &Data::settings}}; }
    };
    static constexpr std::string_view kTable = "generation_settings";

    explicit GenerationSettingsDatabase(Data data) : data_(std::move(data)) {}
    const GenerationSettings& Settings() const override { return data_.settings; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
