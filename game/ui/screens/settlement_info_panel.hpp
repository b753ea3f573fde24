// The settlement information window: the settlement the select-settlement tool picked, its counts, age and
// leader, and the items it owns, kept current while the window is open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/ui_view.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/item_components.hpp"
#include "game/ecs/generated/settlement_components.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::data {
class IItemIconsDatabase;
}
namespace terrarch::ecs::core {
class IGameUtils;
class IInputUtils;
class IItemUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class ItemContext;
class ItemEntity;
class SettlementEntity;
}  // namespace terrarch::ecs::generated
namespace terrarch::engine::ui {
class Button;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::screens {

/// One item of the shown settlement: its icon and amount, followed until the item is destroyed (then the
/// view leaves its collection by itself) or the view is hidden.
class ItemInformationView final : public core::UiView,
                                  public core::IDespawnable,
                                  public ecs::generated::IItemDestroyedAddedListener,
                                  public ecs::generated::IAmountAddedListener,
                                  public ecs::generated::IItemTypeAddedListener {
  public:
    using InjectMethod =
        engine::di::Inject<const data::IItemIconsDatabase&, const core::PixelSpriteCatalogue&>;
    void Construct(const data::IItemIconsDatabase& icons, const core::PixelSpriteCatalogue& sprites) {
        _itemIconsDatabase = &icons;
        _sprites = &sprites;
    }
    void SetDespawn(std::function<void()> despawn) override { _despawn = std::move(despawn); }

    /// Follows `item` and shows its amount and type when it has them.
    void Subscribe(ecs::generated::ItemEntity& item);
    /// Stops following; nothing when it follows nothing.
    void Unsubscribe();
    /// The followed item, or nullptr.
    ecs::generated::ItemEntity* Item() const { return _itemEntity; }

    void OnDestroyedAdded(ecs::generated::ItemEntity& entity) override;
    void OnAmountAdded(ecs::generated::ItemEntity& entity, std::int32_t value) override;
    void OnItemTypeAdded(ecs::generated::ItemEntity& entity, data::EItemType value) override;

    // Editor data.
    engine::ui::Image* image = nullptr;
    engine::ui::Text* itemCountText = nullptr;

  protected:
    void OnHide() override { Unsubscribe(); }

  private:
    const data::IItemIconsDatabase* _itemIconsDatabase = nullptr;
    const core::PixelSpriteCatalogue* _sprites = nullptr;
    ecs::generated::ItemEntity* _itemEntity = nullptr;
    engine::rx::CompositeDisposable _itemDisposables;
    std::function<void()> _despawn;
};

/// The pooled item views of the items block; a view that leaves by itself is announced on OnItemDespawn.
class UiResourceInformationPooledCollection final
    : public framework::UiDespawnablePooledCollection<ItemInformationView> {};

/// The items block: the grid of item views, or the no-items label when there are none.
class ResourcesInformationView final : public core::UiView {
  public:
    int MinVerticalPadding() const { return minVerticalPadding; }
    int MaxVerticalPadding() const { return maxVerticalPadding; }
    int HorizontalPadding() const { return horizontalPadding; }
    engine::ui::Text& ResourcesLabel() const { return *resourcesLabel; }
    engine::ui::GridLayoutGroup& ResourcesGroup() const { return *resourcesGroup; }
    UiResourceInformationPooledCollection& ResourcesInformationCollection() const {
        return *resourcesInformationCollection;
    }

    // Editor data: the grid's paddings with and without items, and its parts.
    int minVerticalPadding = 0;
    int maxVerticalPadding = 0;
    int horizontalPadding = 0;
    engine::ui::Text* resourcesLabel = nullptr;
    engine::ui::GridLayoutGroup* resourcesGroup = nullptr;
    UiResourceInformationPooledCollection* resourcesInformationCollection = nullptr;
};

class ISettlementResourceInformationHandler {
  public:
    virtual ~ISettlementResourceInformationHandler() = default;
    virtual void Initialize(ResourcesInformationView& view, framework::EWindowLayer layer) = 0;
    /// Lists the items of the target and follows which items it gets from then on.
    virtual void OnShow() = 0;
    /// Stops following and empties the list; nothing when not shown.
    virtual void OnHide() = 0;
};

/// The items of one owner (the target) while shown: one view per item, added when an item gets the target
/// as its owner, removed when the item is destroyed or given to another owner.
class AResourceInformationHandler : public framework::APanelHandler<ResourcesInformationView>,
                                    public ISettlementResourceInformationHandler,
                                    public ecs::generated::IItemAnyOwnerAddedListener {
  public:
    AResourceInformationHandler(ecs::generated::ItemContext& items, ecs::core::IItemUtils& itemUtils,
                                ecs::core::IInputUtils& inputUtils)
        : _items(items), _itemUtils(itemUtils), _inputUtils(inputUtils) {}
    void Initialize(ResourcesInformationView& view, framework::EWindowLayer layer) override {
        framework::APanelHandler<ResourcesInformationView>::Initialize(view, layer);
    }
    void OnShow() override;
    void OnHide() override;
    void OnAnyOwnerAdded(ecs::generated::ItemEntity& item, ecs::core::Uid owner) override;
    /// The owner whose items are listed; the empty Uid when not shown.
    ecs::core::Uid TargetUid() const { return _targetUid; }

  protected:
    virtual ecs::core::Uid GetTargetUid(ecs::core::IInputUtils& inputUtils) = 0;

  private:
    void ShowItem(ecs::generated::ItemEntity& item);
    ItemInformationView* ViewOf(const ecs::generated::ItemEntity& item) const;
    void OnItemCountChange();
    void ConfigureResourcesView(bool hasResources);

    ecs::generated::ItemContext& _items;
    ecs::core::IItemUtils& _itemUtils;
    ecs::core::IInputUtils& _inputUtils;
    ecs::generated::ItemEntity* _resourceListenerEntity = nullptr;
    engine::rx::Disposable _anyOwnerListener;
    bool _listenerAlive = false;
    engine::rx::Disposable _listenerDestroyed;
    engine::rx::Disposable _despawnDisposable;
    ecs::core::Uid _targetUid;
    bool _shown = false;
};

/// The items of the settlement picked last with the select-settlement tool.
class SettlementResourceInformationHandler final
    : public AResourceInformationHandler,
      public ecs::core::IContextAccess<ecs::generated::ItemContext> {
  public:
    using Inject =
        engine::di::Inject<ecs::generated::ItemContext&, ecs::core::IItemUtils&, ecs::core::IInputUtils&>;
    using Contracts = engine::di::Contracts<ISettlementResourceInformationHandler>;
    using AResourceInformationHandler::AResourceInformationHandler;

  protected:
    ecs::core::Uid GetTargetUid(ecs::core::IInputUtils& inputUtils) override;
};

class SettlementInformationView final : public core::UiView,
                                        public framework::IClosableView,
                                        public framework::IBackgroundClosableView,
                                        public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *closableBackground; }

    engine::ui::Text& SettlementName() const { return *settlementName; }
    engine::ui::Text& PopulationCountText() const { return *populationCountText; }
    engine::ui::Text& BuildingsText() const { return *buildingsText; }
    engine::ui::Text& AreaText() const { return *areaText; }
    engine::ui::Text& BornText() const { return *bornText; }
    engine::ui::Text& DeathsText() const { return *deathsText; }
    engine::ui::Text& InfectedText() const { return *infectedText; }
    engine::ui::Text& VillageAgeText() const { return *villageAgeText; }
    engine::ui::Text& LeaderText() const { return *leaderText; }
    engine::ui::Text& KingdomText() const { return *kingdomText; }
    engine::ui::Text& KingText() const { return *kingText; }
    engine::ui::Button& RenameSettlement() const { return *renameSettlement; }
    screens::ResourcesInformationView& ResourcesInformationView() const { return *resourcesInformationView; }

    // Editor data: the values, their captions (the layout's), the buttons and the items block.
    engine::ui::Text* settlementName = nullptr;
    engine::ui::Text* populationCountText = nullptr;
    engine::ui::Text* buildingsText = nullptr;
    engine::ui::Text* areaText = nullptr;
    engine::ui::Text* bornText = nullptr;
    engine::ui::Text* deathsText = nullptr;
    engine::ui::Text* infectedText = nullptr;
    engine::ui::Text* villageAgeText = nullptr;
    engine::ui::Text* leaderText = nullptr;
    engine::ui::Text* kingdomText = nullptr;
    engine::ui::Text* kingText = nullptr;
    engine::ui::Text* populationLabel = nullptr;
    engine::ui::Text* buildingsLabel = nullptr;
    engine::ui::Text* areaLabel = nullptr;
    engine::ui::Text* bornLabel = nullptr;
    engine::ui::Text* deathsLabel = nullptr;
    engine::ui::Text* infectedLabel = nullptr;
    engine::ui::Text* villageLabel = nullptr;
    engine::ui::Text* leaderLabel = nullptr;
    engine::ui::Text* kingdomLabel = nullptr;
    engine::ui::Text* kingLabel = nullptr;
    engine::ui::Button* renameSettlement = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* closableBackground = nullptr;
    screens::ResourcesInformationView* resourcesInformationView = nullptr;
};

/// Binds the view to the current settlement at each showing and lets go at each hiding. The destruction of
/// the settlement lets go as well but leaves the window open with the last texts. A current settlement that
/// names no entity any more changes nothing.
class SettlementInformationController final : public framework::UiController<SettlementInformationView>,
                                              public engine::di::IInitializable,
                                              public engine::di::IDisposable,
                                              public ecs::generated::ISettlementNameAddedListener,
                                              public ecs::generated::ISettlementDeathsAddedListener,
                                              public ecs::generated::IBornAddedListener,
                                              public ecs::generated::ISettlementPopulationAddedListener,
                                              public ecs::generated::IMaxPopulationAddedListener,
                                              public ecs::generated::IAreaAddedListener,
                                              public ecs::generated::ISettlementBuildingsAddedListener,
                                              public ecs::generated::ISettlementInfectedAddedListener,
                                              public ecs::generated::ISettlementAgeAddedListener,
                                              public ecs::generated::ILeaderAddedListener,
                                              public ecs::generated::ISettlementDestroyedAddedListener {
  public:
    using Inject =
        engine::di::Inject<ecs::core::ISettlementUtils&, ecs::core::IInputUtils&, ecs::core::IGameUtils&,
                           ISettlementResourceInformationHandler&, framework::IClosableHandler&,
                           framework::IBackgroundClosableHandler&, SettlementInformationView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    SettlementInformationController(ecs::core::ISettlementUtils& settlement,
                                    ecs::core::IInputUtils& inputUtils, ecs::core::IGameUtils& game,
                                    ISettlementResourceInformationHandler& resourceInformationHandler,
                                    framework::IClosableHandler& closableHandler,
                                    framework::IBackgroundClosableHandler& backgroundClosableHandler,
                                    SettlementInformationView& view)
        : framework::UiController<SettlementInformationView>(view),
          _settlement(settlement),
          _inputUtils(inputUtils),
          _game(game),
          _resourceInformationHandler(resourceInformationHandler),
          _closableHandler(closableHandler),
          _backgroundClosableHandler(backgroundClosableHandler) {}
    void Initialize() override;
    void Dispose() override;

    void OnNameAdded(ecs::generated::SettlementEntity& entity, const std::string& value) override;
    void OnDeathsAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnBornAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnPopulationAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnMaxPopulationAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnAreaAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnBuildingsAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnInfectedAdded(ecs::generated::SettlementEntity& entity, std::int32_t value) override;
    void OnAgeAdded(ecs::generated::SettlementEntity& entity, ecs::core::AgeDate value) override;
    void OnLeaderAdded(ecs::generated::SettlementEntity& entity, ecs::core::Uid uid) override;
    void OnDestroyedAdded(ecs::generated::SettlementEntity& entity) override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void SetPopulation(ecs::generated::SettlementEntity& entity);

    ecs::core::ISettlementUtils& _settlement;
    ecs::core::IInputUtils& _inputUtils;
    ecs::core::IGameUtils& _game;
    ISettlementResourceInformationHandler& _resourceInformationHandler;
    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::rx::CompositeDisposable _disposables;
    engine::rx::CompositeDisposable _entityDisposables;
};

class SettlementInformationWindow final : public framework::WindowBase {
  public:
    static constexpr const char* kName = "SettlementInformation";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<SettlementInformationController>(); }
};

}  // namespace terrarch::ui::screens
