// The settlement material service.
#include "game/world/settlements/grid/settlement_material_service.hpp"

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::core::Uid;

// Gives each settlement a colour by number and resolves that number to a shared material. The
// constructor makes the two untinted fallbacks; Initialize then copies and tints them once per
// palette colour, so equal positions in the normal and fire lists mean the same colour.
// PickOutMaterialIndex hands out numbers, and the getters narrow an entity to its settlement, the
// settlement to its index and the index to a list slot. Until Initialize has run, or with an empty
// palette, the lookups by index return the fallbacks.
SettlementMaterialService::SettlementMaterialService(ecs::core::ISettlementUtils& settlementContext,
                                                     ecs::core::IRandomProvider& randomProvider,
                                                     const data::ISettlementColorsDatabase& colors)
    : _settlementContext(settlementContext),
      _randomProvider(randomProvider),
      _colorsDatabase(colors),
      _defaultMaterial(std::make_shared<engine::render::Material>(colors.GetMaterial())),
      _fireMaterial(std::make_shared<engine::render::Material>(colors.GetFireMaterial())) {}

void SettlementMaterialService::Initialize() {
    const std::vector<data::ColorF>& colors = _colorsDatabase.GetColors();
    const int colorId = engine::render::Material::PropertyToId("_Color");
    // Clearing first makes a repeated call rebuild the lists instead of appending a second set.
    _possibleIndexes.clear();
    _materials.clear();
    _fireMaterials.clear();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        _possibleIndexes.push_back(static_cast<std::int32_t>(i));
        const data::Color32 tint = data::ToColor32(colors[i]);
        // Each colour needs its own copy, since tinting the shared default would recolour
        // everything that uses it.
        auto material = std::make_shared<engine::render::Material>(*_defaultMaterial);
        material->SetColor(colorId, tint);
        _materials.push_back(std::move(material));
        auto fire = std::make_shared<engine::render::Material>(*_fireMaterial);
        fire->SetColor(colorId, tint);
        _fireMaterials.push_back(std::move(fire));
    }
}

std::int32_t SettlementMaterialService::PickOutMaterialIndex() {
    const auto n = static_cast<std::int32_t>(_materials.size());
    if (n == 0) return 0;  // no palette: every settlement shares the default look
    if (_possibleIndexes.empty()) {
        // A new cycle starts only when every colour has been handed out, so colours repeat as late
        // as possible.
        ++_currentLoop;
        for (std::int32_t i = 0; i < n; ++i)
            _possibleIndexes.push_back(i);
    }
    const std::int32_t k = _randomProvider.Range(static_cast<std::int32_t>(_possibleIndexes.size()));
    const std::int32_t entry = _possibleIndexes[static_cast<std::size_t>(k)];
    _possibleIndexes.erase(_possibleIndexes.begin() + k);
    // The cycle offset keeps numbers distinct while the colour stays recoverable: with 3 colours,
    // entry 2 in cycle 1 gives 5, and 5 mod 3 is 2 again.
    return entry + _currentLoop * n;
}

std::size_t SettlementMaterialService::Slot(std::int32_t index) const {
    const auto n = static_cast<std::int32_t>(_materials.size());
    // The palette must not be empty here, or this divides by zero; both callers check first.
    const std::int32_t slot = index % n;
    // The remainder keeps the sign of the index: with 3 colours, -1 leaves -1, which becomes slot
    // 2.
    return static_cast<std::size_t>(slot < 0 ? slot + n : slot);
}

MaterialRef SettlementMaterialService::GetMaterial(std::int32_t index) {
    return _materials.empty() ? _defaultMaterial : _materials[Slot(index)];
}

MaterialRef SettlementMaterialService::GetFireMaterial(std::int32_t index) {
    // Slot uses the size of the normal list, which fits here because Initialize fills both lists
    // in step.
    return _fireMaterials.empty() ? _fireMaterial : _fireMaterials[Slot(index)];
}

bool SettlementMaterialService::TryGetIndex(Uid settlementUid, std::int32_t& index) {
    const ecs::generated::SettlementEntity* settlement = _settlementContext.GetEntityWithUid(settlementUid);
    // A settlement that exists but has no index yet is treated like a missing one. The caller's
    // index is then left untouched.
    if (!settlement || !settlement->HasMaterialIndex()) {
        engine::app::Log::Error("[SettlementMaterialService] No settlement " + settlementUid.ToString() +
                                ": the default material is used");
        return false;
    }
    index = settlement->MaterialIndex().Value;
    return true;
}

MaterialRef SettlementMaterialService::GetMaterial(Uid settlementUid) {
    std::int32_t index = 0;
    return TryGetIndex(settlementUid, index) ? GetMaterial(index) : _defaultMaterial;
}

MaterialRef SettlementMaterialService::GetFireMaterial(Uid settlementUid) {
    std::int32_t index = 0;
    return TryGetIndex(settlementUid, index) ? GetFireMaterial(index) : _fireMaterial;
}

MaterialRef SettlementMaterialService::GetMaterial(ecs::generated::GameEntity& entity) {
    // Belonging to no settlement is a normal case and logs nothing, unlike a uid that cannot be
    // resolved.
    return entity.HasInSettlement() ? GetMaterial(entity.InSettlement().Uid) : _defaultMaterial;
}

MaterialRef SettlementMaterialService::GetFireMaterial(ecs::generated::GameEntity& entity) {
    return entity.HasInSettlement() ? GetFireMaterial(entity.InSettlement().Uid) : _fireMaterial;
}

}  // namespace terrarch::world::settlements::Impls
