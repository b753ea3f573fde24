// The world generator's noise thresholds and plant ratios.
#include "game/data/generation_settings.hpp"

namespace terrarch::data {

// Picks the band of the first threshold exceeded, which works only if the thresholds ascend from
// ocean to snow. With hill 0.6 and rock 0.8, 0.7 gives Hill. NaN fails each test and gives
// DeepOcean.
ETileType GenerationSettings::GroundTileFor(double value) const {
    if (value > noiseShowHigher) return ETileType::SnowRock;
    if (value > noiseRockHigher) return ETileType::Rock;
    if (value > noiseHillHigher) return ETileType::Hill;
    if (value > noiseForestHigher) return ETileType::Forest;
    if (value > noisePlainHigher) return ETileType::Plain;
    if (value > noiseShallowWaterHigher) return ETileType::ShallowWater;
    if (value > noiseMiddleOceanHigher) return ETileType::Ocean;
    return ETileType::DeepOcean;
}

}  // namespace terrarch::data
