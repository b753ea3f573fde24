// IMapGeneratorProvider: the terrain of a new world from one seed: two noise fields, the island falloff,
// the eight bands and the sand blobs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/generation_settings.hpp"
#include "game/data/tile_type.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/generation/sample_generator.hpp"
#include "game/world/map/storage/grid_random.hpp"

namespace terrarch::world::map {

class IMapGeneratorProvider {
  public:
    virtual ~IMapGeneratorProvider() = default;
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    /// The tile types of the last generation, index x + width * y.
    virtual std::vector<data::ETileType>& Map() = 0;
    /// The seeded generator of this generation, read on by the plant passes.
    virtual SeededRandom& Random() = 0;
    /// Reads the seed once, logs it, and builds the two noise fields. Sides that are not powers of two
    /// throw std::invalid_argument.
    virtual void ConfigureMap(const ecs::core::ISeedProvider& seedProvider, std::int32_t width,
                              std::int32_t height) = 0;
    /// The ground pass, then the sand blobs; the tile array.
    virtual std::vector<data::ETileType>& GenerateMap() = 0;
    /// Frees the noise fields.
    virtual void Clear() = 0;
};

namespace Impls {

class MapGeneratorProvider final : public IMapGeneratorProvider {
  public:
    /// The first step of the noise fields.
    static constexpr std::int32_t kStepSize = 32;

    using Inject = engine::di::Inject<const data::IGenerationSettingsDatabase&>;
    using Contracts = engine::di::Contracts<IMapGeneratorProvider>;
    /// A ratioSand that is not above 0 throws std::invalid_argument (it would never end the blob pass).
    explicit MapGeneratorProvider(const data::IGenerationSettingsDatabase& settings);

    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    std::vector<data::ETileType>& Map() override { return map_; }
    /// Throws std::logic_error before ConfigureMap.
    SeededRandom& Random() override;
    void ConfigureMap(const ecs::core::ISeedProvider& seedProvider, std::int32_t width,
                      std::int32_t height) override;
    /// Throws std::logic_error when the noise is not configured.
    std::vector<data::ETileType>& GenerateMap() override;
    void Clear() override;
    bool HasNoise() const { return noise1_ != nullptr; }

  private:
    void GroundPass();
    void SandBlobs();

    data::GenerationSettings settings_;
    std::unique_ptr<SampleGenerator> noise1_;
    std::unique_ptr<SampleGenerator> noise2_;
    std::optional<SeededRandom> random_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<data::ETileType> map_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
