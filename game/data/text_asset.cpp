// The JSON form of a text asset.
#include "game/data/text_asset.hpp"

#include "game/data/json_fields.hpp"

namespace terrarch::data {

void TextAsset::ReadJson(const nlohmann::json& j, TextAsset& out, JsonReadContext& ctx) {
    (void)ctx;
    out.text = j.is_string() ? j.get<std::string>() : j.dump();
}

nlohmann::json TextAsset::WriteJson(const TextAsset& t) {
    return t.text;
}

}  // namespace terrarch::data
