// The view of an item being delivered: its icon above the unit that carries it.
#pragma once

#include <functional>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/item_entity.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}

namespace terrarch::ecs::core::Impls::Items {

/// Follows the carrier (the Game entity whose Uid is the item's owner) until the item is unlinked or the
/// carrier is destroyed; then it stays where it was. An item whose carrier does not exist is an error: its
/// view stays hidden.
class ItemView final : public LinkableBehaviourView<generated::ItemEntity>,
                       public generated::IPositionAddedListener,
                       public terrarch::core::IDespawnable {
  public:
    static constexpr float OFFSET_Y = 1.4f;
    using InjectMethod = engine::di::Inject<IGameUtils&, const data::IItemIconsDatabase&,
                                            const terrarch::core::PixelSpriteCatalogue&>;

    explicit ItemView(engine::render::SpriteRenderer& spriteRenderer) : spriteRenderer(spriteRenderer) {}
    ~ItemView() override;
    void Construct(IGameUtils& game, const data::IItemIconsDatabase& icons,
                   const terrarch::core::PixelSpriteCatalogue& sprites) {
        _game = &game;
        _itemIconsDatabase = &icons;
        _sprites = &sprites;
    }

    /// Of the carrier: stands one row above it, drawn over an object at the carrier's height.
    void OnPositionAdded(generated::GameEntity& entity, terrarch::core::Vector2 value) override;
    void SetDespawn(std::function<void()> callback) override { _despawn = std::move(callback); }

  protected:
    void Subscribe(generated::ItemEntity& item) override;
    void Unsubscribe(generated::ItemEntity& item) override;
    void InternalClear() override;

  private:
    void StopFollowing();
    /// Stops following the carrier and releases the item; nothing when already done.
    void LetGo();

    engine::render::SpriteRenderer& spriteRenderer;
    IGameUtils* _game = nullptr;
    const data::IItemIconsDatabase* _itemIconsDatabase = nullptr;
    const terrarch::core::PixelSpriteCatalogue* _sprites = nullptr;
    generated::ItemEntity* _itemEntity = nullptr;
    generated::GameEntity* _gameEntity = nullptr;
    engine::app::Connection _carrierDestroyed;
    std::function<void()> _despawn;
};

}  // namespace terrarch::ecs::core::Impls::Items
