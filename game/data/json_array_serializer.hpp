// Arrays of records as bare JSON arrays, the form the spreadsheet importers read and write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/json_fields.hpp"

namespace terrarch::data {

/// The wrapper a JSON object needs to carry an array: {"_array": [...]}.
template <typename T>
struct ArrayObject {
    std::vector<T> _array;
    ArrayObject() = default;
    explicit ArrayObject(std::vector<T> items) : _array(std::move(items)) {}
    const std::vector<T>& GetArray() const { return _array; }
    TERRARCH_FIELDS(ArrayObject, _array)
};

/// A list of rows as the spreadsheet service sends them: {"List": [...]}.
template <typename T>
struct JsonItems {
    std::vector<T> List;
    TERRARCH_FIELDS(JsonItems, List)
};

class JsonArraySerializer {
  public:
    /// The bare JSON array of `array`: the wrapper object written out, then its opening (up to the
    /// array) and its closing brace cut away, so pretty text keeps the wrapper's indentation.
    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        const nlohmann::json wrapper = WriteJsonValue(ArrayObject<T>(array));
        return CutWrapper(prettyPrint ? wrapper.dump(4) : wrapper.dump(), prettyPrint);
    }

    /// The records of a bare JSON array; keys without a field are ignored, malformed text throws DataError.
    template <typename T>
    static std::vector<T> FromJson(std::string_view json) {
        const std::string wrapped = "{\"_array\":" + std::string(json) + "}";
        ArrayObject<T> object;
        JsonReadContext ctx(JsonReadMode::Variables);
        ReadJsonRecord(ParseJsonText(wrapped, "JsonArraySerializer"), object, ctx);
        return std::move(object._array);
    }

  private:
    static std::string CutWrapper(const std::string& text, bool prettyPrint);
};

}  // namespace terrarch::data
