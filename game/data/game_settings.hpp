// The game settings: map size, default brush and the tutorial's fixed seed, one table behind three
// interfaces.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

struct BrushSettings {
    std::string defaultBrushName;  // the brush selected at start
    std::int32_t defaultBrushSize = 0;
    TERRARCH_FIELDS(BrushSettings, defaultBrushName, defaultBrushSize)
};

/// The world's size in tiles.
struct MapSetting {
    /// The longest side a map may have, in tables and in saves: it bounds the size of a world file.
    static constexpr std::int32_t kMaxSide = 1024;
    std::int16_t width = 0;
    std::int16_t height = 0;
    TERRARCH_FIELDS(MapSetting, width, height)
};

/// The seed the ground generator takes on the first start instead of a random one, so the tutorial world
/// is always the same world.
struct TutorialSeed {
    std::int32_t seed = 0;
    std::int32_t Seed() const { return seed; }
    TERRARCH_FIELDS(TutorialSeed, seed)
};

class IBrushSettings {
  public:
    virtual ~IBrushSettings() = default;
    virtual const data::BrushSettings& BrushSettings() const = 0;
};

class IMapSettings {
  public:
    virtual ~IMapSettings() = default;
    virtual const data::MapSetting& MapSetting() const = 0;
};

class ITutorialSettings {
  public:
    virtual ~ITutorialSettings() = default;
    virtual const data::TutorialSeed& TutorialSeed() const = 0;
};

class IGameSettings : public IBrushSettings, public IMapSettings, public ITutorialSettings {};

namespace Impls {

class GameSettings final : public IGameSettings {
  public:
    struct Data {
        data::BrushSettings brushSettings;
        data::MapSetting mapSetting;
        data::TutorialSeed tutorialSeed;
        TERRARCH_FIELDS(Data, brushSettings, mapSetting, tutorialSeed)
    };
    static constexpr std::string_view kTable = "game_settings";

    explicit GameSettings(Data data) : data_(std::move(data)) {}
    const data::BrushSettings& BrushSettings() const override { return data_.brushSettings; }
    const data::MapSetting& MapSetting() const override { return data_.mapSetting; }
    const data::TutorialSeed& TutorialSeed() const override { return data_.tutorialSeed; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
