// A text asset: a piece of text that a table refers to and its reader parses on first use.
#pragma once

#include <string>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// The text of a text asset. In a table either a JSON string (the text itself) or any other JSON value,
/// which is kept as its compact text; either way the text is parsed by its reader, not by the loader.
struct TextAsset {
    std::string text;

    static void ReadJson(const nlohmann::json& j, TextAsset& out, JsonReadContext& ctx);
    static nlohmann::json WriteJson(const TextAsset& t);
};

}  // namespace terrarch::data
