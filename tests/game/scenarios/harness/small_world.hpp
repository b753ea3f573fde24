// A small world for the harness's tests on the real game: a 16 x 16 map of plain, through a test-local map
// setting and generator put in the substitution registry, until the map fakes of the harness exist.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/game_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"

namespace terrarch::scenarios::harness::testing {

class SmallMapSettings final : public data::IMapSettings {
  public:
    explicit SmallMapSettings(std::int16_t side) { _setting.width = _setting.height = side; }
    const data::MapSetting& MapSetting() const override { return _setting; }

  private:
    data::MapSetting _setting;
};

/// The shipped generator's noise and random, every tile then made plain.
class PlainMapGenerator final : public world::map::IMapGeneratorProvider {
  public:
    using Inject = engine::di::Inject<const data::IGenerationSettingsDatabase&>;
    using Contracts = engine::di::Contracts<world::map::IMapGeneratorProvider>;
    explicit PlainMapGenerator(const data::IGenerationSettingsDatabase& settings) : _shipped(settings) {}
    std::int32_t Width() const override { return _shipped.Width(); }
    std::int32_t Height() const override { return _shipped.Height(); }
    std::vector<data::ETileType>& Map() override { return _shipped.Map(); }
    world::map::SeededRandom& Random() override { return _shipped.Random(); }
    void ConfigureMap(const ecs::core::ISeedProvider& seeds, std::int32_t width, std::int32_t height) override {
        _shipped.ConfigureMap(seeds, width, height);
    }
    std::vector<data::ETileType>& GenerateMap() override;
    void Clear() override { _shipped.Clear(); }

  private:
    world::map::Impls::MapGeneratorProvider _shipped;
};

/// A game scenario on a 16 x 16 plain.
class ASmallWorldTest : public AGameTest {
  public:
    static constexpr std::int16_t kSide = 16;

  protected:
    void SubstituteResources() override;
};

}  // namespace terrarch::scenarios::harness::testing
