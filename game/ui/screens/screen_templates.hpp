// Layouts of the game screens' views, as scene templates: what an editor would have set, made in code.
#pragma once

#include <functional>

#include "engine/scene/template.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}

namespace terrarch::ui::screens {

/// The pictures the layouts take from the sprite sheets (icons of the tabs, the lock, the coin...).
using SpriteSource = const core::PixelSpriteCatalogue&;

/// The tool panel along the bottom edge: the five category tabs over the paged two-row grid, and the
/// information block (world statistics, social links) in the grid's place.
engine::scene::Template ToolPanelViewTemplate(SpriteSource sprites);
/// One cell of the tool grid, looking like a blank cell.
engine::scene::Template ToolItemViewTemplate(SpriteSource sprites);
/// The brush control above the panel's left end: the draw-mode toggle, the brush button that opens the
/// panel of brushes, the leave-draw-mode button, the draw-mode frame and the tool's text.
engine::scene::Template BrushButtonViewTemplate(SpriteSource sprites);
/// The coin and mana counters in the top-right corner.
engine::scene::Template CoinIndicatorViewTemplate(SpriteSource sprites);
engine::scene::Template ManaIndicatorViewTemplate(SpriteSource sprites);
/// The layer of floating "+amount" texts.
engine::scene::Template PopUpValueTextViewTemplate();
/// The hint fingers (two) and the tutorial's fingers (three), hidden.
engine::scene::Template FingersHintViewTemplate(SpriteSource sprites);
engine::scene::Template FingersViewTemplate(SpriteSource sprites);
/// The unlock-by-technology and not-enough-mana pop-ups.
engine::scene::Template UnlockToolByTechnologyViewTemplate();
engine::scene::Template UnlockToolByManaViewTemplate(SpriteSource sprites);
/// The technology tree window (title, era pages, era pop-up), one era's page, and the purchase pop-up.
engine::scene::Template TechnologiesViewTemplate(SpriteSource sprites);
engine::scene::Template TechnologyTreePageTemplate(SpriteSource sprites);
engine::scene::Template BuyTechnologyViewTemplate(SpriteSource sprites);
/// The HUD's buttons to the technology tree, the slot machine and the bonus window, below the counters.
engine::scene::Template BonusPanelViewTemplate();
/// The slot-machine window with its reels, energy panel and reward effects; the restore-energy button panel
/// (the HUD's and the slot window's); the restore-energy and time-is-not-over pop-ups; the announcements.
engine::scene::Template SlotsViewTemplate(SpriteSource sprites);
engine::scene::Template RestoreEnergyButtonPanelViewTemplate(SpriteSource sprites);
engine::scene::Template RestoreEnergyViewTemplate(SpriteSource sprites);
engine::scene::Template TimeIsNotOverViewTemplate();
engine::scene::Template BetMultipliersEnabledViewTemplate();
engine::scene::Template AutoSpinEnabledViewTemplate();
/// The bonus window with its three tabs, the HUD's era-progress bar and the era-reward window.
engine::scene::Template BonusViewTemplate(SpriteSource sprites);
engine::scene::Template EraProgressViewTemplate(SpriteSource sprites);
engine::scene::Template EraRewardViewTemplate(SpriteSource sprites);

}  // namespace terrarch::ui::screens
