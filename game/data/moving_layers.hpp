// The tile masks of each kind of movement.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/record_fields.hpp"
#include "game/data/move_type.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

/// A cell of tile type t with building layers B is passable when bit t of notAllowedForMove is set and
/// B & allowException != 0, or when the bit is clear and B & denyException == 0.
struct MovingLayersVo {
    EMoveType moveType = EMoveType::Land;
    std::int64_t notAllowedForMove = 0;  // bit t: tile type t cannot be entered
    std::int64_t allowException = 0;     // building layers that make a forbidden tile passable
    std::int64_t denyException = 0;      // building layers that block an allowed tile

    /// The complement of notAllowedForMove over all 64 bits.
    std::int64_t AllowForMove() const { return ~notAllowedForMove; }

    /// The masks may be written as numbers or, for notAllowedForMove, as an array of tile type names.
    static void ReadJson(const nlohmann::json& j, MovingLayersVo& out, JsonReadContext& ctx);
    static nlohmann::json WriteJson(const MovingLayersVo& v);
};

class IMovingLayersDatabase {
  public:
    virtual ~IMovingLayersDatabase() = default;
    /// The row at index `moveType` (one row per movement kind, in order).
    virtual const MovingLayersVo& Get(EMoveType moveType) const = 0;
};

namespace Impls {

class MovingLayersDatabase final : public IMovingLayersDatabase {
  public:
    struct Data {
        std::vector<MovingLayersVo> movingLayers;
        TERRARCH_FIELDS(Data, movingLayers)
    };
    static constexpr std::string_view kTable = "moving_layers";

    explicit MovingLayersDatabase(Data data) : data_(std::move(data)) {}
    const MovingLayersVo& Get(EMoveType moveType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
