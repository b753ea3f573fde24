// The JSON form of a technology's identity: a number.
#include "game/data/progression_types.hpp"

#include "game/data/json_fields.hpp"

namespace terrarch::data {

void TechnologyId::ReadJson(const nlohmann::json& j, TechnologyId& out, JsonReadContext& ctx) {
    ReadJsonValue(j, out.value, ctx);
}

nlohmann::json TechnologyId::WriteJson(const TechnologyId& id) {
    return id.value;
}

}  // namespace terrarch::data
