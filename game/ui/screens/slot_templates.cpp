// The layouts of the slot-machine window, its reels and reward effects, the energy panel, the
// restore-energy button panel and windows, and the two feature announcements.
#include <memory>

#include "engine/render/color.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particle_graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/observable_triggers.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ui/framework/ui_motion_effect.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/screens/slot_announcements.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slot_reels.hpp"
#include "game/ui/screens/slot_reward.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Builds the object trees of the slot screens in code and connects their components by pointer.
// Each template function returns a name and a builder, so nothing is made until that builder is
// run on a root object. The helpers above the templates make one part each and return its
// component, whose address the builder stores in the view. Later lines of a builder read pointers
// set by earlier ones, so their order matters. Many texts start empty, to be filled while the game
// runs.
constexpr Vector2 kReelViewport{132, 210};
// With the spacing of 8, one symbol follows the next every 88 units. The viewport of 210 therefore
// shows the middle symbol whole and, beyond the gaps, 57 units of each neighbour: (210 - 80) / 2 -
// 8.
constexpr float kSymbolHeight = 80;
constexpr float kSymbolSpacing = 8;

// Makes one cell of a reel's strip: the cell is as wide as the viewport, with a 72 by 72 picture
// inside. The picture is made without a sprite, as the icons and colours are kept by the reel.
SymbolItemView& MakeSlotSymbol(GameObject& strip) {
    GameObject& item = parts::Child(strip, "SymbolItemView", {0.5f, 1}, {0, 0}, {kReelViewport.x, kSymbolHeight});
    SymbolItemView& view = item.AddComponent<SymbolItemView>();
    view.mainImage = &parts::Picture(item, "Symbol", {0.5f, 0.5f}, {0, 0}, {72, 72}, nullptr);
    // The effect must sit on the picture's own object, because the reward animation looks it up
    // there through mainImage. Without it the symbol would be punched but not shine.
    view.mainImage->GetGameObject().AddComponent<eui::ShineEffect>();
    view.motionEffect = &view.mainImage->GetGameObject().AddComponent<framework::UiMotionEffect>();
    // The effect is vertical, along the way the strip runs.
    view.motionEffect->SetEffectDistance({0, 26});
    return view;
}

// Builds one reel inside its frame: the frame's object is also the viewport, carries the mask and
// holds the ReelScrollView. The strip of symbols is a child of it, so moving the strip leaves the
// frame where it is.
ReelScrollView& MakeSlotReel(GameObject& window, const char* name, float x, SpriteSource sprites) {
    eui::Image& frame = parts::Panel(window, name, {0.5f, 0.5f}, {x, 40}, kReelViewport, Color{240, 236, 222, 255});
    GameObject& viewport = frame.GetGameObject();
    // Clips the strip to the frame; without it the symbols above and below would be drawn over the
    // rest of the window.
    viewport.AddComponent<eui::RectMask2D>();
    GameObject& strip = parts::Child(viewport, "Content", {0.5f, 1}, {0, 0}, {kReelViewport.x, kReelViewport.y});
    ReelScrollView& reel = viewport.AddComponent<ReelScrollView>();
    reel.viewport = &eui::RectTransform::Of(viewport);
    reel.symbolsRoot = &eui::RectTransform::Of(strip);
    // The reel gets the same height the cells are built with in MakeSlotSymbol, and the two must
    // stay equal for the symbols to line up.
    reel.cellHeight = kSymbolHeight;
    reel.spacing = kSymbolSpacing;
    reel.symbolsCount = 7;
    // CoinsSmall, CoinsMedium, CoinsBig, Extra1, Extra2, Jackpot, Mana
    const auto coin = sprites.Find("popup_coin");
    const auto energy = sprites.Find("popup_energy");
    // Icons and colours are two parallel lists in the symbol order given above, so a symbol added
    // to one needs an entry at the same place in the other. Four symbols share the coin and two
    // the energy icon, and the colour is what tells them apart.
    reel.symbolIcons = {coin, coin, coin, energy, energy, coin, sprites.Find("popup_mana")};
    reel.symbolColors = {Color::Hex(0xd9a441), Color::Hex(0xe8c15a), Color::Hex(0xffe070), Color::Hex(0x6fcf6a),
                         Color::Hex(0x3fa34d), Color::Hex(0xe74c3c), engine::render::colors::White};
    // The reel makes its cells through this callback, so it needs to know nothing of how a symbol
    // is laid out.
    reel.makeItem = [](GameObject& s) -> SymbolItemView& { return MakeSlotSymbol(s); };
    // the shaded rows above and below the pay line
    parts::Picture(viewport, "LineTop", {0.5f, 1}, {0, -31}, {kReelViewport.x, 62}, nullptr, Color{0, 0, 0, 70});
    // Each shade is 62 high and moved in by half of that, 31, so it lies against its edge. Between
    // them 210 - 62 - 62 = 86 units stay clear, enough for the symbol of 80 with 3 to spare on
    // either side. They are added after the strip so as to lie over it.
    parts::Picture(viewport, "LineBottom", {0.5f, 0}, {0, 31}, {kReelViewport.x, 62}, nullptr, Color{0, 0, 0, 70});
    return reel;
}

/// A burst drawn on the canvas above the reels; `rate` particles a second while a play lasts (none: the
/// caller emits them).
engine::render::ParticleSystem& SlotBurst(GameObject& parent, const char* name, Color color, float size,
                                          float rate = 0) {
    // The 40 upwards is the same offset the reels have, which centres the burst on them.
    GameObject& o = parts::Child(parent, name, {0.5f, 0.5f}, {0, 40}, {10, 10});
    auto& particles = o.AddComponent<engine::render::ParticleSystem>();
    o.AddComponent<eui::UiParticleRenderer>();
    auto& main = particles.Main();
    main.duration = 0.5f;
    // With a duration of 0.5 seconds, the confetti's rate of 120 comes to about 60 particles a
    // play. At the default of 0 a play brings none of its own, and the coin burst depends on the
    // count emitted in PlayRewardAnimation.
    main.rateOverTime = rate;
    main.startLifetime = 1.0f;
    main.startVelocity = {0, 180, 0};
    // Particles start upwards at 180 and gravity turns them back down within their lifetime of a
    // second.
    main.gravityModifier = 30;
    main.shapeScale = {300, 60, 1};
    main.startColor = color;
    main.startSize = size;
    return particles;
}

// Lays out the energy bar with its count and, to the right, the text for added spins and the
// restore timer.
SlotsEnergyView& MakeEnergyPanel(GameObject& window) {
    GameObject& panel = parts::Child(window, "SlotsEnergyView", {0.5f, 0}, {0, 140}, {560, 44});
    SlotsEnergyView& view = panel.AddComponent<SlotsEnergyView>();
    view.spinCountSlider = &parts::Slider(panel, "EnergySlider", {-90, 0}, {300, 22});
    // The count is a child of the slider, so the slider has to be made first.
    view.spinCountSliderText = &parts::Label(view.spinCountSlider->GetGameObject(), "EnergyText", {0.5f, 0.5f},
                                             {0, 0}, {200, 22}, "0/0", 15);
    view.addSpinsInfoText = &parts::Label(panel, "AdditionEnergy", {1, 0.5f}, {-110, 0}, {200, 22}, "", 14,
                                          Color::Hex(0x9be37f));
    // This panel takes the same place and width as the AdditionEnergy text. Its canvas group lets
    // the count and the timer be shown or hidden together, without touching that text.
    GameObject& restore = parts::Child(panel, "RestorePanel", {1, 0.5f}, {-110, 0}, {200, 40});
    view.restorePanelGroup = &restore.AddComponent<eui::CanvasGroup>();
    view.restoreEnergyCountText = &parts::Label(restore, "RestoreCount", {0, 0.5f}, {30, 0}, {50, 22}, "0", 15);
    view.restoreEnergyTimerText = &parts::Label(restore, "RestoreTimer", {1, 0.5f}, {-70, 0}, {130, 22}, "", 15);
    return view;
}

// Makes the icons once, for each burst to use again. The panel hangs on the root, not on the
// window, and so does the end point, since the counter lies outside the window.
ManaRewardPanel& MakeManaPanel(GameObject& root, SpriteSource sprites) {
    GameObject& panel = parts::Child(root, "ManaRewardPanel", {0.5f, 0.5f}, {0, 40}, {10, 10});
    ManaRewardPanel& mana = panel.AddComponent<ManaRewardPanel>();
    // where the mana counter sits in the top-right corner
    mana.endPoint = &eui::RectTransform::Of(parts::Child(root, "ManaEndPoint", {1, 1}, {-130, -58}, {40, 30}));
    for (int i = 0; i < ManaRewardPanel::COUNT_MANA_REWARDS; ++i) {
        eui::Image& icon = parts::Picture(panel, "ManaRewardItemView", {0.5f, 0.5f}, {0, 0}, {36, 36},
                                          sprites.Find("popup_mana"));
        ManaRewardItemView& item = icon.GetGameObject().AddComponent<ManaRewardItemView>();
        // PlaySpawnAnimation and the fade at the end of the flight both use this group without a
        // null check, so each icon must have one.
        item.canvasGroup = &icon.GetGameObject().AddComponent<eui::CanvasGroup>();
        mana.manaRewardCollection.push_back(&item);
    }
    // The panel stays off until ManaRewardAnimation switches it on for a burst, and that stream
    // switches it off again.
    panel.SetActive(false);
    return mana;
}

}  // namespace

// Builds the whole slot window: the dimmed background, the reels, the energy bar, the buttons and
// the reward effects.
engine::scene::Template SlotsViewTemplate(SpriteSource sprites) {
    return {"SlotsView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                SlotsView& view = root.AddComponent<SlotsView>();
                // The size of zero is a placeholder, since the next line stretches the panel over
                // the root.
                parts::Panel(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color{0, 0, 0, 150});
                // The background is found as child 0, so it must stay the first thing added to the
                // root; an object put before it would be stretched in its place.
                eui::RectTransform::Of(root.GetTransform().GetChild(0).GetGameObject()).Stretch();
                GameObject& window = parts::Panel(root, "Window", {0.5f, 0.5f}, {0, -34}, {600, 520},
                                                  Color::Hex(0x5b2c6f)).GetGameObject();
                parts::Label(window, "JackpotTitle", {0.5f, 1}, {-40, -30}, {160, 30}, parts::Pattern("slot.jackpot"), 18,
                             Color::Hex(0xffe070));
                view.jackpotText = &parts::Label(window, "JackpotText", {0.5f, 1}, {70, -30}, {120, 30}, "0", 22,
                                                 Color::Hex(0xffe070));
                view.close = &parts::ButtonWithText(window, "[SlotsView] Button - Close", {1, 1}, {-26, -26}, {36, 36},
                                                    Color::Hex(0xc0392b), "X", 20);
                // The reels stand at x = -150, 0 and 150, and at a width of 132 that leaves 18
                // between them. The order of the list counts: reel i gets symbol i of the
                // combination and roll i of the animation.
                for (int i = 0; i < 3; ++i)
                    view.reelSpinnerViews.push_back(&MakeSlotReel(window, i == 0 ? "Reel0" : i == 1 ? "Reel1" : "Reel2",
                                                              static_cast<float>(i - 1) * 150.0f, sprites));
                // The text is 40 high around y = 175, so it starts at 155, just above the reels,
                // whose top edge is at 40 + 105 = 145.
                view.rewardText = &parts::Label(window, "RewardText", {0.5f, 0.5f}, {0, 175}, {300, 40}, "", 34,
                                                Color::Hex(0xffe070));
                view.slotsEnergyView = &MakeEnergyPanel(window);
                // The button sits at zero inside a root of its own, so the press can move it by
                // its local position without disturbing the place given here.
                GameObject& spin = parts::Child(window, "SpinButtonRoot", {0.5f, 0}, {0, 64}, {200, 64});
                view.spinButton = &parts::ButtonWithText(spin, "[SlotsView] Button - Spin", {0.5f, 0.5f}, {0, 0},
                                                         {200, 64}, Color::Hex(0x27ae60), "", 24, &view.spinButtonText);
                // The controller needs the press and the release as separate events, because
                // holding the button starts the auto spin; a plain click would not tell how long
                // it was held.
                view.spinButtonPress = &view.spinButton->GetGameObject().AddComponent<core::ObservablePointerPressTrigger>();
                view.spinButtonRectTransform = &eui::RectTransform::Of(view.spinButton->GetGameObject());
                view.spinTextColor = engine::render::colors::White;
                // Used for the button's text while the auto spin runs, when the next press ends
                // it.
                view.stopTextColor = Color::Hex(0xffd0d0);
                view.autoSpinButtonText = &parts::Label(window, "[SlotsView] Text_AutoSpin", {0.5f, 0}, {0, 18},
                                                        {300, 22}, "", 13);
                GameObject& bet = parts::Child(window, "BetButtonRoot", {0, 0}, {90, 64}, {130, 52});
                view.betButton = &parts::ButtonWithText(bet, "[SlotView] Button - Bet", {0.5f, 0.5f}, {0, 0},
                                                        {130, 52}, Color::Hex(0x2980b9), "", 18, &view.betButtonText);
                // on the named button itself: what hides it is found under the button's name
                view.betCanvasGroup = &view.betButton->GetGameObject().AddComponent<eui::CanvasGroup>();
                GameObject& effects = parts::Child(window, "SlotsRewardEffectView", {0.5f, 0.5f}, {0, 0}, {10, 10});
                SlotsRewardEffectView& reward = effects.AddComponent<SlotsRewardEffectView>();
                view.slotsRewardEffectView = &reward;
                // Made without a rate, as the number of coins depends on the combination and is
                // emitted by the reward view.
                reward.rewardEffect = &SlotBurst(effects, "CoinBurst", Color::Hex(0xffd54a), 10);
                auto& regular = effects.AddComponent<RegularRewardSlotsAnimation>();
                // This copies the list of pointers, so it has to come after the loop that fills
                // it, and a reel added to the view later would not be punched.
                regular.reelSpinnerViews = view.reelSpinnerViews;
                auto& jackpot = effects.AddComponent<JackpotSlotsAnimation>();
                // The jackpot plays through the same regular animation, so a change to the punch
                // or shine duration reaches both.
                jackpot.rewardSlotsAnimation = &regular;
                jackpot.confettiParticleSystem = &SlotBurst(effects, "Confetti", Color::Hex(0xff6fb5), 7, 120);
                auto& mana = effects.AddComponent<ManaRewardAnimation>();
                mana.manaRewardPanel = &MakeManaPanel(root, sprites);
                // The first behaviour that accepts the combination is played. As the tests exclude
                // each other, the order here does not change the outcome, but a new behaviour that
                // overlaps one of these has to stand before it.
                reward.slotsRewardAnimationBehaviours = {&jackpot, &mana, &regular};
            }};
}

// A small button at the top left of the screen. It is 140 wide around x = 86, which leaves 16 to
// the edge.
engine::scene::Template RestoreEnergyButtonPanelViewTemplate(SpriteSource sprites) {
    return {"RestoreEnergyButtonPanelView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Place({0, 1}, {86, -140}, {140, 48});
                RestoreEnergyButtonPanelView& view = root.AddComponent<RestoreEnergyButtonPanelView>();
                view.restoreEnergyButton = &parts::ButtonWithText(root, "[OfferButtonsView] Button - RestoreEnergy",
                                                                  {0.5f, 0.5f}, {0, 0}, {140, 48},
                                                                  Color::Hex(0x16a085), "", 15);
                GameObject& button = view.restoreEnergyButton->GetGameObject();
                parts::Picture(button, "Energy", {0, 0.5f}, {22, 0}, {26, 26}, sprites.Find("popup_energy"));
                // The indicator starts 39 from the button's left edge, 70 + 14 - 45, and so clears
                // the energy icon, which ends at 22 + 13 = 35.
                GameObject& indicator = parts::Child(button, "Indicator", {0.5f, 0.5f}, {14, 0}, {90, 30});
                view.restoreEnergyIndicator = &indicator.AddComponent<eui::CanvasGroup>();
                parts::Label(indicator, "Video", {0.5f, 0.5f}, {0, 0}, {90, 30}, parts::Pattern("slot.video"), 15);
                // Timer and indicator have the same place and size, and each has its own canvas
                // group, so that the view can swap one for the other.
                GameObject& timer = parts::Child(button, "Timer", {0.5f, 0.5f}, {14, 0}, {90, 30});
                view.restoreEnergyTimerCanvasGroup = &timer.AddComponent<eui::CanvasGroup>();
                view.restoreEnergyTimer = &parts::Label(timer, "TimerText", {0.5f, 0.5f}, {0, 0}, {90, 30}, "", 15);
            }};
}

// The pop-up that offers energy: the icon and the amount side by side, with the restore button
// below them.
engine::scene::Template RestoreEnergyViewTemplate(SpriteSource sprites) {
    return {"RestoreEnergyView", [&sprites](GameObject& root) {
                RestoreEnergyView& view = root.AddComponent<RestoreEnergyView>();
                // PopUp makes the window and also fills in the background's close button, so the
                // view has two ways to close: that one and the X.
                GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {400, 300});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {340, 36}, "", 24);
                parts::Picture(window, "Energy", {0.5f, 0.5f}, {-30, 20}, {48, 48}, sprites.Find("popup_energy"));
                view.restoreEnergyCount = &parts::Label(window, "Count", {0.5f, 0.5f}, {40, 20}, {90, 40}, "", 28);
                view.closeButton = &parts::ButtonWithText(window, "[RestoreEnergy] Button - Close", {1, 1}, {-26, -26},
                                                          {36, 36}, Color::Hex(0xc0392b), "X", 20);
                // The last argument receives the button's own label, which starts empty like the
                // title and the count.
                view.restoreEnergyButton = &parts::ButtonWithText(window, "[RestoreEnergy] Button - Restore",
                                                                  {0.5f, 0}, {0, 50}, {200, 52}, Color::Hex(0x27ae60),
                                                                  "", 20, &view.restoreText);
            }};
}

// The pop-up with a title, a description and a value. It has no pictures and therefore takes no
// sprites.
engine::scene::Template TimeIsNotOverViewTemplate() {
    return {"RestoreEnergyTimeIsNotOverView", [](GameObject& root) {
                RestoreEnergyTimeIsNotOverView& view = root.AddComponent<RestoreEnergyTimeIsNotOverView>();
                GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {400, 260});
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {340, 36}, "", 24);
                view.descriptionText = &parts::Label(window, "Description", {0.5f, 0.5f}, {0, 10}, {360, 50}, "", 16);
                view.valueText = &parts::Label(window, "Value", {0.5f, 0}, {0, 50}, {200, 40}, "", 28,
                                               Color::Hex(0xffe070));
                view.closeButton = &parts::ButtonWithText(window, "[TimeIsNotOver] Button - Close", {1, 1}, {-26, -26},
                                                          {36, 36}, Color::Hex(0xc0392b), "X", 20);
            }};
}

namespace {
// Lays out either announcement window. The view types differ, but both must have the fields used
// here without a check: the background button, the three texts, the close button and its label.
template <typename TView>
void MakeAnnouncement(GameObject& root, TView& view, const char* buttonName, bool clarification) {
    GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {420, 300});
    view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -30}, {360, 36}, "", 24);
    view.unlockedText = &parts::Label(window, "Unlocked", {0.5f, 1}, {0, -64}, {360, 26}, "", 16, Color::Hex(0x9be37f));
    view.descriptionText = &parts::Label(window, "Description", {0.5f, 0.5f}, {0, 20}, {380, 50}, "", 16);
    // A view type without a clarificationText field still compiles, because the branch is dropped
    // for it. For a type that has the field, the flag decides at run time whether the text is
    // made.
    if constexpr (requires { view.clarificationText; })
        if (clarification)
            view.clarificationText = &parts::Label(window, "Clarification", {0.5f, 0.5f}, {0, -24}, {380, 30}, "", 13);
    view.closeButton = &parts::ButtonWithText(window, buttonName, {0.5f, 0}, {0, 46}, {180, 50}, Color::Hex(0x27ae60),
                                              "", 20, &view.gotItText);
}
}  // namespace

engine::scene::Template BetMultipliersEnabledViewTemplate() {
    return {"BetMultipliersEnabledView", [](GameObject& root) {
                auto& view = root.AddComponent<BetMultipliersEnabledView>();
                // This announcement asks for the extra line of clarification; the one for the auto
                // spin does not.
                MakeAnnouncement(root, view, "[BetMultipliersEnabledView] Button - Got it!", true);
            }};
}

engine::scene::Template AutoSpinEnabledViewTemplate() {
    return {"AutoSpinEnabledView", [](GameObject& root) {
                auto& view = root.AddComponent<AutoSpinEnabledView>();
                // With false the clarification is left out, whether or not the view has a field
                // for it.
                MakeAnnouncement(root, view, "[AutoSpinEnabledView] Button - Got it!", false);
            }};
}

}  // namespace terrarch::ui::screens
