// Component base text form and the component pools.
#include "engine/ecs/component.hpp"

#include <algorithm>

#include "engine/app/type_name.hpp"

namespace terrarch::engine::ecs {

namespace {
constexpr std::size_t kFirstBlockObjects = 16;
constexpr std::size_t kLargestBlockBytes = std::size_t{64} * 1024;
constexpr std::size_t kFirstPoolRoom = 16;
}  // namespace

std::string IComponent::ToString() const {
    return app::TypeName(typeid(*this));
}

ComponentPools::ComponentPools(int totalComponents)
    : pools_(static_cast<std::size_t>(totalComponents)), blocks_(static_cast<std::size_t>(totalComponents)) {
    // the first destructions of a running world fill their pools a few at a time: room for the first ones
    // up front (128 bytes a component kind), not a new array at each doubling from one
    for (auto& pool : pools_)
        pool.reserve(kFirstPoolRoom);
}

ComponentPools::~ComponentPools() {
    for (Blocks& b : blocks_)
        b.Release();
}

IComponent* ComponentPools::Adopt(std::unique_ptr<IComponent> component) {
    owned_.push_back(std::move(component));
    return owned_.back().get();
}

void ComponentPools::Blocks::Start(const std::type_info& t, std::size_t size, std::size_t alignment,
                                   void (*d)(void*)) {
    type = &t;
    align = alignment;
    stride = (size + alignment - 1) / alignment * alignment;
    destroy = d;
}

void ComponentPools::Blocks::Grow() {
    const std::size_t last = blocks.empty() ? 0 : (blocks.back().count);
    const std::size_t largest = std::max<std::size_t>(1, kLargestBlockBytes / stride);
    const std::size_t objects = std::min(largest, std::max(kFirstBlockObjects, last * 2));
    blocks.reserve(blocks.size() + 1);  // the push below cannot fail once the memory is taken
    auto* memory = static_cast<std::byte*>(::operator new(objects * stride, std::align_val_t{align}));
    blocks.push_back({memory, 0});
    next = memory;
    free = objects;
}

void ComponentPools::Blocks::Release() {
    for (Block& block : blocks) {
        for (std::size_t i = 0; i < block.count; ++i)
            destroy(block.memory + i * stride);
        ::operator delete(block.memory, std::align_val_t{align});
    }
    blocks.clear();
}

}  // namespace terrarch::engine::ecs
