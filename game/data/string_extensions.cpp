// Enumeration values from member names stored as text in data records.
#include "game/data/string_extensions.hpp"

#include <charconv>

namespace terrarch::data::detail {

// Measures, trims and parses the raw text for ToEnum in the header, and raises its error. ToEnum
// counts characters before trimming, then tries the trimmed text as a number and only then as a
// member name.
std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::optional<long long> ParseDecimal(std::string_view text) {
    // from_chars takes a leading minus but no plus, so one plus is removed here: "+5" gives 5,
    // while "+-5" is refused. Trailing text, as in "12x", fails the ptr test below.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

void ThrowNotAMember(std::string_view text, std::string_view typeName) {
    throw std::invalid_argument(
        fmt::format("[StringExtensions] Requested value '{}' was not found in {}", text, typeName));
}

}  // namespace terrarch::data::detail
