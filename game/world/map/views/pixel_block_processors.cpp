// The overlay processors and the system that owns the overlay texture.
#include "game/world/map/views/pixel_block_processors.hpp"

#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/persistant_native_allocator.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/views/pixel_block_views.hpp"

namespace terrarch::world::map {

template <typename TBlock>
void APixelBlocksProcessor<TBlock>::MakeBlock() {
    const data::MapSetting& setting = _mapSettings.MapSetting();
    // The old block is disposed before emplace replaces it, so a repeated call starts with an
    // empty optional or a released block and takes the current map size.
    if (_block) _block->Dispose();
    _block.emplace(setting.width, setting.height);
}

template <typename TBlock>
bool APixelBlocksProcessor<TBlock>::SetTemp(engine::scene::Vector2 position) {
    if (!_block) return false;
    // truncated toward zero, so -0.5 is tile 0; anything beyond the map names no tile
    if (!(std::fabs(position.x) < 1e9f) || !(std::fabs(position.y) < 1e9f)) return false;
    // The magnitude check above also rejects NaN, whose comparisons are false, and keeps the value
    // within int32 range, so this cast is defined.
    const auto x = static_cast<std::int32_t>(position.x);
    const auto y = static_cast<std::int32_t>(position.y);
    // On a map 100 tiles wide, 99.9 becomes tile 99 and passes, while 100.0 and -1.0 are refused.
    if (x < 0 || y < 0 || x >= _block->Width() || y >= _block->Height()) return false;
    // Written only on success; after a false return these still hold an earlier tile, so callers
    // must check the result before reading them.
    _tempX = x;
    _tempY = y;
    return true;
}

// The template's members are defined in this .cpp, so a processor for another block type needs its
// own instantiation line here to link.
template class APixelBlocksProcessor<FirePixelBlockSingle>;
template class APixelBlocksProcessor<BurntPixelBlockSingle>;
template class APixelBlocksProcessor<BlinkPixelBlockSingle>;

void SingleFirePixelBlocksProcessor::Initialize() {
    MakeBlock();
    // The array is built once from the seed and reused by every Process call.
    _randomArray = BurstHelper::MakeRandomArray(_seeds.Seed());
}

void SingleFirePixelBlocksProcessor::Process(std::span<engine::render::Color> textureData) {
    // once the application has quit the frame's data is gone
    if (core::PersistantNativeAllocator::IsDisposed() || !_block) return;
    _block->Process(textureData, _randomArray);
}

data::EParticleEffectType SingleFirePixelBlocksProcessor::ParticleType() const {
    return data::EParticleEffectType::Fire;
}

core::ICompletable& SingleFirePixelBlocksProcessor::Play(engine::scene::Vector2 position) {
    // A position off the map is ignored, and the caller gets the same empty completable either
    // way.
    if (SetTemp(position)) _block->Add(_tempX, _tempY);
    return core::Completable::Empty();
}

void SingleFirePixelBlocksProcessor::Stop(engine::scene::Vector2 position) {
    if (SetTemp(position)) _block->Remove(_tempX, _tempY);
}

void SingleBurntPixelBlocksProcessor::Process(std::span<engine::render::Color> textureData) {
    // Without a block there is nothing to draw and the texels stay as they are.
    if (_block) _block->Process(textureData);
}

data::EParticleEffectType SingleBurntPixelBlocksProcessor::ParticleType() const {
    return data::EParticleEffectType::Burnt;
}

core::ICompletable& SingleBurntPixelBlocksProcessor::Play(engine::scene::Vector2 position) {
    // Checked before the lookup, so the map is asked only about coordinates inside the block.
    if (!SetTemp(position)) return core::Completable::Empty();
    const MapEntity tile = _mapEntityHolder.GetEntityOrEmpty(core::Vector2Short(_tempX, _tempY));
    if (tile == MapEntity::Empty) return core::Completable::Empty();  // the map holds no such tile
    // Scales a percentage to a byte: 50 gives 12750 * 0.01 = 127.5, cut to 127 by the cast below,
    // and 100 gives 255. Burnt() must stay within 0 to 100 for the result to fit.
    const float value = static_cast<float>(tile.Burnt() * 255) * 0.01f;
    _block->Set(_tempX, _tempY, static_cast<std::uint8_t>(value), _random);
    return core::Completable::Empty();
}

void SingleBurntPixelBlocksProcessor::Stop(engine::scene::Vector2 position) {
    // Writes zero without consulting the map, so the mark can be cleared even where the map holds
    // no tile any more.
    if (SetTemp(position)) _block->Set(_tempX, _tempY, 0, _random);
}

void SingleBlinkPixelBlocksProcessor::Process(std::span<engine::render::Color> textureData) {
    if (_block) _block->Process(textureData);
}

data::EParticleEffectType SingleBlinkPixelBlocksProcessor::ParticleType() const {
    return data::EParticleEffectType::TileChange;
}

core::ICompletable& SingleBlinkPixelBlocksProcessor::Play(engine::scene::Vector2 position) {
    if (SetTemp(position)) _block->Set(_tempX, _tempY);
    return core::Completable::Empty();
}

BlocksInitializeSystem::BlocksInitializeSystem(const data::IParticleSystemDatabase& particleSystemDatabase,
                                               const data::IMapSettings& mapSettings,
                                               std::vector<IPixelBlocksProcessor*> pixelBlocksProcessors,
                                               std::vector<IPixelBlockView*> pixelBlockViews,
                                               PixelBlockMaterials& materials)
    : _particleSystemDatabase(particleSystemDatabase),
      _mapSettings(mapSettings),
      _pixelBlocksProcessors(std::move(pixelBlocksProcessors)),
      _pixelBlockViews(std::move(pixelBlockViews)),
      _materials(materials) {}

BlocksInitializeSystem::~BlocksInitializeSystem() = default;

// The three materials share one texture, so the processors' output reaches them together; nullptr
// detaches it from all three.
void BlocksInitializeSystem::SetMainTexture(const std::shared_ptr<const engine::render::Texture>& texture) {
    const int mainTex = core::ShaderPropertyNames::MainTex;
    _materials.Get(_particleSystemDatabase.PixelBlink())->SetTexture(mainTex, texture);
    _materials.Get(_particleSystemDatabase.PixelBurnt())->SetTexture(mainTex, texture);
    _materials.Get(_particleSystemDatabase.PixelFire())->SetTexture(mainTex, texture);
}

void BlocksInitializeSystem::Initialize() {
    const data::MapSetting& setting = _mapSettings.MapSetting();
    // a fresh zeroed texture per world: nothing of the previous world shows through
    _texture = std::make_shared<engine::render::Texture>(setting.width, setting.height, engine::render::colors::Transparent,
                                                         "PixelBlocks");
    // A view into the texture's own memory, valid only while _texture lives, so the two are set
    // and dropped together.
    _textureData = _texture->RawData();
    SetMainTexture(_texture);
    // The views get the same width and height as the texture, which the blocks take from the map
    // setting too; a size changed in one place would misalign the overlay.
    for (IPixelBlockView* view : _pixelBlockViews)
        view->SetSize(setting.width, setting.height);
}

void BlocksInitializeSystem::Update() {
    // Before Initialize and after Dispose there are no texels to write.
    if (!_texture) return;
    // the texels are the drawn texture itself: the next draw shows them, there is nothing to upload
    for (IPixelBlocksProcessor* processor : _pixelBlocksProcessors)
        processor->Process(_textureData);
}

void BlocksInitializeSystem::Dispose() {
    // The view goes first, since it points into the texture released below. The materials are then
    // detached before the last step drops this system's reference. A second call finds no texture
    // and leaves the materials alone, which matters if they have been given another one since.
    _textureData = {};
    if (_texture) SetMainTexture(nullptr);
    _texture.reset();
}

}  // namespace terrarch::world::map
