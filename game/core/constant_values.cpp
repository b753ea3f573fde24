// The persistent direction array and the shader property ids, made once.
#include "game/core/constant_values.hpp"

#include "engine/render/material.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/persistant_native_allocator.hpp"

namespace terrarch::core {

// Fills the shared step table on the first call and hands out the same span afterwards; the shader
// ids are instead looked up once, while statics are initialised.
std::span<const Int2> ConstantValues::DistributionDirections() {
    static const std::span<const Int2> directions = [] {
        constexpr Int2 steps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        // steps ends with the lambda, so the span has to view the allocator's array.
        return std::span<const Int2>(
            PersistantNativeAllocator::ArrayAlloc<Int2>(std::span<const Int2>(steps)));
    }();
    return directions;
}

const int ShaderPropertyNames::MainTex = engine::render::Material::PropertyToId("_MainTex");
const int ShaderPropertyNames::Color = engine::render::Material::PropertyToId("_Color");

}  // namespace terrarch::core
