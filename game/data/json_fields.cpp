// Reading and writing records as JSON objects.
#include "game/data/json_fields.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/data/string_extensions.hpp"

namespace terrarch::data {

// Turns JSON text into a document and its values into range-checked C++ values, reporting the
// faults it finds as DataError with the path to the place. ParseJsonText sends the parser's events
// through TrackingSax, whose frames yield that path while the document is being built. Afterwards
// the detail readers convert single values and report through JsonReadContext, whose path grows
// with each Scope. FindField gathers the keys a record asks for, and CheckKnownKeys compares the
// object with that list, so it has to come after the lookups.
void JsonReadContext::Fail(std::string_view problem) const {
    throw DataError(fmt::format("[JsonReader] {}: {}", path_.empty() ? "(top)" : path_, problem));
}

// Remembers the path's length before extending it, which is enough to cut the addition off again.
// Key "rows", index 2 and key "type" in turn build rows[2].type; the dot is left out at the top.
JsonReadContext::Scope::Scope(JsonReadContext& ctx, std::string_view key)
    : ctx_(ctx), size_(ctx.path_.size()) {
    if (!ctx_.path_.empty()) ctx_.path_ += '.';
    ctx_.path_ += key;
}

JsonReadContext::Scope::Scope(JsonReadContext& ctx, std::size_t index) : ctx_(ctx), size_(ctx.path_.size()) {
    ctx_.path_ += fmt::format("[{}]", index);
}

namespace {

/// Builds the document through the library's own builder, keeping the path to the value being read so
/// that a fault names where it is, and refusing nesting deeper than kMaxJsonDepth: deeper values would
/// overflow the stack in the library's recursive copy and dump.
class TrackingSax {
  public:
    using json = nlohmann::json;
    // The true lets the builder throw on its own errors, which ParseJsonText catches. The text and
    // its label are kept as views and must outlive the parse.
    TrackingSax(json& root, std::string_view text, std::string_view what)
        : dom_(root, true), text_(text), what_(what) {}

    // The comma operator counts the value in its enclosing array first, then returns the builder's
    // answer; the other value events follow the same order.
    bool null() { return Element(), dom_.null(); }
    bool boolean(bool v) { return Element(), dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return Element(), dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Element(), dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) {
        return Element(), dom_.number_float(v, s);
    }
    bool string(json::string_t& v) { return Element(), dom_.string(v); }
    bool binary(json::binary_t& v) { return Element(), dom_.binary(v); }
    bool start_object(std::size_t n) { return Open(false), dom_.start_object(n); }
    bool key(json::string_t& k) {
        // Copied before the builder receives k by mutable reference, and clipped so that a huge
        // key is not held twice.
        frames_.back().key = ClipText(k);
        return dom_.key(k);
    }
    bool end_object() { return frames_.pop_back(), dom_.end_object(); }
    bool start_array(std::size_t n) { return Open(true), dom_.start_array(n); }
    bool end_array() { return frames_.pop_back(), dom_.end_array(); }
    [[noreturn]] bool parse_error(std::size_t position, const std::string&,
                                  const nlohmann::detail::exception& e) {
        const std::string_view read = text_.substr(0, std::min(position, text_.size()));
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n'));
        const std::size_t lineStart = read.rfind('\n');
        const std::size_t column =
            lineStart == std::string_view::npos ? read.size() : read.size() - lineStart - 1;
        Fail(fmt::format("malformed JSON at line {}, column {}: {}", line, column, ClipText(e.what())));
    }

  private:
    // One open object or array; the stack of them, outermost first, is the path to the current
    // value.
    struct Frame {
        bool array = false;
        std::size_t begun = 0;  // elements of an array begun so far
        std::string key;        // the last key of an object
    };

    void Element() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().begun;
    }
    // The new container counts as an element of its parent, so that happens before its own frame
    // is pushed and becomes the innermost.
    void Open(bool array) {
        Element();
        if (frames_.size() >= kMaxJsonDepth) Fail(fmt::format("nested deeper than {} levels", kMaxJsonDepth));
        frames_.push_back({array, 0, {}});
    }
    // Joins the label and the open frames: label "units", key "rows", an array with 3 elements
    // begun and key "type" give units.rows[2].type.
    [[noreturn]] void Fail(std::string_view problem) const {
        std::string path(what_);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool innermost = i + 1 == frames_.size();
            if (f.array) {
                // an open child is the element begun last; at the innermost level the next one failed
                if (f.begun > 0 || innermost) path += fmt::format("[{}]", innermost ? f.begun : f.begun - 1);
            } else if (!f.key.empty()) {
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        // a deeply nested path is as long as its depth: its start says where
        if (path.size() > 2 * kQuoteBytes) path = path.substr(0, 2 * kQuoteBytes) + "...";
        throw DataError(fmt::format("[JsonReader] {}: {}", path.empty() ? "(top)" : path, problem));
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::string_view text_;
    std::string_view what_;
    std::vector<Frame> frames_;
};

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, std::string_view what) {
    nlohmann::json root;
    TrackingSax sax(root, text, what);
    try {
        // The result needs no test, since a parse error throws from the handler. Text left over
        // after the first value is an error too.
        nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const nlohmann::json::exception& e) {
        // the builder's own refusals (sizes beyond its limits)
        throw DataError(fmt::format("[JsonReader] {}: malformed JSON: {}", what, ClipText(e.what())));
    }
    return root;
}

// The limit counts bytes, so a cut may fall inside a multi-byte character.
std::string ClipText(std::string_view text) {
    if (text.size() <= kQuoteBytes) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, kQuoteBytes), text.size());
}

std::string QuoteJson(const nlohmann::json& j) {
    // Replaces invalid UTF-8, such as a character split by the cut below; the default handler
    // would throw while the error message is being built.
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.size() <= kQuoteBytes) return j.dump(-1, ' ', false, kReplace);
        return fmt::format("{}... ({} bytes)",
                           nlohmann::json(s.substr(0, kQuoteBytes)).dump(-1, ' ', false, kReplace), s.size());
    }
    if (j.is_array()) return fmt::format("an array of {} values", j.size());
    if (j.is_object()) return fmt::format("an object of {} keys", j.size());
    return j.dump();  // a number, true, false or null
}

namespace detail {

// Besides real booleans only these four spellings pass; "TRUE", "1" and the number 1 are refused.
bool ReadBool(const nlohmann::json& j, JsonReadContext& ctx) {
    if (j.is_boolean()) return j.get<bool>();
    // the variables authoring routine quotes every value
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "true" || s == "True") return true;
        if (s == "false" || s == "False") return false;
    }
    ctx.Fail(fmt::format("expected true or false, found {}", QuoteJson(j)));
}

long long ReadInteger(const nlohmann::json& j, long long min, unsigned long long max, JsonReadContext& ctx) {
    long long value = 0;
    bool ok = false;
    // Tested first because is_number_integer is also true for unsigned numbers. A value above the
    // long long maximum, such as 9223372036854775808, clears ok rather than wrapping to a
    // negative.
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
        ctx.Fail(fmt::format("expected a whole number, found {}", QuoteJson(j)));
    }
    if (!ok) ctx.Fail(fmt::format("expected a whole number, found {}", QuoteJson(j)));
    // A negative value is compared with min only; cast to unsigned, -1 would become huge and
    // exceed any smaller max.
    if (value < min || (value >= 0 && static_cast<unsigned long long>(value) > max))
        ctx.Fail(fmt::format("{} is out of range {}..{}", value, min, max));
    return value;
}

double ReadFloat(const nlohmann::json& j, double limit, JsonReadContext& ctx) {
    double value = 0;
    if (j.is_number()) {
        value = j.get<double>();
    } else if (j.is_string()) {
        const std::string_view s = Trim(j.get_ref<const std::string&>());
        const char* begin = s.data();
        // std::from_chars does not accept a leading plus sign, so it is stepped over.
        if (!s.empty() && s.front() == '+') ++begin;
        const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
        // The whole trimmed text must be used up: "1.5x" parses as 1.5 but stops at the x and is
        // refused.
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
            ctx.Fail(fmt::format("expected a number, found {}", QuoteJson(j)));
    } else {
        ctx.Fail(fmt::format("expected a number, found {}", QuoteJson(j)));
    }
    // std::from_chars accepts "inf" and "nan". NaN would also slip through the limit test below,
    // where its comparison is false.
    if (!std::isfinite(value)) ctx.Fail(fmt::format("expected a finite number, found {}", QuoteJson(j)));
    if (std::fabs(value) > limit) ctx.Fail(fmt::format("{} is beyond the range of a float", QuoteJson(j)));
    return value;
}

// Null reads as an empty text; numbers and booleans are not converted.
std::string ReadString(const nlohmann::json& j, JsonReadContext& ctx) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return {};
    ctx.Fail(fmt::format("expected a text, found {}", QuoteJson(j)));
}

// Tries a JSON number, then a number in quotes, then a member name. Numbers are returned without
// checking that the enum has such a member.
long long ReadEnumNumber(const nlohmann::json& j, JsonReadContext& ctx, std::string_view typeName,
                         bool (*byName)(std::string_view, long long&)) {
    if (j.is_number_integer()) return j.get<long long>();
    if (j.is_string()) {
        const std::string_view s = Trim(j.get_ref<const std::string&>());
        if (const auto n = ParseDecimal(s)) return *n;
        long long value = 0;
        if (byName(s, value)) return value;
        ctx.Fail(fmt::format("'{}' is not a member of {}", ClipText(s), typeName));
    }
    ctx.Fail(fmt::format("expected a member of {}, found {}", typeName, QuoteJson(j)));
}

const nlohmann::json* FindField(const nlohmann::json& j, std::string_view key,
                                std::vector<std::string_view>& keys) {
    // Recorded even when the key is absent, so the list ends up holding each field asked for. It
    // stores views, so the key texts must outlive it.
    keys.push_back(key);
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// The index is not checked against the size; the caller must keep i below j.size().
const nlohmann::json& Element(const nlohmann::json& j, std::size_t i) {
    return j[i];
}

void FailExpected(std::string_view what, const nlohmann::json& j, JsonReadContext& ctx) {
    ctx.Fail(fmt::format("expected {}, found {}", what, j.type_name()));
}

void FailNotAMember(long long n, std::string_view typeName, JsonReadContext& ctx) {
    ctx.Fail(fmt::format("{} is not a value of {}", n, typeName));
}

// Refuses the first key that no FindField call asked for: with fields type and amount, a misspelt
// "amout" fails instead of silently leaving the default.
void CheckKnownKeys(const nlohmann::json& j, const std::vector<std::string_view>& keys,
                    JsonReadContext& ctx) {
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (std::string_view k : keys)
            known = known || k == key;
        if (!known) ctx.Fail(fmt::format("unknown key '{}'", ClipText(key)));
    }
}

}  // namespace detail
}  // namespace terrarch::data
