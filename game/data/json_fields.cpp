// Reading and writing records as JSON objects.
#include "game/data/json_fields.hpp"

#include <charconv>
#include <cmath>

#include "game/data/string_extensions.hpp"

namespace terrarch::data {

void JsonReadContext::Fail(std::string_view problem) const {
    throw DataError(fmt::format("[JsonReader] {}: {}", path_.empty() ? "(top)" : path_, problem));
}

JsonReadContext::Scope::Scope(JsonReadContext& ctx, std::string_view key)
    : ctx_(ctx), size_(ctx.path_.size()) {
    if (!ctx_.path_.empty()) ctx_.path_ += '.';
    ctx_.path_ += key;
}

JsonReadContext::Scope::Scope(JsonReadContext& ctx, std::size_t index) : ctx_(ctx), size_(ctx.path_.size()) {
    ctx_.path_ += fmt::format("[{}]", index);
}

nlohmann::json ParseJsonText(std::string_view text, std::string_view what) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(fmt::format("[JsonReader] {}: malformed JSON: {}", what, e.what()));
    }
}

namespace detail {

bool ReadBool(const nlohmann::json& j, JsonReadContext& ctx) {
    if (j.is_boolean()) return j.get<bool>();
    // the variables authoring routine quotes every value
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "true" || s == "True") return true;
        if (s == "false" || s == "False") return false;
    }
    ctx.Fail(fmt::format("expected true or false, found {}", j.dump()));
}

long long ReadInteger(const nlohmann::json& j, long long min, unsigned long long max, JsonReadContext& ctx) {
    long long value = 0;
    bool ok = false;
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        ok = u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        value = static_cast<long long>(u);
    } else if (j.is_number_integer()) {
        value = j.get<long long>();
        ok = true;
    } else if (j.is_string()) {
        const auto parsed = ParseDecimal(Trim(j.get_ref<const std::string&>()));
        ok = parsed.has_value();
        if (parsed) value = *parsed;
    } else {
        ctx.Fail(fmt::format("expected a whole number, found {}", j.dump()));
    }
    if (!ok) ctx.Fail(fmt::format("expected a whole number, found {}", j.dump()));
    if (value < min || (value >= 0 && static_cast<unsigned long long>(value) > max))
        ctx.Fail(fmt::format("{} is out of range {}..{}", value, min, max));
    return value;
}

double ReadFloat(const nlohmann::json& j, JsonReadContext& ctx) {
    double value = 0;
    if (j.is_number()) {
        value = j.get<double>();
    } else if (j.is_string()) {
        const std::string_view s = Trim(j.get_ref<const std::string&>());
        const char* begin = s.data();
        if (!s.empty() && s.front() == '+') ++begin;
        const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
            ctx.Fail(fmt::format("expected a number, found {}", j.dump()));
    } else {
        ctx.Fail(fmt::format("expected a number, found {}", j.dump()));
    }
    if (!std::isfinite(value)) ctx.Fail(fmt::format("expected a finite number, found {}", j.dump()));
    return value;
}

std::string ReadString(const nlohmann::json& j, JsonReadContext& ctx) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return {};
    ctx.Fail(fmt::format("expected a text, found {}", j.dump()));
}

long long ReadEnumNumber(const nlohmann::json& j, JsonReadContext& ctx, std::string_view typeName,
                         bool (*byName)(std::string_view, long long&)) {
    if (j.is_number_integer()) return j.get<long long>();
    if (j.is_string()) {
        const std::string_view s = Trim(j.get_ref<const std::string&>());
        if (const auto n = ParseDecimal(s)) return *n;
        long long value = 0;
        if (byName(s, value)) return value;
        ctx.Fail(fmt::format("'{}' is not a member of {}", s, typeName));
    }
    ctx.Fail(fmt::format("expected a member of {}, found {}", typeName, j.dump()));
}

void CheckKnownKeys(const nlohmann::json& j, const std::vector<std::string_view>& keys,
                    JsonReadContext& ctx) {
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (std::string_view k : keys)
            known = known || k == key;
        if (!known) ctx.Fail(fmt::format("unknown key '{}'", key));
    }
}

}  // namespace detail
}  // namespace terrarch::data
