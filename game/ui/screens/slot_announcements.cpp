// The slot-machine feature announcements.
#include "game/ui/screens/slot_announcements.hpp"

namespace terrarch::ui::screens {

// Pairs each text field of the two announcement views with its localization key; the "unlocked"
// and "got it" keys are common to both, the title and description keys differ.
std::vector<platform::LocalizableField> BetMultipliersEnabledView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "text.betMultiplier.title"),
            platform::Localized("unlockedText", unlockedText, "text.unlocked"),
            platform::Localized("descriptionText", descriptionText, "text.betMultiplier.description"),
            platform::Localized("clarificationText", clarificationText, "text.betMultiplier.clarification"),
            platform::Localized("gotItText", gotItText, "text.gotIt")};
}

// There is no clarification entry because this view has no text beyond those of AnnouncementView;
// a text added to the view needs an entry here as well.
std::vector<platform::LocalizableField> AutoSpinEnabledView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "text.autoSpin"),
            platform::Localized("unlockedText", unlockedText, "text.unlocked"),
            platform::Localized("descriptionText", descriptionText, "text.autoSpinEnabled"),
            platform::Localized("gotItText", gotItText, "text.gotIt")};
}

}  // namespace terrarch::ui::screens
