// Frame lookups of sprite packs and the move pack of a look direction.
#include "game/core/sprite_packs.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::core {

namespace {

const Frame& EmptyFrame() {
    static const Frame empty{};
    return empty;
}

// The values of the look directions (Down, Up, Right, Left).
constexpr std::uint8_t kDown = 0;
constexpr std::uint8_t kUp = 1;
constexpr std::uint8_t kRight = 2;
constexpr std::uint8_t kLeft = 3;

}  // namespace

const Frame& SpritePack::GetFrame(std::int32_t index) const {
    if (index < 0 || index >= FrameCount()) return EmptyFrame();
    return frames[static_cast<std::size_t>(index)];
}

const EmptySpritePack& EmptySpritePack::Instance() {
    static const EmptySpritePack instance;
    return instance;
}

const SpriteRef& EmptySpritePack::DefaultSprite() const {
    static const SpriteRef none;
    return none;
}

const Frame& EmptySpritePack::GetFrame(std::int32_t /*index*/) const {
    return EmptyFrame();
}

const ISpritePack& UnitSpritePack::AttackPack() const {
    if (attackPack) return *attackPack;
    return EmptySpritePack::Instance();
}

const ISpritePack& UnitSpritePack::SpellPack() const {
    if (spellPack) return *spellPack;
    return EmptySpritePack::Instance();
}

const SpritePack* UnitSpritePack::GetMovePackByDirection(data::ELookDirection direction) const {
    switch (static_cast<std::uint8_t>(direction)) {
        case kDown:
            return downMovePack.get();
        case kUp:
            return upMovePack.get();
        case kRight:
        case kLeft:
            return rightMovePack.get();
        default:
            throw std::out_of_range(fmt::format("[UnitSpritePack] direction: {} is not a look direction",
                                                static_cast<int>(direction)));
    }
}

}  // namespace terrarch::core
