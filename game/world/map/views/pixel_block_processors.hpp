// The map overlays as the game plays them: three particle strategies (fire, burnt, tile change) whose
// per-tile blocks are written into one shared texture each frame, and the system that owns that texture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "engine/render/color.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/views/pixel_block_views.hpp"
#include "game/world/map/views/pixel_blocks.hpp"
#include "game/world/tools/contracts/use_particle_strategy.hpp"

namespace terrarch::engine::render {
class Texture;
}

namespace terrarch::world::map {

/// One overlay's pass over the shared texture's texels (index x + y * width).
class IPixelBlocksProcessor {
  public:
    virtual ~IPixelBlocksProcessor() = default;
    virtual void Process(std::span<engine::render::Color> textureData) = 0;
};

/// What the three processors share: the world-sized block made at initialization and dropped at disposal,
/// and the tile of a played position (its coordinates truncated). A position off the map is ignored: the
/// blocks hold the map's tiles only.
template <typename TBlock>
class APixelBlocksProcessor : public engine::ecs::IInitializeSystem,
                              public ecs::core::IDisposeSystem,
                              public IPixelBlocksProcessor,
                              public tools::IUseParticleStrategy {
  public:
    using Contracts = engine::di::Contracts<IPixelBlocksProcessor, tools::IUseParticleStrategy>;

    void Dispose() override {
        if (_block) _block->Dispose();
        _block.reset();
    }
    /// The block of the current world; none before initialization and after disposal.
    const TBlock* Block() const { return _block ? &*_block : nullptr; }

  protected:
    explicit APixelBlocksProcessor(const data::IMapSettings& mapSettings) : _mapSettings(mapSettings) {}
    void MakeBlock();
    /// Keeps the tile of `position` in _tempX, _tempY; false when there is no block or it is off the map.
    bool SetTemp(engine::scene::Vector2 position);

    const data::IMapSettings& _mapSettings;
    std::optional<TBlock> _block;
    std::int32_t _tempX = 0;
    std::int32_t _tempY = 0;
};

class SingleFirePixelBlocksProcessor final : public APixelBlocksProcessor<FirePixelBlockSingle> {
  public:
    using Inject = engine::di::Inject<const data::IMapSettings&, const ecs::core::ISeedProvider&>;
    SingleFirePixelBlocksProcessor(const data::IMapSettings& mapSettings, const ecs::core::ISeedProvider& seeds)
        : APixelBlocksProcessor(mapSettings), _seeds(seeds) {}

    /// Makes the block and draws the world's shade table from the seed provider.
    void Initialize() override;
    void Process(std::span<engine::render::Color> textureData) override;
    data::EParticleEffectType ParticleType() const override;
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2 position) override;

  private:
    const ecs::core::ISeedProvider& _seeds;
    BurstHelper::RandomArray _randomArray{};
};

class SingleBurntPixelBlocksProcessor final : public APixelBlocksProcessor<BurntPixelBlockSingle> {
  public:
    using Inject = engine::di::Inject<const data::IMapSettings&, IMapEntityHolder&,
                                      const ecs::core::IRandomProvider&>;
    SingleBurntPixelBlocksProcessor(const data::IMapSettings& mapSettings, IMapEntityHolder& mapEntityHolder,
                                    const ecs::core::IRandomProvider& random)
        : APixelBlocksProcessor(mapSettings), _mapEntityHolder(mapEntityHolder), _random(random) {}

    void Initialize() override { MakeBlock(); }
    void Process(std::span<engine::render::Color> textureData) override;
    data::EParticleEffectType ParticleType() const override;
    /// The tile's burnt byte becomes its Burnt value (0 to 100) scaled to 0 to 255.
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2 position) override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    const ecs::core::IRandomProvider& _random;
};

class SingleBlinkPixelBlocksProcessor final : public APixelBlocksProcessor<BlinkPixelBlockSingle> {
  public:
    using Inject = engine::di::Inject<const data::IMapSettings&>;
    explicit SingleBlinkPixelBlocksProcessor(const data::IMapSettings& mapSettings)
        : APixelBlocksProcessor(mapSettings) {}

    void Initialize() override { MakeBlock(); }
    void Process(std::span<engine::render::Color> textureData) override;
    data::EParticleEffectType ParticleType() const override;
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    /// A flash fades by itself.
    void Stop(engine::scene::Vector2) override {}
};

/// Owns the overlay texture (one texel per tile, all zero when made): shows it through the three overlay
/// materials and stretches the views over the map at initialization, and runs the processors (in binding
/// order: fire, burnt, blink) over its texels every frame. A reset disposes it and the next initialization
/// makes a fresh one.
class BlocksInitializeSystem final : public engine::ecs::IInitializeSystem,
                                     public engine::ecs::IUpdateSystem,
                                     public ecs::core::IDisposeSystem {
  public:
    using Inject = engine::di::Inject<const data::IParticleSystemDatabase&, const data::IMapSettings&,
                                      std::vector<IPixelBlocksProcessor*>, std::vector<IPixelBlockView*>,
                                      PixelBlockMaterials&>;
    BlocksInitializeSystem(const data::IParticleSystemDatabase& particleSystemDatabase,
                           const data::IMapSettings& mapSettings,
                           std::vector<IPixelBlocksProcessor*> pixelBlocksProcessors,
                           std::vector<IPixelBlockView*> pixelBlockViews, PixelBlockMaterials& materials);
    ~BlocksInitializeSystem() override;

    void Initialize() override;
    void Update() override;
    void Dispose() override;
    /// The texture of the current world; null before initialization and after disposal.
    const std::shared_ptr<engine::render::Texture>& Texture() const { return _texture; }

  private:
    void SetMainTexture(const std::shared_ptr<const engine::render::Texture>& texture);

    const data::IParticleSystemDatabase& _particleSystemDatabase;
    const data::IMapSettings& _mapSettings;
    std::vector<IPixelBlocksProcessor*> _pixelBlocksProcessors;
    std::vector<IPixelBlockView*> _pixelBlockViews;
    PixelBlockMaterials& _materials;
    std::shared_ptr<engine::render::Texture> _texture;
    std::span<engine::render::Color> _textureData;
};

}  // namespace terrarch::world::map
