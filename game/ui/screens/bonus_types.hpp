// The bonus window's tabs, what the window needs of a tab's content, and the reward item the tabs, the
// era-reward window and the bars share.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/enum_traits.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_view.hpp"
#include "engine/render/color.hpp"
#include "game/data/progression_types.hpp"
#include "game/platform/localization.hpp"
#include "game/progression/contracts/era_task.hpp"

namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::ui::screens {

// clang-format off
#define TERRARCH_BONUS_TYPES(X) X(DailyBonus, 0) X(EraTask, 1) X(Achievement, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EBonusType, std::int32_t, TERRARCH_BONUS_TYPES)
#undef TERRARCH_BONUS_TYPES

/// A tab's content as the bonus window switches it.
class IContentView {
  public:
    virtual ~IContentView() = default;
    virtual EBonusType BonusType() const = 0;
    /// Activates or deactivates the content's own object.
    virtual void SetActive(bool isActive) = 0;
};

/// One reward of a list: its amount and, for a currency, the coin or energy picture.
class ARewardItemView : public core::UiView {
  public:
    engine::ui::Image* rewardImage = nullptr;
    engine::ui::Text* rewardValue = nullptr;
    core::SpriteRef coin;
    core::SpriteRef energy;

    /// An item reward shows the text alone; a currency other than coin or energy throws
    /// std::out_of_range naming "currencyRewardType"; another reward type throws std::invalid_argument
    /// with UnknownRewardTypeMessage().
    void SetParameters(data::ERewardType rewardType, data::ECurrencyRewardType currencyRewardType,
                       const std::string& value);
    /// The amount with thousand suffixes, "N0".
    void SetParameters(data::ERewardType rewardType, data::ECurrencyRewardType currencyRewardType,
                       std::int32_t value);
    void SetCurrencyImage(data::ECurrencyRewardType currencyRewardType);

  protected:
    virtual std::string UnknownRewardTypeMessage() const = 0;
};

/// Reward items of the daily-bonus days, the achievements and the era-reward window.
class DailyBonusRewardView final : public ARewardItemView {
  protected:
    std::string UnknownRewardTypeMessage() const override {
        return "[DailyBonusRewardView Don't exist this rewardType]";
    }
};
class AchievementRewardItemView final : public ARewardItemView {
  protected:
    std::string UnknownRewardTypeMessage() const override {
        return "[AchievementRewardItemView Don't exist this rewardType]";
    }
};
class EraTaskBarRewardItemView final : public ARewardItemView {
  protected:
    std::string UnknownRewardTypeMessage() const override {
        return "[EraTaskBarRewardItemView Don't exist this rewardType]";
    }
};

/// The collect button of a day or an achievement: its looks for the three states and its caption.
class ACollectButtonView : public core::UiView, public platform::ILocalizable {
  public:
    /// A sprite with the tint it is drawn in.
    struct Look {
        core::SpriteRef sprite;
        engine::render::Color color = engine::render::colors::White;
    };
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    engine::ui::Button* button = nullptr;
    engine::ui::Image* buttonImage = nullptr;
    engine::ui::CanvasGroup* buttonCanvasGroup = nullptr;
    Look nonAvailable;
    Look available;
    Look collected;
    engine::ui::CanvasGroup* textCanvasGroup = nullptr;
    engine::ui::Text* buttonText = nullptr;

    engine::ui::Button& Button() const { return *button; }
    progression::EBonusState CurrentState() const { return _currentState; }
    /// A value that is not a declared state throws std::out_of_range.
    virtual void ChangeButtonSprite(progression::EBonusState state) = 0;

  protected:
    void ShowLook(const Look& look);
    progression::EBonusState _currentState = progression::EBonusState::NonAvailable;
};

/// A day's button: hidden until the day is available, then sliced with its caption, then the plain
/// collected look without one.
class DailyBonusButtonSpriteChanger final : public ACollectButtonView {
  public:
    void ChangeButtonSprite(progression::EBonusState state) override;

  protected:
    void Start() override;
};

/// An achievement's button, always shown: "not completed", "collect", then collected without caption.
class AchievementButtonSpriteChanger final : public ACollectButtonView {
  public:
    void ChangeButtonSprite(progression::EBonusState state) override;
};

/// Subscribes a view made at run time to the scene's localization (nothing without a localization).
void LocalizeCreatedView(engine::di::Container& container, platform::ILocalizable& view);

}  // namespace terrarch::ui::screens
