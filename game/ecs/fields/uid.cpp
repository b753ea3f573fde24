// Text forms of entity identities.
#include "game/ecs/fields/uid.hpp"

#include <charconv>
#include <stdexcept>

namespace terrarch::ecs::core {
namespace {
constexpr std::string_view kPrefix = "Uid #";
}

std::string Uid::ToString() const {
    return fmt::format("{}{}", kPrefix, value_);
}

Uid Uid::Parse(std::string_view value) {
    // the prefix is skipped by its length, as the text form writes it
    if (value.size() <= kPrefix.size())
        throw std::invalid_argument(fmt::format("[Uid] Not an identity: \"{}\"", value));
    const std::string_view digits = value.substr(kPrefix.size());
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument(fmt::format("[Uid] Not an identity: \"{}\"", value));
    return Uid(number);
}

}  // namespace terrarch::ecs::core
