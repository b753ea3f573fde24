// World previews: one pixel per tile, coloured by tile type, kept per slot in a file of its own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/tile_type.hpp"
#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/files/bytes_storage.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/game_mode_service.hpp"

namespace terrarch::engine::render {
class Texture;
}
namespace terrarch::data {
class ITilePreviewColorDatabase;
}
namespace terrarch::world::map {
class IMap;
}

namespace terrarch::persistence {

/// Int32 Height, Int32 Width, then the tile types (Int32 count, one byte each) in the map's tile order.
class PreviewVo final : public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "PreviewVo";
    static constexpr std::size_t kMinByteSize = 12;
    /// The preview of the largest map: a larger file is refused unread.
    static constexpr std::size_t kMaxByteSize =
        kMinByteSize + std::size_t{data::MapSetting::kMaxSide} * data::MapSetting::kMaxSide;

    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::vector<data::ETileType> TileTypes;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;
    /// True when there is one tile type per pixel.
    bool HasTileCountOfSize() const;
};

using PreviewDao = AByteConvertableDao<PreviewVo>;

class IPreviewDaoFactory {
  public:
    virtual ~IPreviewDaoFactory() = default;
    virtual std::unique_ptr<PreviewDao> Create(std::int32_t slotId) = 0;
};

class PreviewDaoFactory final : public IPreviewDaoFactory {
  public:
    static constexpr std::string_view PREVIEW_FILE_NAME = "preview{0}";
    static constexpr std::string_view PREVIEW_FILE_NAME_SANDBOX = "preview_sb{0}";

    using Inject = engine::di::Inject<IGameModeService&, const PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<IPreviewDaoFactory>;
    PreviewDaoFactory(IGameModeService& gameModeService, const PrivateDataFolder& folder)
        : _gameModeService(gameModeService), folder_(folder.Path) {}

    std::unique_ptr<PreviewDao> Create(std::int32_t slotId) override;
    /// The slot's file name in the current mode; std::out_of_range for another mode.
    std::string GetFileName(std::int32_t slotId) const;

  private:
    IGameModeService& _gameModeService;
    std::filesystem::path folder_;
};

class ICurrentWorldPreviewFactory {
  public:
    virtual ~ICurrentWorldPreviewFactory() = default;
    virtual PreviewVo Create() = 0;
};

/// The running map's size and a copy of its tile types.
class CurrentWorldPreviewFactory final : public ICurrentWorldPreviewFactory {
  public:
    using Inject = engine::di::Inject<world::map::IMap&>;
    using Contracts = engine::di::Contracts<ICurrentWorldPreviewFactory>;
    explicit CurrentWorldPreviewFactory(world::map::IMap& map) : _map(map) {}
    PreviewVo Create() override;

  private:
    world::map::IMap& _map;
};

class IPreviewTextureFactory {
  public:
    virtual ~IPreviewTextureFactory() = default;
    /// A texture of Width x Height pixels, pixel i the colour of tile i's type (transparent for a type
    /// the colour table lacks). The preview must have one tile type per pixel.
    virtual std::unique_ptr<engine::render::Texture> Create(const PreviewVo& preview) = 0;
};

class PreviewTextureFactory final : public IPreviewTextureFactory {
  public:
    using Inject = engine::di::Inject<const data::ITilePreviewColorDatabase&>;
    using Contracts = engine::di::Contracts<IPreviewTextureFactory>;
    explicit PreviewTextureFactory(const data::ITilePreviewColorDatabase& colors) : _tilePreviewColorDatabase(colors) {}
    std::unique_ptr<engine::render::Texture> Create(const PreviewVo& preview) override;

  private:
    const data::ITilePreviewColorDatabase& _tilePreviewColorDatabase;
};

class IWorldPreviewService {
  public:
    virtual ~IWorldPreviewService() = default;
    virtual bool HasPreview(std::int32_t slotId) = 0;
    /// The slot's texture, or nullptr; shared, so a picture that shows it keeps it when the slot's preview
    /// is replaced or removed.
    virtual std::shared_ptr<const engine::render::Texture> GetPreview(std::int32_t slotId) = 0;
    /// Writes the running world's preview to the slot's file at once and keeps its texture.
    virtual void SaveCurrentPreview(std::int32_t slotId) = 0;
    virtual void RemovePreview(std::int32_t slotId) = 0;
};

/// Caches one texture or none per slot. A preview file that cannot be read, or whose tile count is not
/// Width x Height, is no preview: logged at its first look-up and cached as none.
class WorldPreviewService final : public IWorldPreviewService {
  public:
    using Inject = engine::di::Inject<IPreviewTextureFactory&, IPreviewDaoFactory&, ICurrentWorldPreviewFactory&>;
    using Contracts = engine::di::Contracts<IWorldPreviewService>;
    WorldPreviewService(IPreviewTextureFactory& previewTextureFactory, IPreviewDaoFactory& previewDaoFactory,
                        ICurrentWorldPreviewFactory& currentWorldPreviewFactory);
    ~WorldPreviewService() override;

    bool HasPreview(std::int32_t slotId) override { return GetPreview(slotId) != nullptr; }
    std::shared_ptr<const engine::render::Texture> GetPreview(std::int32_t slotId) override;
    void SaveCurrentPreview(std::int32_t slotId) override;
    void RemovePreview(std::int32_t slotId) override;

  private:
    IPreviewTextureFactory& _previewTextureFactory;
    IPreviewDaoFactory& _previewDaoFactory;
    ICurrentWorldPreviewFactory& _currentWorldPreviewFactory;
    std::map<std::int32_t, std::shared_ptr<const engine::render::Texture>> _previews;
};

}  // namespace terrarch::persistence
