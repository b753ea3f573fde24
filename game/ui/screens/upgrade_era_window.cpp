// The upgrade-era window and its layout.
#include "game/ui/screens/upgrade_era_window.hpp"

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::screens {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
namespace parts = framework::parts;

// Builds the pop-up shown for a new era and fills it with the technologies that era has opened.
// Two template functions create the widgets and store their pointers in the views, which must
// happen before the controller uses a view. At each showing the controller reads the current era,
// keeps the opened nodes and has the view rebuild its row of icons. The window's texts are set by
// key, both in the template and in LocalizableFields.
constexpr framework::EWindowLayer kUpgradeEraLayer = framework::EWindowLayer::Local;
// Used for the item's own size and for the grid's cell, so the two cannot drift apart.
constexpr Vector2 kIconCell{56, 56};

}  // namespace

// Takes the pointer by value and moves it on, which avoids a second change of the reference count.
// It may be null.
void UpgradeEraItemView::SetSprite(std::shared_ptr<const engine::render::Sprite> sprite) {
    image->SetSprite(std::move(sprite));
}

void UpgradeEraView::SetParameters(const std::vector<progression::PreviewData>& previewData,
                                   const core::PixelSpriteCatalogue& sprites) {
    // Without this each showing would add its icons after those of the last one.
    itemCollection->Clear();
    for (const progression::PreviewData& node : previewData)
        itemCollection->Create().SetSprite(node.Icon.empty() ? nullptr : sprites.Find(node.Icon));
}

void UpgradeEraController::Initialize() {
    _closableHandler.Initialize(View, kUpgradeEraLayer);
    _backgroundClosableHandler.Initialize(View, kUpgradeEraLayer);
}

// Does the whole job afresh at each showing, so an era reached since the last one is picked up
// without any subscription.
void UpgradeEraController::OnShow() {
    _currentEra = _technologiesState.Era().Value();
    std::vector<progression::PreviewData> opened;
    // The opened nodes are moved out and not copied, which empties them in the list being walked;
    // this relies on GetData returning a list of its own and not the service's storage.
    for (progression::PreviewData& node : _eraService.GetData(_currentEra))
        if (node.State == progression::ETechnologyState::Opened) opened.push_back(std::move(node));
    View.SetParameters(opened, _sprites);
}

// The keys repeat those given to the template's labels, so a changed key has to be changed in both
// places.
std::vector<platform::LocalizableField> UpgradeEraView::LocalizableFields() const {
    return {platform::Localized("closeButtonText", closeButtonText, "text.ok"),
            platform::Localized("newEpochText", newEpochText, "upgrade_era.new_epoch"),
            platform::Localized("congratsText", congratsText, "upgrade_era.congrats"),
            platform::Localized("learnNewTechnologyText", learnNewTechnologyText, "upgrade_era.learn")};
}

engine::scene::Template UpgradeEraItemViewTemplate() {
    return {"UpgradeEraItemView", [](GameObject& root) {
                UpgradeEraItemView& item = root.AddComponent<UpgradeEraItemView>();
                eui::RectTransform::Of(root).Place({0, 1}, {0, 0}, kIconCell);
                root.AddComponent<eui::Image>().SetColor(Color::Hex(0x3f5a78));
                // A picture of 48 in a cell of 56 leaves a border of (56 - 48) / 2 = 4 units of
                // the background colour on each side.
                item.image = &parts::Picture(root, "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48}, nullptr);
            }};
}

engine::scene::Template UpgradeEraViewTemplate() {
    return {"UpgradeEraView", [](GameObject& root) {
                UpgradeEraView& view = root.AddComponent<UpgradeEraView>();
                // PopUp receives the address of the view's field for the background button; the
                // returned window is the parent of all that follows.
                GameObject& window = parts::PopUp(root, &view.backgroundCloseButton, {560, 360});
                view.newEpochText = &parts::Label(window, "NewEpoch", {0.5f, 1}, {0, -30}, {500, 40},
                                                  parts::Pattern("upgrade_era.new_epoch"), 28);
                view.congratsText = &parts::Label(window, "Congrats", {0.5f, 1}, {0, -72}, {500, 30},
                                                  parts::Pattern("upgrade_era.congrats"), 18);
                view.learnNewTechnologyText = &parts::Label(window, "LearnNewTechnology", {0.5f, 1}, {0, -112},
                                                            {500, 26}, parts::Pattern("upgrade_era.learn"), 16,
                                                            Color{170, 186, 204, 255});
                // Seven cells fit across: 7 * 56 + 6 * 8 = 440, while an eighth would need 504 of
                // the 500. The height of 120 holds exactly two rows, 56 + 8 + 56.
                GameObject& row = parts::Child(window, "Technologies", {0.5f, 0.5f}, {0, -10}, {500, 120});
                auto& grid = row.AddComponent<eui::GridLayoutGroup>();
                grid.cellSize = kIconCell;
                grid.spacing = {8, 8};
                view.itemCollection = &row.AddComponent<UpgradeEraItemCollection>();
                // The collection needs both its template and its root before SetParameters first
                // calls Create.
                view.itemCollection->SetItemTemplate(UpgradeEraItemViewTemplate());
                view.itemCollection->SetCollectionRoot(&row.GetTransform());
                // Two fields are filled at once: the button is returned, and its text comes back
                // through the last argument.
                view.closeButton = &parts::ButtonWithText(window, "[UpgradeEraView] Button - Close", {0.5f, 0},
                                                          {0, 45}, {160, 48}, Color::Hex(0x4fb04a),
                                                          parts::Pattern("text.ok"), 20, &view.closeButtonText);
            }};
}

}  // namespace terrarch::ui::screens
