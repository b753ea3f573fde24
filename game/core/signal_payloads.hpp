// Payloads of the game's own signals: balance changes, era change, spins and window-opening requests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/vector.hpp"
#include "game/core/reactive_numeric_properties.hpp"

// Types of other modules that the payloads only carry. The enumerations are 32-bit; their members,
// and the records, are defined by their own modules.
namespace terrarch::data {
enum class EEraType : std::int32_t;
enum class EToolType : std::int32_t;
struct Reward;
}  // namespace terrarch::data
namespace terrarch::progression {
class SpinResult;
}  // namespace terrarch::progression
namespace terrarch::ui::screens {
enum class EBonusType : std::int32_t;
enum class EValueTypes : std::int32_t;
}  // namespace terrarch::ui::screens
namespace terrarch::engine::render {
class Sprite;
}

namespace terrarch::core {

/// An action carried by a window request; an empty one does nothing.
using SignalAction = std::function<void()>;
/// A sprite carried by a window request; may be empty.
using SignalSprite = std::shared_ptr<const engine::render::Sprite>;

// Balance, era, spin and pop-up signals. For Add and Sub, `Value` is the amount added or taken; for
// Set, the new amount.
struct SignalCoinChange {
    ENumeralEventType EventType;
    std::int32_t Value;
};
struct SignalManaChange {
    ENumeralEventType EventType;
    std::int32_t Value;
};
struct SignalHappinessChange {
    ENumeralEventType EventType;
    std::int32_t Value;
};
/// Raised before the era advances; carries the era that was current.
struct SignalNextEra {
    data::EEraType EraType;
};
struct SignalShowPopUpValueText {
    ui::screens::EValueTypes ValueType;
    std::int32_t Amount;
    engine::scene::Vector3 Position;  // world position
};
struct SignalSpinClick {};
struct SignalSpinAnimationCompleted {
    std::shared_ptr<progression::SpinResult> SpinResult;
};

// Window-opening signals.
struct SignalOpenBonusWindow {
    ui::screens::EBonusType BonusType;
};
struct SignalOpenConfirmationWindow {
    std::string Title;    // localization pattern
    std::string Message;  // localization pattern
    SignalAction ConfirmedAction;
    SignalAction CanceledAction;  // may be empty: cancelling then only closes the window
};
struct SignalOpenEraRewardWindow {
    std::vector<data::Reward> Rewards;
    std::int32_t RewardIndex;  // the reached milestone in its era's list
};
struct SignalOpenErrorWindow {
    std::string Title;
    std::string Message;
    SignalAction Closed;  // may be empty: runs once the window has closed, so the player is never left there
};
struct SignalOpenRestoreEnergyWindow {
    std::int32_t CountRestoredEnergy;
    SignalAction RestoreEnergyAction;
};
struct SignalOpenSaveLoadWindow {
    std::int32_t SlotId;
};
struct SignalOpenTextTutorialWindow {
    std::string Message;
};
struct SignalOpenTimeIsNotOverWindow {
    std::int64_t LeftSeconds;  // whole seconds still to wait, truncated toward zero
    std::int32_t CountRestoredEnergy;
    SignalAction RestoreEnergyAction;
};
struct SignalOpenTutorialWindow {
    std::string Message;
    SignalSprite Icon;
};
struct SignalOpenUnlockToolByAdsWindow {
    data::EToolType ToolType;
    SignalSprite Sprite;
};
/// A tap on a technology of the tree: its page's era and the value of its TechnologyId (the core cannot
/// see the data's record).
struct SignalOpenBuyTechnologyWindow {
    data::EEraType Era;
    std::int32_t TechnologyType;
};
struct SignalOpenUnlockToolByTechnologyWindow {
    data::EToolType ToolType;
    SignalSprite Sprite;
};
struct SignalOpenUnlockWorldSlotByAdsWindow {
    std::int32_t SlotId;
};
struct SignalOpenWaitingWindow {
    std::string Message;
};
/// A project signal: asks the rate-us window to open; `RateUsCommand` runs when the player agrees.
struct SignalOpenRateUsWindow {
    SignalAction RateUsCommand;
};

}  // namespace terrarch::core
