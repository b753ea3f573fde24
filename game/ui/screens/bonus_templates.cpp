// The layouts of the bonus window (tabs, the week, the era's tasks under the era-reward bar, the
// achievements), the HUD's era-progress bar and the era-reward window.
#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/color_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/ui/screens/achievements_tab.hpp"
#include "game/ui/screens/bonus_window.hpp"
#include "game/ui/screens/daily_bonus_tab.hpp"
#include "game/ui/screens/era_progress.hpp"
#include "game/ui/screens/era_task_tab.hpp"
#include "game/ui/screens/screen_templates.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Template;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

constexpr Color kWindow = Color::Hex(0x263445);
constexpr Color kList = Color{16, 24, 36, 255};
constexpr Color kLine = Color{70, 90, 120, 255};
constexpr Color kGold = Color::Hex(0xf4d35e);
// Used by all three row templates. The content area is 820 wide, so a centred row leaves 10 free
// on either side.
constexpr float kRowWidth = 800;

// Adds a group without looking for one already there, so call it once per object.
eui::CanvasGroup& Group(GameObject& object) { return object.AddComponent<eui::CanvasGroup>(); }

/// A slider without a handle that the player cannot move: a progress bar, with an outline behind it.
eui::Slider& ProgressBar(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                         CompletableProgressSliderView* colours = nullptr) {
    // Created before the bar so that it lies behind it. The extra 4 shows as a border of 2 on each
    // side: a bar of 180 by 12 gets an outline of 184 by 16.
    eui::Image& outline = parts::Picture(parent, "Outline", anchor, at, {size.x + 4, size.y + 4}, nullptr);
    GameObject& bar = parts::Panel(parent, name, anchor, at, size, Color::Hex(0x2b2f3a)).GetGameObject();
    GameObject& fill = parts::Picture(bar, "Fill", {0, 0}, {0, 0}, {0, 0}, nullptr).GetGameObject();
    // The fill has no size of its own; its extent comes from the slider, which receives it as the
    // fill rect below.
    eui::RectTransform::Of(fill).SetSizeDelta({0, 0});
    eui::Slider& slider = bar.AddComponent<eui::Slider>();
    slider.SetFillRect(&eui::RectTransform::Of(fill));
    slider.SetInteractable(false);
    // Task and achievement rows pass `colours`, which then switches both gradients between the
    // unfinished and the complete look. The era bars pass none and keep the fixed green fill and
    // dark outline.
    if (colours) {
        colours->progressGradient = &fill.AddComponent<eui::UiGradient>();
        colours->progressOutlineGradient = &outline.GetGameObject().AddComponent<eui::UiGradient>();
        // Comes after both gradient pointers are set, and starts the bar in its unfinished look.
        colours->SetComplete(false);
    } else {
        fill.GetComponent<eui::Image>()->SetColor(Color::Hex(0x4fb04a));
        outline.SetColor(Color{20, 26, 36, 255});
    }
    return slider;
}

/// The list of `itemTemplate` rows in a clipping viewport that fills `parent` less `top`.
template <typename TScroll>
TScroll& ScrollList(GameObject& parent, float top, float spacing, float itemSize) {
    GameObject& viewport = parts::Panel(parent, "Viewport", {0.5f, 0.5f}, {0, 0}, {0, 0}, kList).GetGameObject();
    eui::RectTransform& rect = eui::RectTransform::Of(viewport);
    // Comes before the size and position, whose values are meant relative to the stretched
    // rectangle.
    rect.Stretch();
    rect.SetSizeDelta({0, -top});
    // Half of `top` downwards keeps the lower edges together. With top 64 in a parent 440 high,
    // the viewport is 376 high and its centre lies 32 lower, so the whole gap is at the upper
    // edge.
    rect.SetAnchoredPosition({0, -top / 2});
    viewport.AddComponent<eui::RectMask2D>();
    // The list component sits on the viewport itself, next to the mask. The caller still has to
    // assign itemTemplate on the returned list.
    TScroll& scroll = viewport.AddComponent<TScroll>();
    scroll.spacing = spacing;
    // The height assumed for a row; each caller passes the one that its row template works out to.
    scroll.defaultItemSize = itemSize;
    return scroll;
}

/// The reward row of an item: the collection's root lays the rewards out left to right.
template <typename TCollection, typename TItem>
TCollection& RewardRow(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                       SpriteSource sprites) {
    GameObject& row = parts::Child(parent, name, anchor, at, size);
    eui::GridLayoutGroup& grid = row.AddComponent<eui::GridLayoutGroup>();
    // A cell is 84 wide plus a gap of 6, so a row 360 or 420 wide has room for four rewards (354)
    // and one 300 wide for three (264). The height follows the row.
    grid.cellSize = {84, size.y};
    grid.spacing = {6, 0};
    TCollection& collection = row.AddComponent<TCollection>();
    // The row is its own collection root, so the reward items become its children and the grid on
    // the same object places them.
    collection.SetCollectionRoot(&row.GetTransform());
    collection.SetItemTemplate({"RewardItemView", [&sprites](GameObject& item) {
                                    TItem& view = item.AddComponent<TItem>();
                                    // Both pictures are looked up once per item, so the view can
                                    // switch between them later. The coin has to be set first
                                    // because it is also the picture the image starts with.
                                    view.coin = sprites.Find("popup_coin");
                                    view.energy = sprites.Find("popup_energy");
                                    view.rewardImage = &parts::Picture(item, "Reward", {0, 0.5f}, {14, 0}, {22, 22},
                                                                       view.coin);
                                    // Centred at 52 and 56 wide, the label spans 24 to 80: it
                                    // begins where the picture ends and stays inside the 84 of the
                                    // cell.
                                    view.rewardValue = &parts::Label(item, "Value", {0, 0.5f}, {52, 0}, {56, 22}, "0", 15);
                                    // Keeps the label from catching pointer events meant for what
                                    // lies around it.
                                    view.rewardValue->SetRaycastTarget(false);
                                }});
    return collection;
}

/// A collect button: its picture under a canvas group, its caption under another.
template <typename TChanger>
TChanger& CollectButton(GameObject& parent, Vector2 anchor, Vector2 at) {
    // Only this root is placed by the caller; everything below is centred in it, so the button can
    // be moved as one piece.
    GameObject& root = parts::Child(parent, "CollectButton", anchor, at, {150, 40});
    TChanger& changer = root.AddComponent<TChanger>();
    // This group is on the root and so covers the caption too, while textCanvasGroup further down
    // affects the caption alone.
    changer.buttonCanvasGroup = &Group(root);
    // The three states carry no sprite, so they differ in colour alone. They are set before the
    // image is made, because the image takes the nonAvailable colour as its first one.
    changer.nonAvailable = {nullptr, Color{110, 118, 130, 255}};
    changer.available = {nullptr, Color::Hex(0x4fb04a)};
    changer.collected = {nullptr, Color{62, 92, 70, 255}};
    changer.buttonImage = &parts::Panel(root, "Button", {0.5f, 0.5f}, {0, 0}, {150, 40}, changer.nonAvailable.color);
    // The word `template` is required here: buttonImage depends on TChanger, and without it the
    // compiler would read the angle bracket as a comparison.
    changer.button = &changer.buttonImage->GetGameObject().template AddComponent<eui::Button>();
    // The caption is a child of the button's image, so it moves with the button, and has an object
    // of its own to carry the second canvas group.
    GameObject& caption = parts::Child(changer.buttonImage->GetGameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, {150, 40});
    changer.textCanvasGroup = &Group(caption);
    // Starts empty; the changer holds the pointer through which the caption gets its text.
    changer.buttonText = &parts::Label(caption, "Text", {0.5f, 0.5f}, {0, 0}, {146, 36}, "", 16);
    // The caption covers nearly the whole button, so it must not take the clicks that belong to
    // the button.
    changer.buttonText->SetRaycastTarget(false);
    return changer;
}

// The dividing line of a row. Anchored to the lower edge with its centre at 1 and a height of 2,
// it fills exactly the lowest 2 units, and it is 780 wide, 10 short of the row at each end. The
// canvas group lets the row hide it by alpha.
eui::CanvasGroup& BottomLine(GameObject& item) {
    GameObject& line = parts::Picture(item, "BottomLine", {0.5f, 0}, {0, 1}, {kRowWidth - 20, 2}, nullptr, kLine)
                           .GetGameObject();
    return Group(line);
}

// One day of the week: number at the left, rewards in the middle, collect button at the right.
Template DailyBonusItemTemplate(SpriteSource sprites) {
    return {"DailyBonusItemView", [&sprites](GameObject& root) {
                // The pivot is the middle of the upper edge, so a row is placed by its top and
                // extends downwards. Its height of 54 equals the item size given to the daily
                // list; change both together.
                eui::RectTransform::Of(root).Place({0.5f, 1}, {0, 0}, {kRowWidth, 54}, {0.5f, 1});
                DailyBonusView& view = root.AddComponent<DailyBonusView>();
                parts::Picture(root, "Day", {0, 0.5f}, {40, 0}, {44, 40}, nullptr, Color::Hex(0x3b6ea5));
                view.dayNumberText = &parts::Label(root, "DayNumber", {0, 0.5f}, {40, 0}, {44, 40}, "", 20);
                // Centred at 330 and 360 wide, the rewards span 150 to 510, between the day
                // number, which ends at 62, and the button.
                view.collection = &RewardRow<DailyBonusRewardCollection, DailyBonusRewardView>(
                    root, "Rewards", {0, 0.5f}, {330, 0}, {360, 40}, sprites);
                // Measured from the right edge: the button is 150 wide and centred 90 inwards, so
                // it ends 15 before the edge.
                view.buttonSpriteChanger = &CollectButton<DailyBonusButtonSpriteChanger>(root, {1, 0.5f}, {-90, 0});
                view.bottomLine = &BottomLine(root);
            }};
}

// One task of the era: icon, description above its progress bar, and the count at the right. It
// has no button and no reward row, so it needs no sprites.
Template EraTaskItemTemplate() {
    return {"EraTaskView", [](GameObject& root) {
                // The height of 58 equals the item size given to the task list; change both
                // together.
                eui::RectTransform::Of(root).Place({0.5f, 1}, {0, 0}, {kRowWidth, 58}, {0.5f, 1});
                EraTaskView& view = root.AddComponent<EraTaskView>();
                view.taskIcon = &parts::Picture(root, "Icon", {0, 0.5f}, {34, 0}, {40, 40}, nullptr);
                view.description = &parts::Label(root, "Description", {0, 1}, {330, -16}, {560, 24}, "", 16);
                // Added before the bar, since ProgressBar writes the gradients into it.
                view.completableProgressSliderView = &root.AddComponent<CompletableProgressSliderView>();
                view.progressSlider = &ProgressBar(root, "Progress", {0, 0}, {330, 16}, {540, 12},
                                                   view.completableProgressSliderView);
                view.currentProgress = &parts::Label(root, "Current", {1, 0.5f}, {-120, 0}, {60, 24}, "0", 18);
                // The slash never changes, so no field keeps it; the numbers on either side are
                // separate labels that can be updated one by one.
                parts::Label(root, "Slash", {1, 0.5f}, {-86, 0}, {12, 24}, "/", 18);
                view.totalProgress = &parts::Label(root, "Total", {1, 0.5f}, {-52, 0}, {60, 24}, "0", 18);
                view.bottomLine = &BottomLine(root);
            }};
}

// One achievement. Unlike the other rows its height can change, so the root carries a vertical
// layout and a fitter, and its content is split into a fixed goal part and a reward panel that can
// collapse.
Template AchievementItemTemplate(SpriteSource sprites) {
    return {"AchievementItemView", [&sprites](GameObject& root) {
                // The height of 100 is a starting value. The parts add up to 62 + 32 + 4 = 98, and
                // 98 is what the list is given as its default item size.
                eui::RectTransform::Of(root).Place({0.5f, 1}, {0, 0}, {kRowWidth, 100}, {0.5f, 1});
                AchievementItemView& view = root.AddComponent<AchievementItemView>();
                view.layout = &root.AddComponent<eui::VerticalLayoutGroup>();
                view.layout->paddingBottom = 4;
                view.contentSizeFitter = &root.AddComponent<eui::ContentSizeFitter>();
                // Groups name, progress and button into a single child, so the vertical layout
                // treats them as one block 62 high.
                GameObject& top = parts::Child(root, "Goal", {0.5f, 1}, {0, 0}, {kRowWidth, 62});
                view.nameText = &parts::Label(top, "Name", {0, 1}, {200, -14}, {380, 24}, "", 18, kGold);
                view.description = &parts::Label(top, "Description", {0, 1}, {200, -38}, {380, 20}, "", 14);
                // Must exist before the ProgressBar call below, which fills in its gradients.
                view.completableProgressSliderView = &top.AddComponent<CompletableProgressSliderView>();
                view.progressSlider = &ProgressBar(top, "Progress", {0, 0.5f}, {520, 0}, {180, 12},
                                                   view.completableProgressSliderView);
                view.currentProgress = &parts::Label(top, "Current", {0, 0.5f}, {470, 18}, {70, 18}, "0", 14);
                view.totalProgress = &parts::Label(top, "Total", {0, 0.5f}, {570, 18}, {70, 18}, "0", 14);
                view.buttonSpriteChanger = &CollectButton<AchievementButtonSpriteChanger>(top, {1, 0.5f}, {-90, 0});
                // Starts at -62, directly under the goal part.
                GameObject& panel = parts::Child(root, "RewardPanel", {0.5f, 1}, {0, -62}, {kRowWidth, 32});
                view.rewardPanel = &Group(panel);
                view.rewardPanelElement = &panel.AddComponent<eui::LayoutElement>();
                // The height the panel asks of the layout, equal to the size it was created with;
                // lowering it is what lets the row shrink.
                view.rewardPanelElement->preferredHeight = 32;
                view.achievementRewardCollection = &RewardRow<AchievementRewardCollection, AchievementRewardItemView>(
                    panel, "Rewards", {0, 0.5f}, {230, 0}, {420, 30}, sprites);
                view.bottomLine = &BottomLine(root);
                eui::LayoutElement& line = view.bottomLine->GetGameObject().AddComponent<eui::LayoutElement>();
                // Without this the vertical layout would treat the line as a third block beneath
                // the reward panel.
                line.ignoreLayout = true;  // it stays on the item's lower edge
            }};
}

/// The slider and its markers; the markers' root lies over the slider, so a marker's place is measured
/// from the slider's centre.
void Bar(GameObject& root, AProgressView& view, const char* sliderName, Vector2 at, Vector2 size) {
    // No colour component is passed, so the era bars keep the plain green fill.
    view.progressSlider = &ProgressBar(root, sliderName, {0.5f, 0.5f}, at, size);
    // Same anchor, place and size as the slider, so the two centres coincide. Changing one without
    // the other would shift the markers against the bar.
    GameObject& markers = parts::Child(root, "Rewards", {0.5f, 0.5f}, at, size);
    auto& collection = markers.AddComponent<EraRewardRequirementCollection>();
    collection.SetCollectionRoot(&markers.GetTransform());
    collection.SetItemTemplate({"EraRewardItemView", [](GameObject& marker) {
                                    // Anchored at the centre, so a marker starts in the middle of
                                    // the bar until it is given its place.
                                    eui::RectTransform::Of(marker).Place({0.5f, 0.5f}, {0, 0}, {24, 24});
                                    EraRewardItemView& item = marker.AddComponent<EraRewardItemView>();
                                    item.view = &Group(marker);
                                    // A marker starts invisible, so it cannot be seen in the
                                    // middle of the bar before it is placed and shown.
                                    item.view->SetAlpha(0);
                                    item.closeColor = Color{150, 100, 60, 255};
                                    item.openColor = kGold;
                                    item.viewImage = &parts::Picture(marker, "Image", {0.5f, 0.5f}, {0, 0}, {22, 22}, nullptr);
                                }});
    view.requirementCollection = &collection;
}

// Builds one tab button. The caption goes back through `caption` because the text pointers belong
// to BonusView, not to the tab; the pointer must not be null.
TabToggleItemView& Tab(GameObject& parent, const char* name, float x, eui::ToggleGroup& group, eui::Text** caption,
                       const char* key) {
    // Tabs are 220 wide and stand at -240, 0 and 240, which leaves gaps of 20 between them.
    GameObject& root = parts::Child(parent, name, {0.5f, 1}, {x, -74}, {220, 40});
    TabToggleItemView& tab = root.AddComponent<TabToggleItemView>();
    // Has to stay the first child: the toggle below takes its target graphic from child 0.
    tab.nonActiveView = &parts::Panel(root, "NonActive", {0.5f, 0.5f}, {0, 0}, {220, 40}, Color{40, 56, 76, 255})
                             .GetGameObject();
    tab.activeView = &parts::Picture(root, "Active", {0.5f, 0.5f}, {0, 0}, {220, 40}, nullptr, Color::Hex(0x3b6ea5))
                          .GetGameObject();
    // The active picture lies over the inactive one and starts switched off, so a tab looks
    // unselected until its toggle is on.
    tab.activeView->SetActive(false);
    *caption = &parts::Label(root, "Caption", {0.5f, 0.5f}, {0, 0}, {210, 36}, parts::Pattern(key), 17);
    (*caption)->SetRaycastTarget(false);
    // Created after both pictures and the caption, so the badge lies on top of them, in the upper
    // right corner.
    GameObject& badge = parts::Picture(root, "Indication", {1, 1}, {-8, -8}, {14, 14}, nullptr, Color::Hex(0xe74c3c))
                            .GetGameObject();
    tab.indication = &Group(badge);
    // Hidden by alpha until a waiting reward is reported, with the object itself left active.
    tab.indication->SetAlpha(0);
    tab.toggle = &root.AddComponent<eui::Toggle>();
    // Child 0 is the NonActive panel made above. A child inserted before it would silently become
    // the target, or give null if it had no image.
    tab.toggle->SetTargetGraphic(root.GetTransform().GetChild(0).GetGameObject().GetComponent<eui::Image>());
    // Joining the same group is what makes the three tabs exclude one another.
    tab.toggle->SetGroup(&group);
    return tab;
}

}  // namespace

// Builds the bonus window from the outside in: pop-up frame, tab row, then the three contents.
// Widgets are only created and linked to the view's fields here; texts that start empty and the
// data of the lists come later.
Template BonusViewTemplate(SpriteSource sprites) {
    return {"BonusView", [&sprites](GameObject& root) {
                BonusView& view = root.AddComponent<BonusView>();
                // PopUp also makes the background button and stores it through the pointer passed
                // in.
                GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {860, 580});
                window.GetComponent<eui::Image>()->SetColor(kWindow);
                view.titleText = &parts::Label(window, "Title", {0.5f, 1}, {0, -28}, {600, 36}, "", 26);
                view.closeButton = &parts::ButtonWithText(window, "[BonusView] Button - Close", {1, 1}, {-26, -26},
                                                          {36, 36}, Color::Hex(0xc0392b), "X", 20);
                GameObject& tabs = parts::Child(window, "TabsToggleView", {0.5f, 0.5f}, {0, 0}, {860, 580});
                eui::RectTransform::Of(tabs).Stretch();
                view.tabsToggleView = &tabs.AddComponent<TabsToggleView>();
                eui::ToggleGroup& group = tabs.AddComponent<eui::ToggleGroup>();
                // Clicking the tab that is already on must not turn it off, or the window would be
                // left with no tab chosen.
                group.SetAllowSwitchOff(false);
                view.tabsToggleView->dailyBonusToggle = &Tab(tabs, "[BonusView] Toggle - DailyBonus", -240, group,
                                                             &view.dailyBonusText, "bonus.DailyBonus.tab");
                view.tabsToggleView->eraTaskToggle =
                    &Tab(tabs, "[BonusView] Toggle - EraTask", 0, group, &view.eraTaskText, "bonus.EraTask.tab");
                view.tabsToggleView->achievementToggle = &Tab(tabs, "[BonusView] Toggle - Achievement", 240, group,
                                                              &view.achievementText, "bonus.Achievement.tab");
                view.tabsToggleView->dailyBonusToggle->Toggle().SetIsOn(true);  // the daily tab is the first shown
                // The three contents share this size and place and cover one another, so one at a
                // time should be active. In the window, 580 high, the area runs from 124 below the
                // upper edge to 16 above the lower one; the tabs end at 94.
                const Vector2 area{820, 440};
                const Vector2 at{0, -54};
                GameObject& daily = parts::Child(window, "DailyBonusContentView", {0.5f, 0.5f}, at, area);
                view.dailyBonusContentView = &daily.AddComponent<DailyBonusContentView>();
                // The list fills the whole area, with gaps of 8 between rows 54 high.
                view.dailyBonusContentView->scrollView = &ScrollList<DailyBonusScrollView>(daily, 0, 8, 54);
                view.dailyBonusContentView->scrollView->itemTemplate = DailyBonusItemTemplate(sprites);
                GameObject& tasks = parts::Child(window, "EraTaskContentView", {0.5f, 0.5f}, at, area);
                view.eraTaskContentView = &tasks.AddComponent<EraTaskContentView>();
                // Takes the upper 60 of the task area: it is 60 high and centred 30 below the
                // edge.
                GameObject& bar = parts::Child(tasks, "EraTaskBarView", {0.5f, 1}, {0, -30}, {820, 60});
                view.eraTaskBarView = &bar.AddComponent<EraTaskBarView>();
                Bar(bar, *view.eraTaskBarView, "[EraTaskBarView] Slider-EraProgress", {0, 0}, {700, 16});
                // The 64 kept free at the top is the bar's 60 plus a gap of 4, so the rows scroll
                // beneath the bar without running into it.
                view.eraTaskContentView->eraTaskScrollView = &ScrollList<EraTaskScrollView>(tasks, 64, 4, 58);
                view.eraTaskContentView->eraTaskScrollView->itemTemplate = EraTaskItemTemplate();
                GameObject& achievements = parts::Child(window, "AchievementsContentView", {0.5f, 0.5f}, at, area);
                view.achievementContentsView = &achievements.AddComponent<AchievementsContentView>();
                // Of the three lists this is the one whose rows can differ in height, so 98 is the
                // size of a row with its reward panel open, not a fixed one.
                view.achievementContentsView->achievementScrollView =
                    &ScrollList<AchievementScrollView>(achievements, 0, 4, 98);
                view.achievementContentsView->achievementScrollView->itemTemplate = AchievementItemTemplate(sprites);
            }};
}

// The HUD bar: progress slider with reward markers, the crown with its number, and an unseen
// button over the slider.
Template EraProgressViewTemplate(SpriteSource sprites) {
    return {"EraProgressView", [&sprites](GameObject& root) {
                eui::RectTransform::Of(root).Place({0.5f, 1}, {-90, -30}, {320, 44});  // left of the counters
                EraProgressView& view = root.AddComponent<EraProgressView>();
                // Shifted 20 to the right to leave room for the crown: the slider spans -105 to
                // 145 from the centre, and the crown ends at -118.
                Bar(root, view, "[EraProgressView] Slider-EraProgress", {20, 0}, {250, 14});
                view.shiny = &view.progressSlider->GetGameObject().AddComponent<eui::ShineEffect>();
                // The shine is off at first and has to be switched on when it is wanted.
                view.shiny->SetEnabled(false);
                GameObject& crown = parts::Picture(root, "Crown", {0, 0.5f}, {22, 0}, {40, 40}, sprites.Find("popup_coin"),
                                                   kGold)
                                        .GetGameObject();
                view.crown = &crown.GetTransform();
                // The number is a child of the crown, so it follows when the crown is moved or
                // scaled.
                view.currentProgress = &parts::Label(crown, "CurrentProgress", {0.5f, 0.5f}, {0, 0}, {40, 40}, "0", 16,
                                                     Color{40, 30, 10, 255});
                view.currentProgress->SetRaycastTarget(false);
                // a tap anywhere on the bar opens the era's tasks
                eui::Image& over = parts::Panel(root, "[EraProgressView] Button - Bar", {0.5f, 0.5f}, {20, 0}, {260, 40},
                                                Color{0, 0, 0, 0});
                // The panel beneath this button is fully transparent and made last, so it lies
                // over the slider and its markers. At 260 by 40 it gives a far larger target than
                // the slider's 250 by 14, but it does not reach the crown.
                view.sliderButton = &over.GetGameObject().AddComponent<eui::Button>();
            }};
}

// Builds the window that shows an era's rewards: title, reward row and close button. Title and
// button caption start empty.
Template EraRewardViewTemplate(SpriteSource sprites) {
    return {"EraRewardView", [&sprites](GameObject& root) {
                EraRewardView& view = root.AddComponent<EraRewardView>();
                GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {440, 300});
                view.rewardText = &parts::Label(window, "Title", {0.5f, 1}, {0, -34}, {400, 36}, "", 24, kGold);
                // The row is 300 wide, enough for three rewards side by side (264); the shift of
                // 40 to the right moves cells that fill from the left nearer to the middle.
                view.eraTaskBarRewardCollection = &RewardRow<EraTaskBarRewardItemCollection, EraTaskBarRewardItemView>(
                    window, "Rewards", {0.5f, 0.5f}, {40, 10}, {300, 40}, sprites);
                // The last argument receives the caption's label, so the view can set its text
                // later.
                view.closeButton = &parts::ButtonWithText(window, "[EraRewardView] Button-Close", {0.5f, 0}, {0, 46},
                                                          {200, 48}, Color::Hex(0x4fb04a), "", 20, &view.closeButtonText);
            }};
}

}  // namespace terrarch::ui::screens
