// Per-tool settings: mana prices per brush size, icons, camera shaking, interruption and chances,
// explosion radii, and the tool locks.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/asset_types.hpp"
#include "game/data/era_type.hpp"
#include "game/data/tool_type.hpp"

namespace terrarch::data {

struct ToolManaPriceVo {
    EToolType type = EToolType::Down;
    std::vector<std::int32_t> usingPrice;  // per brush size index; fewer than two entries: entry 0 for all
    TERRARCH_FIELDS(ToolManaPriceVo, type, usingPrice)
};

/// The mana price at a brush size index: usingPrice[brushSize], or usingPrice[0] when the array has fewer
/// than two entries. An empty array or a size past the array throws std::out_of_range.
std::int32_t ManaPriceForBrushSize(const std::vector<std::int32_t>& usingPrice, int brushSize);

struct ToolIconVo {
    EToolType toolType = EToolType::Down;
    SpriteId sprite;  // the icon in the tool panel and the unlock windows
    TERRARCH_FIELDS(ToolIconVo, toolType, sprite)
};

struct ToolShakingVo {
    EToolType toolType = EToolType::Down;
    float amplitude = 0;
    float duration = 0;  // seconds
    std::int32_t vibration = 0;
    TERRARCH_FIELDS(ToolShakingVo, toolType, amplitude, duration, vibration)
};

struct ParticleToolVo {
    EToolType toolType = EToolType::Down;
    float interruption = 0;      // least seconds between two applications while the finger stays down
    std::vector<float> chances;  // per brush size index: share of the brush's tiles acted on
    TERRARCH_FIELDS(ParticleToolVo, toolType, interruption, chances)
};

struct ExplosionToolSettingVo {
    EToolType toolType = EToolType::Down;
    std::int32_t radius = 0;  // tiles
    TERRARCH_FIELDS(ExplosionToolSettingVo, toolType, radius)
};

// clang-format off
#define TERRARCH_LOCK_TYPES(X) X(None, 0) X(Ads, 1) X(Technology, 3)
// clang-format on
TERRARCH_DEFINE_ENUM(ELockType, std::int32_t, TERRARCH_LOCK_TYPES)
#undef TERRARCH_LOCK_TYPES

/// One tool-lock row; a Technology row keeps its tool locked until a learned technology unlocks it.
struct UnlockToolSetting {
    EToolType toolType = EToolType::Down;
    ELockType lockType = ELockType::None;
    EEraType eraType = EEraType::Prehistoric;  // the era the unlock-by-technology window names
    std::int32_t unlockTimeS = 0;              // length of a timed unlock, seconds
    TERRARCH_FIELDS(UnlockToolSetting, toolType, lockType, eraType, unlockTimeS)
};

/// The tool-lock rows. A tool without a row is never locked.
class ILockedToolsDatabase {
  public:
    virtual ~ILockedToolsDatabase() = default;
    /// Every row, in table order.
    virtual const std::vector<UnlockToolSetting>& LockedTools() const = 0;
    /// The first row of the tool, or nullptr.
    virtual const UnlockToolSetting* Get(EToolType toolType) const = 0;
};

class IToolsManaPriceDatabase {
  public:
    virtual ~IToolsManaPriceDatabase() = default;
    virtual const std::vector<std::int32_t>& GetToolManaPrice(EToolType type) const = 0;
};

class IToolIconsDatabase {
  public:
    virtual ~IToolIconsDatabase() = default;
    virtual const SpriteId& Get(EToolType toolType) const = 0;
};

class IToolShakingDatabase {
  public:
    virtual ~IToolShakingDatabase() = default;
    virtual const ToolShakingVo& GetToolShaking(EToolType type) const = 0;
};

class IParticleToolSettingsDatabase {
  public:
    virtual ~IParticleToolSettingsDatabase() = default;
    virtual ParticleToolVo GetSettings(EToolType type) const = 0;
    virtual float GetInterruption(EToolType type) const = 0;
    /// chances[size] of the tool's row; a size past the array throws std::out_of_range.
    virtual float GetChance(EToolType type, std::int32_t size) const = 0;
};

class IExplosionToolSettingsDatabase {
  public:
    virtual ~IExplosionToolSettingsDatabase() = default;
    virtual const ExplosionToolSettingVo& GetSettingVo(EToolType toolType) const = 0;
};

namespace Impls {

class LockedToolsDatabase final : public ILockedToolsDatabase {
  public:
    struct Data {
        std::vector<UnlockToolSetting> lockedTools;
        TERRARCH_FIELDS(Data, lockedTools)
    };
    static constexpr std::string_view kTable = "locked_tools";
    explicit LockedToolsDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<UnlockToolSetting>& LockedTools() const override { return data_.lockedTools; }
    const UnlockToolSetting* Get(EToolType toolType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ToolsManaPriceDatabase final : public IToolsManaPriceDatabase {
  public:
    struct Data {
        std::vector<ToolManaPriceVo> toolManaPrices;
        TERRARCH_FIELDS(Data, toolManaPrices)
    };
    static constexpr std::string_view kTable = "tools_mana_price";
    explicit ToolsManaPriceDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<std::int32_t>& GetToolManaPrice(EToolType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ToolIconsDatabase final : public IToolIconsDatabase {
  public:
    struct Data {
        std::vector<ToolIconVo> tools;
        TERRARCH_FIELDS(Data, tools)
    };
    using ToolVo = ToolIconVo;
    static constexpr std::string_view kTable = "tool_icons";
    explicit ToolIconsDatabase(Data data) : data_(std::move(data)) {}
    const SpriteId& Get(EToolType toolType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ToolShakingDatabase final : public IToolShakingDatabase {
  public:
    struct Data {
        std::vector<ToolShakingVo> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "tool_shaking";
    explicit ToolShakingDatabase(Data data) : data_(std::move(data)) {}
    const ToolShakingVo& GetToolShaking(EToolType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ParticleToolSettingsDatabase final : public IParticleToolSettingsDatabase {
  public:
    struct Data {
        std::vector<ParticleToolVo> toolSettings;
        TERRARCH_FIELDS(Data, toolSettings)
    };
    static constexpr std::string_view kTable = "particle_tool_settings";
    explicit ParticleToolSettingsDatabase(Data data) : data_(std::move(data)) {}
    ParticleToolVo GetSettings(EToolType type) const override { return Find(type); }
    float GetInterruption(EToolType type) const override { return Find(type).interruption; }
    float GetChance(EToolType type, std::int32_t size) const override;
    const Data& GetData() const { return data_; }

  private:
    const ParticleToolVo& Find(EToolType type) const;
    Data data_;
};

class ExplosionToolSettingsDatabase final : public IExplosionToolSettingsDatabase {
  public:
    struct Data {
        std::vector<ExplosionToolSettingVo> settingVos;
        TERRARCH_FIELDS(Data, settingVos)
    };
    static constexpr std::string_view kTable = "explosion_tool_settings";
    explicit ExplosionToolSettingsDatabase(Data data) : data_(std::move(data)) {}
    const ExplosionToolSettingVo& GetSettingVo(EToolType toolType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
