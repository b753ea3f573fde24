// The tile masks of each kind of movement.
#include "game/data/moving_layers.hpp"

#include "game/data/table_file.hpp"

namespace terrarch::data {

namespace {

// Reads and writes the movement masks and looks up a row by movement kind. ReadJson fills this
// plain record first, keeping notAllowedForMove as raw JSON, then decodes that field by its shape.
// WriteJson emits the mask as a number even if it was read as a list.
struct MovingLayersFields {
    EMoveType moveType = EMoveType::Land;
    // Zero rather than null, so an absent key takes the number branch and gives an empty mask.
    nlohmann::json notAllowedForMove = 0;
    std::int64_t allowException = 0;
    std::int64_t denyException = 0;
    TERRARCH_FIELDS(MovingLayersFields, moveType, notAllowedForMove, allowException, denyException)
};

}  // namespace

void MovingLayersVo::ReadJson(const nlohmann::json& j, MovingLayersVo& out, JsonReadContext& ctx) {
    MovingLayersFields f;
    ReadJsonRecord(j, f, ctx);
    out.moveType = f.moveType;
    out.allowException = f.allowException;
    out.denyException = f.denyException;
    JsonReadContext::Scope scope(ctx, "notAllowedForMove");
    if (f.notAllowedForMove.is_array()) {
        std::vector<ETileType> tiles;
        ReadJsonValue(f.notAllowedForMove, tiles, ctx);
        std::uint64_t mask = 0;
        // Types numbered 1 and 3 give 2 | 8 = 10; a repeated type changes nothing and an empty
        // list gives 0.
        for (ETileType t : tiles)
            mask |= static_cast<std::uint64_t>(TileBit64(t));
        out.notAllowedForMove = static_cast<std::int64_t>(mask);
    } else {
        ReadJsonValue(f.notAllowedForMove, out.notAllowedForMove, ctx);
    }
}

nlohmann::json MovingLayersVo::WriteJson(const MovingLayersVo& v) {
    return {{"moveType", ToUnderlying(v.moveType)},
            {"notAllowedForMove", v.notAllowedForMove},
            {"allowException", v.allowException},
            {"denyException", v.denyException}};
}

namespace Impls {

const MovingLayersVo& MovingLayersDatabase::Get(EMoveType moveType) const {
    return CheckedAt(data_.movingLayers, ToUnderlying(moveType), "MovingLayersDatabase");
}

}  // namespace Impls
}  // namespace terrarch::data
