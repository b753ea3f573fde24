// The analytics catalogue.
#include "game/platform/analytics_events.hpp"

#include "game/data/era_task_variables.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::platform::AnalyticsEvents {

namespace {
// Builds the key and parameters of each game event and passes them to the static analytics facade.
// Coin and mana events share one helper, while the others assemble their parameters in place.
// Enumeration values are turned into names before the facade is called, so a value without a
// declared name throws and that event is not sent. No state is kept, and events go out in the
// order of the calls.
void PlaceEvent(const char* key, EPlaceType placeType, const AnalyticsArgument& parameter) {
    Analytics::Event(key, AnalyticsParameters{{std::string(core::EnumName(placeType)), parameter.Text()}});
}
}  // namespace

// Both names are resolved before the first send, so a bad value stops both events. A technology
// learned by hint is reported twice, under "Learn" and again under "LearnByHint", so the "Learn"
// events include the hinted ones.
void LearnTechnology(data::EEraType eraType, data::ETechnologyType technologyType, bool byHint) {
    const std::string era(core::EnumName(eraType));
    const std::string technology(core::EnumName(technologyType));
    Analytics::Event("technologies", AnalyticsParameters{{"Learn", AnalyticsMap{{era, technology}}}});
    if (byHint) Analytics::Event("technologies", AnalyticsParameters{{"LearnByHint", AnalyticsMap{{era, technology}}}});
}

void CoinSpend(EPlaceType placeType, const AnalyticsArgument& parameter) {
    PlaceEvent("coin.spend", placeType, parameter);
}

void CoinGet(EPlaceType placeType, const AnalyticsArgument& parameter) {
    PlaceEvent("coin.get", placeType, parameter);
}

void ManaSpend(EPlaceType placeType, const AnalyticsArgument& parameter) {
    PlaceEvent("mana.spend", placeType, parameter);
}

void ManaGet(EPlaceType placeType, const AnalyticsArgument& parameter) {
    PlaceEvent("mana.get", placeType, parameter);
}

// The kind of spin is the parameter name and the bet its value: an automatic spin with bet 50
// sends {"AutoSpin": "50"}.
void SpinEvent(bool isAutoSpin, std::int32_t bet) {
    Analytics::Event("spin", AnalyticsParameters{{isAutoSpin ? "AutoSpin" : "Button", std::to_string(bet)}});
}

void AchievementLevelComplete(data::EAchievementType type, std::int32_t level) {
    Analytics::Event("achievement", AnalyticsParameters{{std::string(core::EnumName(type)), std::to_string(level)}});
}

void EraTaskComplete(data::EEraType eraType, data::EEraTaskType taskType) {
    Analytics::Event("era.tasks", AnalyticsParameters{{std::string(core::EnumName(eraType)),
                                                       std::string(core::EnumName(taskType))}});
}

// The day is the parameter's name, not its value: day 3 sends {"3": ""}.
void DailyBonusCollect(std::int32_t dayNumber) {
    Analytics::Event("daily.bonus", AnalyticsParameters{{std::to_string(dayNumber), std::string()}});
}

void Tutorial(bool start) {
    Analytics::Event("tutorial", std::string(start ? "start" : "finish"));
}

// The index is used as passed, without padding or an offset: index 2 gives "step_2".
void TutorialStep(std::int32_t index, const std::string& name, bool start) {
    Analytics::Event("tutorial", AnalyticsParameters{{"step_" + std::to_string(index),
                                                      AnalyticsMap{{name, start ? "start" : "finish"}}}});
}

// Only the name of the step is sent, so renaming a value of EMainMenuEvent changes the event,
// while renumbering it does not.
void GameFunnel(EMainMenuEvent mainMenuEvent) {
    Analytics::Event("game.funnel", AnalyticsParameters{{"menu", std::string(core::EnumName(mainMenuEvent))}});
}

// A parameter can nest only one map, so three names fit by using the place as the nested key and
// the event as its value.
void Notification(ENotificationType type, ENotificationPlace place, ENotificationEvent notificationEvent) {
    Analytics::Event("notification", AnalyticsParameters{{std::string(core::EnumName(type)),
                                                          AnalyticsMap{{std::string(core::EnumName(place)),
                                                                        std::string(core::EnumName(notificationEvent))}}}});
}

// Slot 2 with count 1 sends {"WorldSlots": {"Slot_2": "1"}}.
void WatchAdForUnlockSlot(std::int32_t slotId, std::int32_t watchCount) {
    Analytics::Event("ad.video.unlock",
                     AnalyticsParameters{{"WorldSlots", AnalyticsMap{{"Slot_" + std::to_string(slotId),
                                                                      std::to_string(watchCount)}}}});
}

}  // namespace terrarch::platform::AnalyticsEvents
