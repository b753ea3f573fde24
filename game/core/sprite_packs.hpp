// Sprite packs: editor-set lists of sprites with a duration each, and the packs of one unit look.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"
#include "game/core/look_direction.hpp"

namespace terrarch::core {

using SpriteRef = std::shared_ptr<const engine::render::Sprite>;

/// One frame of a pack: the sprite shown (may be none) and how long it lasts in seconds.
struct Frame {
    SpriteRef sprite;
    float duration = 0.0f;
};

/// What the animations read of a pack.
class ISpritePack {
  public:
    virtual ~ISpritePack() = default;
    virtual const SpriteRef& DefaultSprite() const = 0;
    /// The frame at `index`; the empty frame (no sprite, 0 s) outside the pack.
    virtual const Frame& GetFrame(std::int32_t index) const = 0;
};

/// A default sprite and its frames in playing order.
class SpritePack final : public ISpritePack {
  public:
    SpritePack() = default;
    SpritePack(SpriteRef defaultSprite, std::vector<Frame> frames)
        : defaultSprite(std::move(defaultSprite)), frames(std::move(frames)) {}

    const SpriteRef& DefaultSprite() const override { return defaultSprite; }
    const Frame& GetFrame(std::int32_t index) const override;
    std::int32_t FrameCount() const { return static_cast<std::int32_t>(frames.size()); }

    SpriteRef defaultSprite;
    std::vector<Frame> frames;
};

/// The pack without sprites: every frame is the empty frame.
class EmptySpritePack final : public ISpritePack {
  public:
    static const EmptySpritePack& Instance();

    const SpriteRef& DefaultSprite() const override;
    const Frame& GetFrame(std::int32_t index) const override;
};

/// The look of one unit: an idle sprite and the packs of moving, attacking and casting. Packs that are
/// not set are null.
class UnitSpritePack {
  public:
    const SpriteRef& IdleSprite() const { return idleSprite; }
    /// The attack pack, or the empty pack when none is set.
    const ISpritePack& AttackPack() const;
    /// The spell pack, or the empty pack when none is set.
    const ISpritePack& SpellPack() const;
    /// Down, Up, and Right for both Right and Left; null when that pack is not set. Any other value throws
    /// std::out_of_range naming "direction".
    const SpritePack* GetMovePackByDirection(ELookDirection direction) const;

    SpriteRef idleSprite;
    std::shared_ptr<const SpritePack> upMovePack;
    std::shared_ptr<const SpritePack> rightMovePack;
    std::shared_ptr<const SpritePack> downMovePack;
    std::shared_ptr<const SpritePack> attackPack;
    std::shared_ptr<const SpritePack> spellPack;
};

}  // namespace terrarch::core
