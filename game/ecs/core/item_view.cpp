// Showing a delivered item over its carrier, and letting go of both.
#include "game/ecs/core/item_view.hpp"

#include <cmath>
#include <utility>

#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/constant_values.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::ecs::core::Impls::Items {

using generated::GameEntity;
using generated::ItemEntity;

// Shows an item's icon above its carrier, holding a retained reference to each entity meanwhile.
// Subscribe takes the references and listens for the carrier's position and destruction; LetGo
// undoes this. The destructor, Unsubscribe and InternalClear all reach LetGo, so each pointer is
// nulled as it is taken and a repeated call releases nothing twice.
ItemView::~ItemView() {
    LetGo();
}

void ItemView::Subscribe(ItemEntity& item) {
    if (!_game || !_itemIconsDatabase || !_sprites)
        throw std::logic_error("[ItemView] Linked before injection");
    _itemEntity = &item;
    item.Retain();
    spriteRenderer.SetEnabled(true);
    // Cleared first, so an item without a type or a known icon does not show the sprite of an
    // earlier one.
    spriteRenderer.SetSprite(nullptr);
    if (item.HasItemType()) {
        if (const auto icon = _itemIconsDatabase->GetIcon(item.ItemType().Value))
            spriteRenderer.SetSprite(_sprites->Find(*icon));
    }
    GameEntity* carrier = item.HasOwner() ? _game->GetEntityWithUid(item.Owner().Uid) : nullptr;
    if (!carrier) {
        engine::app::Log::Error("[ItemView] The carrier of {} does not exist", item.ToString());
        spriteRenderer.SetEnabled(false);
        GetTransform().SetPosition(terrarch::core::ConstantValues::HiddenPosition);
        return;
    }
    _gameEntity = carrier;
    carrier->Retain();
    _carrierDestroyed = carrier->OnWillBeDestroyed().Add([this](engine::ecs::Entity&) { StopFollowing(); });
    carrier->AddPositionAddedListener(this);
    // Places the view at once instead of waiting for the carrier's next position change.
    if (carrier->HasPosition()) OnPositionAdded(*carrier, carrier->Position().Value);
}

void ItemView::OnPositionAdded(GameEntity& /*entity*/, terrarch::core::Vector2 value) {
    GetTransform().SetPosition({value.x, value.y + OFFSET_Y, 0});
    // A lower y gives a higher order: y 2 yields the offset minus 79, y 2.5 the offset minus 99.
    spriteRenderer.SetSortingOrder(static_cast<int>(
        std::floor(terrarch::core::ConstantValues::DEFAULT_ORDER_OFFSET + 1 - 40.0f * value.y)));
}

void ItemView::StopFollowing() {
    GameEntity* carrier = std::exchange(_gameEntity, nullptr);
    if (!carrier) return;
    _carrierDestroyed.Dispose();
    if (carrier->IsEnabled() && carrier->HasPositionAddedListener())
        carrier->RemovePositionAddedListener(this, true);
    // Comes last because the calls above still use the carrier.
    carrier->Release();
}

void ItemView::LetGo() {
    StopFollowing();
    if (ItemEntity* item = std::exchange(_itemEntity, nullptr)) item->Release();
}

void ItemView::Unsubscribe(ItemEntity& /*item*/) {
    LetGo();
}

void ItemView::InternalClear() {
    // an item destroyed before its view is unlinked gets no Unsubscribe: let go of it here
    LetGo();
    if (_despawn) {
        _despawn();
    } else {
        Destroy();
    }
}

}  // namespace terrarch::ecs::core::Impls::Items
