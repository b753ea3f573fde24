// The debug panel's layout, made in code as an editor would have set it.
#include "game/debug/debug_view.hpp"

#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/data/enum_traits.hpp"

namespace terrarch::debug {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;

constexpr int kDebugCanvasOrder = 100;  // over every canvas of the game
constexpr float kReadoutFont = 14;
constexpr float kButtonFont = 14;
// The alpha of 200 out of 255 lets the game show faintly through the panel.
const Color kPanelColor{20, 24, 32, 200};
const Color kButtonColor = Color::Hex(0x3f5a78);

// Every control of the view is made through here. `anchor` is a fraction of the parent's
// rectangle, with {0, 1} its top left and {1, 1} its top right, and `at` is the offset from that
// point. Y grows upwards, so controls hung from a top edge have negative offsets.
GameObject& Child(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject& o = eui::CreateUiObject(parent.GetScene(), name, &parent.GetTransform());
    eui::RectTransform::Of(o).Place(anchor, at, size);
    return o;
}

// Readouts hang from the top left corner. Each is 18 high and the callers step `y` by 18 (-12,
// -30, -48, -66), so the lines stack without gap or overlap. The text is left unset for the
// readout systems to fill in.
eui::Text& Readout(GameObject& parent, const char* name, float y) {
    eui::Text& text = Child(parent, name, {0, 1}, {90, y}, {170, 18}).AddComponent<eui::Text>();
    text.SetFontSize(kReadoutFont);
    text.SetColor(engine::render::colors::White);
    text.SetAlignment(eui::Text::Alignment::Left);
    return text;
}

// The caption is a child object as large as the button and must stay its first child, because the
// combination buttons find their text again through GetChild(0).
eui::Button& Button(GameObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                    const char* caption) {
    GameObject& o = Child(parent, name, anchor, at, size);
    o.AddComponent<eui::Image>().SetColor(kButtonColor);
    eui::Button& button = o.AddComponent<eui::Button>();
    eui::Text& label = Child(o, "Text", {0.5f, 0.5f}, {0, 0}, size).AddComponent<eui::Text>();
    label.SetText(caption);
    label.SetFontSize(kButtonFont);
    label.SetColor(engine::render::colors::White);
    label.SetAlignment(eui::Text::Alignment::Center);
    return button;
}

}  // namespace

// Builds one button for each reel symbol through `makeItem`, which must be set before this runs;
// the template does so right after adding the component.
void DebugSlotsCombinationButtonsView::Start() {
    // A repeated start leaves the existing buttons alone, so no symbol gets a second button or a
    // second subscription.
    if (!_items.empty()) return;
    // Counting from 0 and casting works only while the enum's values run without gaps from 0 to
    // its count minus one.
    for (int symbol = 0; symbol < static_cast<int>(data::kEnumCount<data::EReelSymbolType>); ++symbol) {
        const auto type = static_cast<data::EReelSymbolType>(symbol);
        CombinationButtonItemView& item = makeItem(GetGameObject(), symbol);
        item.text->SetText(std::string(data::EnumName(type)));
        // `type` is captured by value, so each button keeps its own symbol after the loop moves
        // on. The symbol is sent out before the panel closes, so listeners have already handled
        // the click when it disappears. `slotsPanel` may be null, and then nothing is closed.
        _clicks.Add(item.button->OnClickAsObservable().Subscribe([this, type](engine::rx::Unit) {
            _combinationClick.OnNext(type);
            if (slotsPanel) slotsPanel->SetActive(false);
        }));
        _items.push_back(&item);
    }
}

// Button clicks are cut off first, so none can reach the stream once it has completed. Completing
// it then tells the listeners that no more symbols will come, and the base class clean-up runs
// last.
void DebugSlotsCombinationButtonsView::OnDestroy() {
    _clicks.Dispose();
    _combinationClick.OnCompleted();
    engine::ui::UiBehaviour::OnDestroy();
}

engine::scene::Template DebugCanvasTemplate() {
    return {"DebugCanvas", [](GameObject& root) {
                eui::RectTransform::Of(root);  // a top-level canvas spans the screen through its rectangle
                root.AddComponent<eui::Canvas>().SetSortingOrder(kDebugCanvasOrder);
                // The raycaster lets pointer clicks find the buttons on this canvas.
                root.AddComponent<eui::GraphicRaycaster>();
            }};
}

// Builds the whole tree and stores the controls in the view as it goes. The debug systems use
// those pointers without testing them, so a control taken out here needs its system changed too.
engine::scene::Template DebugViewTemplate() {
    return {
        "DebugView", [](GameObject& root) {
            eui::RectTransform::Of(root).Stretch();
            DebugView& view = root.AddComponent<DebugView>();
            view.debugViewGroup = &root.AddComponent<eui::CanvasGroup>();
            view.fpsText = &Readout(root, "Fps", -12);
            view.timeScaleText = &Readout(root, "TimeScale", -30);
            view.totalAllocatedMemoryText = &Readout(root, "TotalAllocatedMemory", -48);
            view.totalReservedMemoryText = &Readout(root, "TotalReservedMemory", -66);
            // Offsets count to a control's centre: at -40 and 70 wide, this button ends 5 from the
            // right edge. The Hide button at -115 spans -150 to -80, which leaves 5 between the
            // two.
            view.openDebugButton = &Button(root, "OpenDebug", {1, 1}, {-40, -20}, {70, 28}, "Debug");
            view.hideUiButton = &Button(root, "HideUi", {1, 1}, {-115, -20}, {70, 28}, "Hide");

            // At 300 high and centred on -190, the panel starts at -40, just below the two
            // buttons, which end at -34. Its own buttons step down by 40 from -60, and the last,
            // at -220, ends at -235, so one more at -260 still fits.
            GameObject& panel = Child(root, "Panel", {1, 1}, {-110, -190}, {210, 300});
            panel.AddComponent<eui::Image>().SetColor(kPanelColor);
            view.rootGo = &panel;
            view.debugPanelGroup = &panel.AddComponent<eui::CanvasGroup>();
            GameObject& slider = Child(panel, "TimeScaleSlider", {0.5f, 1}, {0, -20}, {180, 16});
            slider.AddComponent<eui::Image>().SetColor(Color::Hex(0x2b2f3a));
            // Fill has no size of its own; the slider lays it out once it is handed over as the
            // fill rectangle.
            GameObject& fill = Child(slider, "Fill", {0, 0}, {0, 0}, {0, 0});
            fill.AddComponent<eui::Image>().SetColor(Color::Hex(0x4fb04a));
            GameObject& handle = Child(slider, "Handle", {0, 0}, {0, 0}, {12, 22});
            handle.AddComponent<eui::Image>().SetColor(engine::render::colors::White);
            view.timeScaleSlider = &slider.AddComponent<eui::Slider>();
            view.timeScaleSlider->SetFillRect(&eui::RectTransform::Of(fill));
            view.timeScaleSlider->SetHandleRect(&eui::RectTransform::Of(handle));
            view.consoleButton = &Button(panel, "Console", {0.5f, 1}, {0, -60}, {180, 30}, "Console");
            view.dropDailyLimitButton =
                &Button(panel, "DropDailyLimit", {0.5f, 1}, {0, -100}, {180, 30}, "Drop daily limit");
            view.openAllTechnologiesButton =
                &Button(panel, "OpenAllTechnologies", {0.5f, 1}, {0, -140}, {180, 30}, "Open technologies");
            view.nullifyRestoreEnergyButton =
                &Button(panel, "NullifyRestoreEnergy", {0.5f, 1}, {0, -180}, {180, 30}, "Restore energy now");
            view.localPushButton = &Button(panel, "LocalPush", {0.5f, 1}, {0, -220}, {180, 30}, "Local push");
            // the slot combinations in a column left of the panel; a click closes the panel to watch the spin
            GameObject& slots = Child(panel, "SlotsCombinationButtonsView", {0, 1}, {-70, -150}, {120, 300});
            view.slotsCombinationButtonsView = &slots.AddComponent<DebugSlotsCombinationButtonsView>();
            // This is the same object as `rootGo`. The column is a child of the panel, so it is
            // shown and hidden together with it.
            view.slotsCombinationButtonsView->slotsPanel = &panel;
            // Captures nothing, so it can be called long after this template function has
            // returned. Rows are 36 apart and 30 high, leaving gaps of 6: index 0 sits at -16 and
            // index 2 at -88. The column's 300 holds indexes 0 to 7, the last ending at -283. The
            // caption starts empty because Start() writes the symbol's name.
            view.slotsCombinationButtonsView->makeItem = [](GameObject& parent, int index) -> CombinationButtonItemView& {
                eui::Button& button = Button(parent, "CombinationButtonItemView", {0.5f, 1},
                                             {0, -16 - 36 * static_cast<float>(index)}, {116, 30}, "");
                auto& item = button.GetGameObject().AddComponent<CombinationButtonItemView>();
                item.button = &button;
                item.text = button.GetGameObject().GetTransform().GetChild(0).GetGameObject().GetComponent<eui::Text>();
                return item;
            };
            panel.SetActive(false);  // opened by the Debug button
        }};
}

}  // namespace terrarch::debug
