// The tool panel's views.
#include "game/ui/screens/tool_panel_views.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ui/shell/settings_panels.hpp"

namespace terrarch::ui::screens {

// Turns back on what Clear() switched off for a blank cell. Whether the toggle itself is enabled
// is left to SetLocked().
void ToolItemView::SetIcon(const core::SpriteRef& sprite) {
    toggle->SetInteractable(true);
    icon->SetEnabled(true);
    icon->SetSprite(sprite);
}

void ToolItemView::SetLocked(data::ELockType lockType) {
    const bool unlocked = lockType == data::ELockType::None;
    // The lock acts on the component's enabled state, apart from the interactable flag that
    // SetIcon() writes, so SetIcon() cannot unlock a cell.
    toggle->SetEnabled(unlocked);
    // the toggle shows its selection image while on; a locked cell shows none
    selectImage->SetEnabled(unlocked && toggle->IsOn());
    unlockButton->GetGameObject().SetActive(!unlocked);
    technologyIcon->SetEnabled(lockType == data::ELockType::Technology);
    icon->SetColor(unlocked ? unlockedColor : lockedColor);
    manaPriceText->SetEnabled(unlocked);
}

void ToolItemView::SetManaPrice(std::int32_t price) {
    // Zero and negative prices both give no text: 0 shows nothing, 25 shows "25".
    manaPriceText->SetText(price < 1 ? std::string() : std::to_string(price));
}

void ToolItemView::Clear() {
    icon->SetEnabled(false);
    // SetLocked() may have disabled the toggle for the cell's former tool, so it is enabled again
    // here.
    toggle->SetEnabled(true);
    toggle->SetIsOn(false);
    toggle->SetInteractable(false);
    selectImage->SetEnabled(false);
    manaPriceText->SetEnabled(true);
    manaPriceText->SetText(std::string());
    unlockButton->GetGameObject().SetActive(false);
    ToolType.reset();
}

void UiToolPooledCollection::OnCreated(ToolItemView& view) {
    framework::UiPooledCollection<ToolItemView>::OnCreated(view);
    // The grid layout follows sibling order, so a reused cell must leave its old place for the
    // end.
    view.GetTransform().SetAsLastSibling();
    view.Clear();  // a new copy looks like a cell given back
}

void UiToolPooledCollection::OnDespawn(ToolItemView& view) {
    framework::UiPooledCollection<ToolItemView>::OnDespawn(view);
    view.Clear();
}

void ToolPanelView::SetToolPanelActive(bool isActive) {
    // Both flags come from one argument, so one block is switched on as the other goes off.
    toolsContainer->SetActive(isActive);
    mainInfoView->GetGameObject().SetActive(!isActive);
}

}  // namespace terrarch::ui::screens
