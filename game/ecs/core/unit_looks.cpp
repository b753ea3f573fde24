// Finding the look that draws a sprite-pack entry.
#include "game/ecs/core/unit_looks.hpp"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/app/log.hpp"

namespace terrarch::ecs::core::Impls {

// Matches an idle sprite name to the look that draws it and remembers the answer. Get fetches the
// table entry, passes its idle sprite to LookOf and turns a missing entry or look into an
// exception. The pointers kept belong to the sprite catalogue, which must outlive this object and
// keep its looks in place.
const terrarch::core::UnitSpritePack* UnitLooks::LookOf(const std::string& idleSprite) const {
    if (const auto it = resolved_.find(idleSprite); it != resolved_.end()) return it->second;
    const terrarch::core::UnitSpritePack* look = nullptr;
    std::size_t longest = 0;
    constexpr std::string_view kUnitPrefix = "unit_";
    const std::string_view sprite = idleSprite;
    for (const auto& [name, pack] : sprites_.Looks()) {
        // "unit_<name>_..." read in place, with no text built per look
        const bool drawn = sprite.size() > kUnitPrefix.size() + name.size() && sprite.starts_with(kUnitPrefix) &&
                           sprite.substr(kUnitPrefix.size()).starts_with(name) &&
                           sprite[kUnitPrefix.size() + name.size()] == '_';
        // The longest name wins whatever the iteration order: for "unit_bear_cub_0_x", looks
        // "bear" and "bear_cub" both match, and 8 letters beat 4. The underscore check keeps
        // "bear" from matching "unit_bearded_0_x".
        if (name.size() > longest && drawn) {
            look = pack.get();
            longest = name.size();
        }
    }
    if (!look) {
        look = sprites_.FindLook(kFallbackLook);
        if (look)
            engine::app::Log::Warning("[UnitLooks] No look draws {}; it is shown as {}", idleSprite,
                                      kFallbackLook);
    }
    // Storing the fallback too means its warning is logged once per sprite name. A null result is
    // not stored, so the next call searches again.
    if (look) resolved_.emplace(idleSprite, look);
    return look;
}

const terrarch::core::UnitSpritePack& UnitLooks::Get(data::EObjectType unitType, std::int32_t level,
                                                     data::ESpritePackType packType) const {
    const data::UnitSpritePack* entry = packs_.Get(unitType, level, packType);
    if (!entry)
        throw std::out_of_range(fmt::format("[UnitLooks] No pack for unit {} level index {} ({})",
                                            terrarch::core::EnumToString(unitType), level,
                                            terrarch::core::EnumToString(packType)));
    const terrarch::core::UnitSpritePack* look = LookOf(entry->IdleSprite());
    if (!look)
        throw std::out_of_range(
            fmt::format("[UnitLooks] No look in the sprite set draws {}", entry->IdleSprite()));
    return *look;
}

}  // namespace terrarch::ecs::core::Impls
