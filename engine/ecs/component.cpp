// Component base text form and the component pools.
#include "engine/ecs/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace terrarch::engine::ecs {

std::string IComponent::ToString() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

ComponentPools::ComponentPools(int totalComponents) : pools_(static_cast<std::size_t>(totalComponents)) {}

IComponent* ComponentPools::Adopt(std::unique_ptr<IComponent> component) {
    owned_.push_back(std::move(component));
    return owned_.back().get();
}

}  // namespace terrarch::engine::ecs
