// Type names through the compiler's demangler.
#include "engine/app/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace terrarch::engine::app {

std::string TypeName(std::type_index type) {
    int status = 0;
    // Given no buffer, the demangler allocates the text with malloc, hence std::free as the
    // deleter. On failure the mangled name is returned, so the caller still has something to
    // print.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(std::type_index type) {
    const std::string full = TypeName(type);
    // the last "::" outside template arguments starts the short name
    int depth = 0;
    // Stays 0 for a name without "::", which is then returned whole. For "a::B<c::D>" the first
    // "::" sets it to 3, the one inside the brackets is skipped at depth 1, and the result is
    // "B<c::D>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace terrarch::engine::app
