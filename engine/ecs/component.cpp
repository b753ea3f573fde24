// Component base text form and the component pools.
#include "engine/ecs/component.hpp"

#include <typeinfo>

#include "engine/app/type_name.hpp"

namespace terrarch::engine::ecs {

std::string IComponent::ToString() const {
    return app::TypeName(typeid(*this));
}

ComponentPools::ComponentPools(int totalComponents) : pools_(static_cast<std::size_t>(totalComponents)) {}

IComponent* ComponentPools::Adopt(std::unique_ptr<IComponent> component) {
    owned_.push_back(std::move(component));
    return owned_.back().get();
}

}  // namespace terrarch::engine::ecs
