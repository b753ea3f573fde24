// The world-slot screens: the slot list "SelectWorld", the slot window "SaveLoadWorld" that saves, loads and
// deletes one slot, and "CreateWorld", which starts a new world. Each destructive step asks in the
// confirmation window and runs behind the waiting window, which closes only once the work has completed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/template.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_view.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::render {
class Texture;
}
namespace terrarch::engine::ui {
class Button;
class RawImage;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::persistence {
class IWorldPreviewService;
class IWorldSlotsService;
}  // namespace terrarch::persistence

namespace terrarch::ui::screens {

/// One slot button of the list, in one of three looks.
class SelectWorldItem final : public core::UiView {
  public:
    static constexpr const char* kButtonName = "[SelectWorldView] Button - WorldItem";
    /// The slot's preview in its frame.
    void SetWorld(std::shared_ptr<const engine::render::Texture> preview);
    /// A slot without a world.
    void SetEmpty();
    /// The look before the list was first shown.
    void SetClosed();

    engine::ui::Button* button = nullptr;
    engine::ui::RawImage* icon = nullptr;
    engine::scene::GameObject* worldImage = nullptr;
    engine::scene::GameObject* closeImage = nullptr;
};

/// Keeps the items in creation order; every item is a new copy of its template.
class UiSelectWorldCollection final : public framework::UiListCollection<SelectWorldItem> {};

class SelectWorldView final : public core::UiView,
                              public framework::IClosableView,
                              public framework::IBackgroundClosableView,
                              public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }

    engine::ui::Button* close = nullptr;
    engine::ui::Button* backgroundClose = nullptr;
    engine::ui::Text* titleText = nullptr;
    UiSelectWorldCollection* uiSelectWorldCollection = nullptr;
};

/// Makes one item per slot at start; each show gives every slot its world or empty look.
class SelectWorldController final : public framework::UiController<SelectWorldView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      engine::di::SignalBus&, persistence::IWorldSlotsService&,
                                      persistence::IWorldPreviewService&, SelectWorldView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    SelectWorldController(framework::IClosableHandler& closable,
                          framework::IBackgroundClosableHandler& backgroundClosable, engine::di::SignalBus& signalBus,
                          persistence::IWorldSlotsService& worldSlots, persistence::IWorldPreviewService& previews,
                          SelectWorldView& view)
        : framework::UiController<SelectWorldView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _signalBus(signalBus),
          _worldSlotsService(worldSlots),
          _worldPreviewService(previews) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

  protected:
    void OnShow() override;

  private:
    void OnWorldSlotClick(std::int32_t slotId);

    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    persistence::IWorldSlotsService& _worldSlotsService;
    persistence::IWorldPreviewService& _worldPreviewService;
    engine::rx::CompositeDisposable _disposables;
};

/// Opens the waiting window, runs the work at the end of the frame (so the window is drawn first) and
/// hands it the step's completion, which the work calls once, with its success, when it is over.
class WaitingStep {
  public:
    using Work = std::function<void(persistence::ISaveOrLoadWorldService::Completion)>;
    explicit WaitingStep(engine::di::SignalBus& signalBus) : _signalBus(signalBus) {}
    void Run(Work work, std::function<void(bool)> onComplete);
    /// Work asked but not started yet does not start, and a completion still to come is not heard.
    void Dispose();

  private:
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _pending;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SaveLoadView final : public core::UiView,
                           public framework::IClosableView,
                           public framework::IBackgroundClosableView,
                           public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }
    /// The preview frame is shown exactly when there is a preview.
    void SetPreview(std::shared_ptr<const engine::render::Texture> preview);

    engine::ui::Button* saveButton = nullptr;
    engine::ui::Button* loadButton = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    engine::ui::RawImage* iconWorld = nullptr;
    engine::scene::GameObject* iconObject = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* backgroundClose = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* saveText = nullptr;
    engine::ui::Text* loadText = nullptr;
    engine::ui::Text* deleteText = nullptr;
};

/// One slot: save (asking before an overwrite), load and delete (asking each time). A failed step closes
/// the waiting window, keeps this window and opens the error window.
class SaveLoadController final : public framework::UiController<SaveLoadView>,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      engine::di::SignalBus&, persistence::ISaveOrLoadWorldService&,
                                      persistence::IWorldPreviewService&, SaveLoadView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    SaveLoadController(framework::IClosableHandler& closable, framework::IBackgroundClosableHandler& backgroundClosable,
                       engine::di::SignalBus& signalBus, persistence::ISaveOrLoadWorldService& saveOrLoad,
                       persistence::IWorldPreviewService& previews, SaveLoadView& view)
        : framework::UiController<SaveLoadView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _signalBus(signalBus),
          _saveOrLoadWorldService(saveOrLoad),
          _worldPreviewService(previews),
          _waiting(signalBus) {}
    void Initialize() override;
    void Dispose() override;
    /// The slot shown last.
    std::int32_t SlotId() const { return _slotId; }

  private:
    void OnOpenWindow(std::int32_t slotId);
    void PreviewSlot();
    void SaveWorld();
    void ProcessSaveWorld();
    void LoadWorld();
    void DeleteWorld();
    void OnFailed(const char* messageKey);

    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    persistence::ISaveOrLoadWorldService& _saveOrLoadWorldService;
    persistence::IWorldPreviewService& _worldPreviewService;
    WaitingStep _waiting;
    std::int32_t _slotId = 0;
    engine::rx::CompositeDisposable _disposables;
};

class CreateWorldView final : public core::UiView,
                              public framework::IClosableView,
                              public framework::IBackgroundClosableView,
                              public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, framework::IClosableView,
                                            framework::IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }

    engine::ui::Button* close = nullptr;
    engine::ui::Button* backgroundClose = nullptr;
    engine::ui::Button* createWold = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* createText = nullptr;
    engine::ui::Text* statusText = nullptr;
};

/// Asks, then throws the running world away behind the waiting window; the new one is generated by the
/// world's reset. Both windows close three frames after the reset.
class CreateWorldController final : public framework::UiController<CreateWorldView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<framework::IClosableHandler&, framework::IBackgroundClosableHandler&,
                                      engine::di::SignalBus&, persistence::IProgressService&, CreateWorldView&>;
    using Contracts = engine::di::Contracts<framework::IUiController>;
    CreateWorldController(framework::IClosableHandler& closable,
                          framework::IBackgroundClosableHandler& backgroundClosable, engine::di::SignalBus& signalBus,
                          persistence::IProgressService& progress, CreateWorldView& view)
        : framework::UiController<CreateWorldView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _signalBus(signalBus),
          _progressService(progress) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    static const std::string Title;    // the pattern of "text.new_world"
    static const std::string Message;  // the pattern of "message.create.world.confirmation"

  private:
    void CreateWorld();
    void OnActionConfirmed();
    void OnCancelAction();

    framework::IClosableHandler& _closableHandler;
    framework::IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    persistence::IProgressService& _progressService;
    engine::rx::CompositeDisposable _disposables;
};

class SelectWorldWindow final : public framework::WindowBase {
  public:
    static constexpr const char* kName = "SelectWorld";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<SelectWorldController>(); }
};

class SaveLoadWindow final : public framework::WindowBase {
  public:
    static constexpr const char* kName = "SaveLoadWorld";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<SaveLoadController>(); }
};

class CreateWorldWindow final : public framework::WindowBase {
  public:
    static constexpr const char* kName = "CreateWorld";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<CreateWorldController>(); }
};

/// The layouts: the slot list with its item, the slot window and the new-world window.
engine::scene::Template SelectWorldViewTemplate();
engine::scene::Template SelectWorldItemTemplate();
engine::scene::Template SaveLoadViewTemplate();
engine::scene::Template CreateWorldViewTemplate();

}  // namespace terrarch::ui::screens
