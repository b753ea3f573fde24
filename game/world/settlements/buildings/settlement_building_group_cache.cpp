// The settlements' buildings by building group.
#include "game/world/settlements/buildings/settlement_building_group_cache.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/core/enum_traits.hpp"

namespace terrarch::world::settlements::Impls {

using data::EBuildingGroup;
using data::EObjectType;
using ecs::core::Uid;
using ecs::generated::GameEntity;

namespace {
// Hands the value back unchanged so that a call can wrap an argument. The throw comes before the
// cache is read or changed.
EBuildingGroup CheckedGroup(EBuildingGroup buildingGroup) {
    if (!core::IsDeclared(buildingGroup))
        throw std::out_of_range("buildingGroup: " + core::EnumToString(buildingGroup) +
                                " is outside Static..ResourceProduce");
    return buildingGroup;
}
}  // namespace

// Each registration took one hold and one subscription in Register, so each gives back one of
// both: a building filed under two settlements is released twice. The subscriptions capture this
// cache and must end before it does, or a later destruction would call into a dead object.
SettlementBuildingGroupCache::~SettlementBuildingGroupCache() {
    for (auto& [building, registrations] : _registrations) {
        for (Registration& registration : registrations) {
            registration.onDestroyed.Dispose();
            building->Release();
        }
    }
}

// The building must already have its ObjectType, since the group is looked up from it. A type
// whose group is not declared throws here, before anything is filed, watched or held.
void SettlementBuildingGroupCache::Register(Uid settlementUid, GameEntity& buildingEntity) {
    const EBuildingGroup group = CheckedGroup(_buildingGroupDatabase.Get(buildingEntity.ObjectType().Value));
    // a second hold and subscription would make its destruction take it out twice
    if (_cacheBySettlementUid.Contains(settlementUid, buildingEntity, group)) return;
    _cacheBySettlementUid.Add(settlementUid, buildingEntity, group);
    GameEntity* building = &buildingEntity;
    // The callback keeps the group found now, so the removal uses the same key as the filing and
    // reads no component of an entity that is being destroyed.
    engine::app::Connection onDestroyed = buildingEntity.OnDestroyed().Add(
        [this, settlementUid, building, group](engine::ecs::Entity&) { RemoveInternal(settlementUid, *building, group); });
    _registrations[building].push_back(Registration{settlementUid, group, std::move(onDestroyed)});
    buildingEntity.Retain();
}

// Undoes one Register call: the filing, the registration and the hold. A building registered with
// two settlements gets here once for each, and each run drops only its own settlement's entry.
void SettlementBuildingGroupCache::RemoveInternal(Uid settlementUid, GameEntity& building, EBuildingGroup group) {
    CheckedGroup(group);
    _cacheBySettlementUid.Remove(settlementUid, building, group);
    const auto it = _registrations.find(&building);
    if (it != _registrations.end()) {
        // the entity ends its subscriptions itself once this callback has run
        std::erase_if(it->second, [settlementUid](const Registration& r) { return r.settlementUid == settlementUid; });
        // The destructor releases once per registration left, so one that stayed here would
        // release the building a second time.
        if (it->second.empty()) _registrations.erase(it);
    }
    // Comes last because this may be the final hold; the building is not touched after it.
    building.Release();
}

GameEntities SettlementBuildingGroupCache::GetBuildingsGroup(Uid settlementUid, EBuildingGroup buildingGroup) {
    return _cacheBySettlementUid.GetGroupByUid(settlementUid, CheckedGroup(buildingGroup));
}

// The type only selects the group: the result holds the whole group, with buildings of other types
// that share it.
GameEntities SettlementBuildingGroupCache::GetBuildingsGroupByType(Uid settlementUid, EObjectType buildingType) {
    return GetBuildingsGroup(settlementUid, _buildingGroupDatabase.Get(buildingType));
}

GameEntities SettlementBuildingGroupCache::GetBuildings(Uid settlementUid) {
    return _cacheBySettlementUid.GetAllByUid(settlementUid);
}

// Real warehouses win, and the main hut stands in only when there are none. Two warehouses and a
// hut give the two warehouses, a hut alone gives the hut, and neither gives an empty list.
GameEntities SettlementBuildingGroupCache::GetWarehouse(Uid settlementUid) {
    const GameEntities buildings = GetBuildings(settlementUid);
    const auto isType = [](const GameEntity* building, EObjectType type) {
        return building->HasObjectType() && building->ObjectType().Value == type;
    };
    GameEntities warehouses;
    for (GameEntity* building : buildings) {
        if (isType(building, EObjectType::HumanWarehouse)) warehouses.push_back(building);
    }
    if (!warehouses.empty()) return warehouses;
    const auto mainHut = std::find_if(buildings.begin(), buildings.end(), [&isType](const GameEntity* building) {
        return isType(building, EObjectType::HumanMainHut);
    });
    if (mainHut != buildings.end()) warehouses.push_back(*mainHut);
    return warehouses;
}

}  // namespace terrarch::world::settlements::Impls
