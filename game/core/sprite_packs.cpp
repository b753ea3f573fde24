// Frame lookups of sprite packs and the move pack of a look direction.
#include "game/core/sprite_packs.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::core {

namespace {

// One static frame lets the lookups return a reference that stays valid after the call.
const Frame& EmptyFrame() {
    static const Frame empty{};
    return empty;
}

}  // namespace

// Both bounds are tested before the cast, since a negative index would become a huge unsigned one.
// FourFrameAnimation relies on the empty frame for packs shorter than four.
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

// Callers get a usable pack without a null test. A set pack is returned by reference and must stay
// owned elsewhere while in use.
const ISpritePack& UnitSpritePack::AttackPack() const {
    if (attackPack) return *attackPack;
    return EmptySpritePack::Instance();
}

const ISpritePack& UnitSpritePack::SpellPack() const {
    if (spellPack) return *spellPack;
    return EmptySpritePack::Instance();
}

const SpritePack* UnitSpritePack::GetMovePackByDirection(ELookDirection direction) const {
    switch (direction) {
        case ELookDirection::Down:
            return downMovePack.get();
        case ELookDirection::Up:
            return upMovePack.get();
        case ELookDirection::Right:
        // Left shares the right pack; nothing here mirrors the sprites.
        case ELookDirection::Left:
            return rightMovePack.get();
        default:
            // Reached by integers cast to the enum without a matching direction.
            throw std::out_of_range(fmt::format("[UnitSpritePack] direction: {} is not a look direction",
                                                static_cast<int>(direction)));
    }
}

}  // namespace terrarch::core
