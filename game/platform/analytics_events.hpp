// The catalogue of the game's own analytics events: one operation per event, building its exact key and
// parameters. Enumeration values are sent as their declared names, numbers as decimal text.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/enum_traits.hpp"
#include "game/platform/notification_types.hpp"

namespace terrarch::data {
enum class EEraType : std::int32_t;
enum class ETechnologyType : std::int32_t;
enum class EAchievementType : std::int16_t;
enum class EEraTaskType : std::uint16_t;
}  // namespace terrarch::data

namespace terrarch::platform {

/// Where coins or mana were spent or won.
#define TERRARCH_PLACE_TYPES(X) X(Technology, 0) X(SlotMachine, 1) X(Tools, 2)
TERRARCH_DEFINE_ENUM(EPlaceType, std::int32_t, TERRARCH_PLACE_TYPES)
#undef TERRARCH_PLACE_TYPES

/// The steps of the main-menu funnel.
#define TERRARCH_MAIN_MENU_EVENTS(X) X(MainMenuShow, 0) X(MainMenuClassicClick, 1) X(MainMenuSandboxPlayClick, 3)
TERRARCH_DEFINE_ENUM(EMainMenuEvent, std::int32_t, TERRARCH_MAIN_MENU_EVENTS)
#undef TERRARCH_MAIN_MENU_EVENTS

/// A parameter's value as the catalogue sends it: an enumeration's declared name (an undeclared value
/// throws std::out_of_range), a number's decimal text, a text as it is, and nothing (nullptr) as "".
class AnalyticsArgument {
  public:
    AnalyticsArgument(std::nullptr_t) {}
    AnalyticsArgument(std::string text) : text_(std::move(text)) {}
    AnalyticsArgument(const char* text) : text_(text) {}
    template <core::DescribedEnum E>
    AnalyticsArgument(E value) : text_(core::EnumName(value)) {}
    template <std::integral N>
        requires(!std::same_as<N, bool>)
    AnalyticsArgument(N number) : text_(std::to_string(number)) {}

    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

namespace AnalyticsEvents {
/// "technologies" {"Learn": {era: technology}}, then, when by the hint, {"LearnByHint": {era: technology}}.
void LearnTechnology(data::EEraType eraType, data::ETechnologyType technologyType, bool byHint);
/// "coin.spend" {place: the parameter}.
void CoinSpend(EPlaceType placeType, const AnalyticsArgument& parameter);
/// "coin.get" {place: the parameter}.
void CoinGet(EPlaceType placeType, const AnalyticsArgument& parameter);
/// "mana.spend" {place: the parameter}; a tool charging mana sends {"Tools": tool}.
void ManaSpend(EPlaceType placeType, const AnalyticsArgument& parameter);
/// "mana.get" {place: the parameter}.
void ManaGet(EPlaceType placeType, const AnalyticsArgument& parameter);
/// "spin" {"AutoSpin": bet} for an automatic spin, else {"Button": bet}.
void SpinEvent(bool isAutoSpin, std::int32_t bet);
/// "achievement" {achievement: level}.
void AchievementLevelComplete(data::EAchievementType type, std::int32_t level);
/// "era.tasks" {era: task type}.
void EraTaskComplete(data::EEraType eraType, data::EEraTaskType taskType);
/// "daily.bonus" {day: ""}.
void DailyBonusCollect(std::int32_t dayNumber);
/// "game.funnel" {"menu": the step}.
void GameFunnel(EMainMenuEvent mainMenuEvent);
/// "notification" {type: {place: event}}.
void Notification(ENotificationType type, ENotificationPlace place, ENotificationEvent notificationEvent);
/// "tutorial" {"start": ""} or {"finish": ""}: the tutorial as a whole.
void Tutorial(bool start);
/// "tutorial" {"step_" and the index: {name: "start" or "finish"}}.
void TutorialStep(std::int32_t index, const std::string& name, bool start);
/// "ad.video.unlock" with {"WorldSlots": {"Slot_" and the slot number: the count}}.
void WatchAdForUnlockSlot(std::int32_t slotId, std::int32_t watchCount);
}  // namespace AnalyticsEvents

}  // namespace terrarch::platform
