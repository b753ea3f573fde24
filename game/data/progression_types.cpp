// The JSON form of a technology's identity (a number), and the reading and text of a spin's symbols.
#include "game/data/progression_types.hpp"

#include <stdexcept>

#include "game/data/json_fields.hpp"

namespace terrarch::data {

void TechnologyId::ReadJson(const nlohmann::json& j, TechnologyId& out, JsonReadContext& ctx) {
    ReadJsonValue(j, out.value, ctx);
}

nlohmann::json TechnologyId::WriteJson(const TechnologyId& id) {
    return id.value;
}

std::int32_t SymbolsCombination::operator[](int index) const {
    switch (index) {
        case 0:
            return symbol1;
        case 1:
            return symbol2;
        case 2:
            return symbol3;
        default:
            throw std::out_of_range("[SpinResult] Index out of range");
    }
}

std::string SymbolsCombination::ToString() const {
    return fmt::format("{}: {}, {}: {}, {}: {}", "symbol1", symbol1, "symbol2", symbol2, "symbol3", symbol3);
}

}  // namespace terrarch::data
