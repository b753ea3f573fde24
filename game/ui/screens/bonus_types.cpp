// The reward items and collect buttons of the bonus window.
#include "game/ui/screens/bonus_types.hpp"

#include <stdexcept>

#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_suffix.hpp"

namespace terrarch::ui::screens {

using progression::EBonusState;

// Fills reward items and switches the looks of the collect buttons. A reward item takes its text
// first and then a picture chosen by currency, and the integer overload of SetParameters ends in
// the string one. A button remembers its last state and turns it into a sprite, a tint and the
// alpha of two canvas groups, one for the button and one for its caption. Hiding is done through
// alpha, so the objects themselves stay active.
void LocalizeCreatedView(engine::di::Container& container, platform::ILocalizable& view) {
    if (auto* injector = container.TryResolve<platform::ILocalizationInjector>()) injector->Subscribe(view);
}

void ARewardItemView::SetParameters(data::ERewardType rewardType, data::ECurrencyRewardType currencyRewardType,
                                    const std::string& value) {
    rewardValue->SetText(value);
    switch (rewardType) {
        case data::ERewardType::Item:
            // rewardImage is not touched for an item, so its sprite has to be right already.
            return;
        case data::ERewardType::Currency:
            SetCurrencyImage(currencyRewardType);
            return;
    }
    // Reached by a value that has no case above. The text comes from the concrete class, so the
    // error names the view that was filled.
    throw std::invalid_argument(UnknownRewardTypeMessage());
}

void ARewardItemView::SetParameters(data::ERewardType rewardType, data::ECurrencyRewardType currencyRewardType,
                                    std::int32_t value) {
    SetParameters(rewardType, currencyRewardType, core::NumberSuffixHelper::ToStringWithSuffix(value, "N0"));
}

void ARewardItemView::SetCurrencyImage(data::ECurrencyRewardType currencyRewardType) {
    switch (currencyRewardType) {
        case data::ECurrencyRewardType::Energy:
            rewardImage->SetSprite(energy);
            return;
        case data::ECurrencyRewardType::Coin:
            rewardImage->SetSprite(coin);
            return;
    }
    throw std::out_of_range("currencyRewardType");
}

std::vector<platform::LocalizableField> ACollectButtonView::LocalizableFields() const {
    return {platform::LocalizedDynamic("buttonText", buttonText, "text.value")};
}

void ACollectButtonView::ShowLook(const Look& look) {
    buttonImage->SetSprite(look.sprite);
    buttonImage->SetColor(look.color);
}

void DailyBonusButtonSpriteChanger::Start() {
    ACollectButtonView::Start();
    // One caption is enough here, because Available is the one state that shows it;
    // ChangeButtonSprite just fades it in or out.
    buttonText->SetText(platform::StringUtils::ToLocalizationPattern({"bonus.button.collect"}));
}

void DailyBonusButtonSpriteChanger::ChangeButtonSprite(EBonusState state) {
    _currentState = state;
    switch (state) {
        case EBonusState::NonAvailable:
            // Sprite and image type may stay stale while hidden, since both visible states set
            // them again.
            buttonCanvasGroup->SetAlpha(0);
            textCanvasGroup->SetAlpha(0);
            return;
        case EBonusState::Available:
            buttonCanvasGroup->SetAlpha(1);
            ShowLook(available);
            // The image type has to go with the look: after Completed has left it Simple, a return
            // to Available must bring Sliced back.
            buttonImage->SetType(engine::ui::Image::Type::Sliced);
            textCanvasGroup->SetAlpha(1);
            return;
        case EBonusState::Completed:
            buttonCanvasGroup->SetAlpha(1);
            ShowLook(collected);
            buttonImage->SetType(engine::ui::Image::Type::Simple);
            textCanvasGroup->SetAlpha(0);
            return;
    }
    throw std::out_of_range("[DailyBonusButtonSpriteChanger] ToggleSpriteType does not exist.");
}

void AchievementButtonSpriteChanger::ChangeButtonSprite(EBonusState state) {
    _currentState = state;
    buttonCanvasGroup->SetAlpha(1);
    switch (state) {
        case EBonusState::NonAvailable:
            ShowLook(nonAvailable);
            textCanvasGroup->SetAlpha(1);
            // Two states show a caption here, so the text is set with the state and not once in
            // Start.
            buttonText->SetText(platform::StringUtils::ToLocalizationPattern({"bonus.button.notCompleted"}));
            return;
        case EBonusState::Available:
            ShowLook(available);
            textCanvasGroup->SetAlpha(1);
            buttonText->SetText(platform::StringUtils::ToLocalizationPattern({"bonus.button.collect"}));
            return;
        case EBonusState::Completed:
            ShowLook(collected);
            // The old caption stays in buttonText at alpha 0; the states that show a caption write
            // it anew.
            textCanvasGroup->SetAlpha(0);
            return;
    }
    throw std::out_of_range("[AchievementButtonSpriteChanger] ToggleSpriteType does not exist.");
}

}  // namespace terrarch::ui::screens
