// The drift of clouds crossing the world from left to right: the sky starts full, a new cloud enters at
// the left edge at a steady rate and the oldest leaves once there are more than the crossing needs.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/render/sprite.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::data {
class ICloudDatabase;
class IMapSettings;
}  // namespace terrarch::data

namespace terrarch::core {
class PixelSpriteCatalogue;
}

namespace terrarch::world::map {
class ICloudPool;
namespace Impls {
struct CloudPlaces;
class CloudView;
}  // namespace Impls
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {

class CloudSystem final : public engine::ecs::IInitializeSystem,
                          public engine::ecs::IUpdateSystem,
                          public ecs::core::IResetable {
  public:
    /// World units beyond each map edge where clouds enter, leave and may drift.
    static constexpr float SAFE_DISTANCE = 96.0f;

    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, map::ICloudPool&, const data::ICloudDatabase&,
                                      const data::IMapSettings&, const ecs::core::IRandomProvider&,
                                      const core::PixelSpriteCatalogue&>;
    using Contracts = engine::di::Contracts<ecs::core::IResetable>;

    /// The database's cloud sprites must be sprites of the catalogue and at least one; otherwise, or for a
    /// speed, coefficient or map size that gives no finite cloud count, throws std::invalid_argument.
    CloudSystem(const ecs::core::ITimeProvider& timeProvider, map::ICloudPool& cloudPool,
                const data::ICloudDatabase& cloudDatabase, const data::IMapSettings& mapSetting,
                const ecs::core::IRandomProvider& randomProvider, const core::PixelSpriteCatalogue& sprites);

    /// Fills the sky: `MaxCloud` clouds spread evenly from the right edge leftward.
    void Initialize() override;
    void Update() override;
    /// Every cloud back to the pool, oldest first.
    void Reset() override;

    float SpawnTime() const { return _spawnTime; }
    std::int32_t MaxCloud() const { return _maxCloud; }
    /// The live clouds, oldest first.
    const std::deque<map::Impls::CloudView*>& Clouds() const { return _clouds; }

  private:
    void Spawn(float x);
    void DespawnOldest();
    /// Twice the slots, the live clouds moved to the first ones in their order.
    void Grow();

    const ecs::core::ITimeProvider& _timeProvider;
    map::ICloudPool& _cloudPool;
    const data::ICloudDatabase& _cloudDatabase;
    const data::IMapSettings& _mapSetting;
    const ecs::core::IRandomProvider& _randomProvider;
    std::vector<std::shared_ptr<const engine::render::Sprite>> _sprites;  // the database's, in its order
    std::deque<map::Impls::CloudView*> _clouds;
    // The live clouds' places, a ring in the order of `_clouds`: the oldest at `_oldest`, the next ones
    // after it, wrapping round. The sky needs `_maxCloud` of them and one more while a cloud enters
    // before the oldest leaves.
    std::shared_ptr<map::Impls::CloudPlaces> _places;
    std::size_t _oldest = 0;
    float _spawnTime = 0.0f;
    std::int32_t _maxCloud = 0;
    float _xSpawnCoordinate = -SAFE_DISTANCE;
    float _lastSpawnTime = 0.0f;
};

}  // namespace terrarch::world::settlements
