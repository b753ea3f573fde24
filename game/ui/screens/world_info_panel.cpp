// The world information panel.
#include "game/ui/screens/world_info_panel.hpp"

#include <string>

#include "engine/ui/text.hpp"
#include "game/ecs/generated/world_context.hpp"
#include "game/ecs/generated/world_entity.hpp"

namespace terrarch::ui::screens {

// Keeps the world statistics on screen up to date by listening to the World context instead of
// polling it. Start registers for the information entity and, if one exists already, hands it
// straight to OnAnyInfoAdded. That method repeats the pattern for the six values: register, then
// show what is already there. Listener calls and direct calls thus end in the same small handlers,
// which overwrite one text apiece.
void WorldInfoPanelHandler::Start() {
    ecs::generated::WorldEntity& listener = _world.CreateEntity();
    listener.AddAnyInfoAddedListener(static_cast<ecs::generated::IAnyInfoAddedListener*>(this));
    if (ecs::generated::WorldEntity* info = _world.InfoEntity()) OnAnyInfoAdded(*info);
}

// Reached both from Start and as a listener callback. A statistic the entity lacks leaves its text
// as it was until the matching listener is called.
void WorldInfoPanelHandler::OnAnyInfoAdded(ecs::generated::WorldEntity& entity) {
    // The cast picks one of the several listener bases of this object. The direct call below
    // covers an age that was set before the registration; the other five pairs work the same way.
    entity.AddWorldAgeAddedListener(static_cast<ecs::generated::IWorldAgeAddedListener*>(this));
    if (entity.HasAge()) OnAgeAdded(entity, entity.Age().Value);
    entity.AddWorldPopulationAddedListener(static_cast<ecs::generated::IWorldPopulationAddedListener*>(this));
    if (entity.HasPopulation()) OnPopulationAdded(entity, entity.Population().Value);
    entity.AddAnimalsAddedListener(static_cast<ecs::generated::IAnimalsAddedListener*>(this));
    if (entity.HasAnimals()) OnAnimalsAdded(entity, entity.Animals().Value);
    entity.AddWorldInfectedAddedListener(static_cast<ecs::generated::IWorldInfectedAddedListener*>(this));
    if (entity.HasInfected()) OnInfectedAdded(entity, entity.Infected().Value);
    entity.AddWorldDeathsAddedListener(static_cast<ecs::generated::IWorldDeathsAddedListener*>(this));
    if (entity.HasDeaths()) OnDeathsAdded(entity, entity.Deaths().Value);
    entity.AddWorldBuildingsAddedListener(static_cast<ecs::generated::IWorldBuildingsAddedListener*>(this));
    if (entity.HasBuildings()) OnBuildingsAdded(entity, entity.Buildings().Value);
}

// The value comes as an argument and the entity is ignored, so a direct call and a notification
// give the same text.
void WorldInfoPanelHandler::OnAgeAdded(ecs::generated::WorldEntity&, ecs::core::AgeDate value) {
    View().WorldAgeText().SetText(value.ToYearMonthString());
}

// Plain decimal digits without grouping: 12500 is shown as "12500" and zero as "0". The other
// counts below are formatted alike.
void WorldInfoPanelHandler::OnPopulationAdded(ecs::generated::WorldEntity&, std::int32_t value) {
    View().WorldPopulationText().SetText(std::to_string(value));
}

void WorldInfoPanelHandler::OnAnimalsAdded(ecs::generated::WorldEntity&, std::int32_t value) {
    View().AnimalsCountText().SetText(std::to_string(value));
}

void WorldInfoPanelHandler::OnInfectedAdded(ecs::generated::WorldEntity&, std::int32_t value) {
    View().InfectedCountText().SetText(std::to_string(value));
}

void WorldInfoPanelHandler::OnDeathsAdded(ecs::generated::WorldEntity&, std::int32_t value) {
    View().TotalDeathsText().SetText(std::to_string(value));
}

void WorldInfoPanelHandler::OnBuildingsAdded(ecs::generated::WorldEntity&, std::int32_t value) {
    View().BuildingsCountText().SetText(std::to_string(value));
}

// Lists the title and the six captions. The six value texts are left out because the handlers
// above write them.
std::vector<platform::LocalizableField> WorldInfoPanelView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "world_info.title"),
            platform::Localized("worldAgeLabel", worldAgeLabel, "world_info.age"),
            platform::Localized("worldPopulationLabel", worldPopulationLabel, "world_info.population"),
            platform::Localized("animalsCountLabel", animalsCountLabel, "world_info.animals"),
            platform::Localized("totalDeathsLabel", totalDeathsLabel, "world_info.deaths"),
            platform::Localized("infectedCountLabel", infectedCountLabel, "world_info.infected"),
            platform::Localized("buildingsCountLabel", buildingsCountLabel, "world_info.buildings")};
}

}  // namespace terrarch::ui::screens
