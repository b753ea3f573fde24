// Signal declaration options: the optional id and what firing with no subscriber does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

namespace terrarch::engine::di {

/// What firing a declared signal that nobody hears does.
enum class SignalMissingHandler {
    Warn,      ///< logs a warning (the default)
    Optional,  ///< silent
    Require,   ///< throws ContainerException
};

/// The id under which a signal is declared, fired and heard, made from an enumeration or an integer.
/// Ids of different enumerations never match, even with equal numbers.
class SignalId {
  public:
    template <typename E>
    requires(std::is_enum_v<E> || std::is_integral_v<E>) SignalId(E value)
        : kind_(typeid(E)), value_(static_cast<std::int64_t>(value)) {}  // NOLINT: implicit on purpose

    friend bool operator==(const SignalId&, const SignalId&) = default;
    /// "EWindowLayer 1".
    std::string ToString() const;

  private:
    std::type_index kind_;
    std::int64_t value_;
};

struct SignalOptions {
    std::optional<SignalId> id = std::nullopt;
    SignalMissingHandler missingHandler = SignalMissingHandler::Warn;
};

}  // namespace terrarch::engine::di
