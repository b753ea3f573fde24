// The world-slot screens: the slot list, the slot window and the new-world window.
#include "game/ui/screens/world_slots.hpp"

#include <string>
#include <utility>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "game/persistence/files/world_slots_service.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::screens {

namespace {

// Leads the player from a slot list to one slot's window, and separately to the creation of a new
// world. A click in the list fires a signal with the slot number; the slot's controller stores it,
// refreshes its view and opens its window. Save, load and delete then pass through a confirmation
// where needed, a waiting step that starts the work at the frame's end, and a completion that
// closes windows. The windows are opened and closed on one shared layer, so the number of back
// steps in each completion must match the windows that are to close.
constexpr framework::EWindowLayer kSlotsLayer = framework::EWindowLayer::Local;
// the new-world window closes this many frame ends after the frame of the world's reset
constexpr int kFramesBeforeClosingNewWorld = 3;

// Takes one key and wraps it as a list of one. Titles and messages sent to the shared windows are
// patterns built here, not bare keys.
std::string SlotPattern(const char* key) { return platform::StringUtils::ToLocalizationPattern({key}); }

void BackOnLocal(engine::di::SignalBus& bus) { framework::BackWindow(bus, kSlotsLayer); }

// Returns at once; the callbacks travel inside the signal and run later, so whatever they capture
// must still be alive then. Callers that have nothing to undo leave the cancel callback null.
void Ask(engine::di::SignalBus& bus, const char* title, const char* message, core::SignalAction confirmed,
         core::SignalAction canceled = nullptr) {
    bus.Fire(core::SignalOpenConfirmationWindow{SlotPattern(title), SlotPattern(message), std::move(confirmed),
                                                std::move(canceled)});
}

void ShowTexture(engine::ui::RawImage& image, std::shared_ptr<const engine::render::Texture> texture) {
    image.SetTexture(std::move(texture));
}

}  // namespace

// Like the two looks below, this sets the icon and both frame objects, so an item can change from
// any look to any other with nothing left over.
void SelectWorldItem::SetWorld(std::shared_ptr<const engine::render::Texture> preview) {
    ShowTexture(*icon, std::move(preview));
    worldImage->SetActive(true);
    closeImage->SetActive(false);
}

// Clearing the texture matters when a slot loses its world: the former preview must not stay on
// the item.
void SelectWorldItem::SetEmpty() {
    ShowTexture(*icon, nullptr);
    worldImage->SetActive(false);
    closeImage->SetActive(false);
}

// Differs from the empty look only in the active close image.
void SelectWorldItem::SetClosed() {
    ShowTexture(*icon, nullptr);
    worldImage->SetActive(false);
    closeImage->SetActive(true);
}

void SelectWorldController::Initialize() {
    _closableHandler.Initialize(View, kSlotsLayer);
    _backgroundClosableHandler.Initialize(View, kSlotsLayer);
    // the number of items is fixed here, for the whole scene
    for (std::int32_t i = 0; i < _worldSlotsService.SlotsCount(); ++i) {
        SelectWorldItem& item = View.uiSelectWorldCollection->Create();
        // The index follows the name directly, so the first item's name ends in "WorldItem0".
        item.button->GetGameObject().SetName(SelectWorldItem::kButtonName + std::to_string(i));
        // The index is captured by value, so each button keeps its own slot number after the loop
        // variable has moved on.
        _disposables.Add(item.button->OnClickAsObservable().Subscribe([this, i](engine::rx::Unit) { OnWorldSlotClick(i); }));
        item.SetClosed();
    }
}

// Item position doubles as slot number, because Initialize created the items in slot order. The
// looks are worked out anew here, so a saved or deleted world shows in the list at its next show.
void SelectWorldController::OnShow() {
    UiSelectWorldCollection& items = *View.uiSelectWorldCollection;
    for (int i = 0; i < items.Count(); ++i) {
        if (_worldPreviewService.HasPreview(i))
            items[i].SetWorld(_worldPreviewService.GetPreview(i));
        else
            items[i].SetEmpty();
    }
}

// Sent for empty slots too, since a world can be saved into them; PreviewSlot decides which
// buttons the window then offers.
void SelectWorldController::OnWorldSlotClick(std::int32_t slotId) {
    _signalBus.Fire(core::SignalOpenSaveLoadWindow{slotId});
}

void WaitingStep::Run(Work work, std::function<void(bool)> onComplete) {
    _signalBus.Fire(core::SignalOpenWaitingWindow{SlotPattern("text.wait")});
    // the waiting window is drawn before the work starts; the work may end at once or frames later
    _pending.Add(engine::rx::NextFrame(engine::rx::FrameCountType::EndOfFrame)
                     .Subscribe([work = std::move(work), onComplete = std::move(onComplete),
                                 alive = std::weak_ptr<bool>(_alive)](engine::rx::Unit) {
                         // The work gets a wrapper instead of the bare callback. The weak pointer
                         // does not prolong the step's life: once Dispose has dropped the flag, a
                         // late result finds it expired and is ignored, though the work itself is
                         // not interrupted.
                         work([onComplete, alive](bool ok) {
                             if (!alive.expired()) onComplete(ok);
                         });
                     }));
}

// The first call cancels work still waiting for the frame's end, the second silences work already
// running. The step cannot be reused afterwards, as later completions would be ignored as well.
void WaitingStep::Dispose() {
    _pending.Dispose();
    _alive.reset();
}

void SaveLoadController::Initialize() {
    _closableHandler.Initialize(View, kSlotsLayer);
    _backgroundClosableHandler.Initialize(View, kSlotsLayer);
    // Subscribed at initialisation, not on show, because this signal is what causes the window to
    // open.
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenSaveLoadWindow>(
        [this](const core::SignalOpenSaveLoadWindow& signal) { OnOpenWindow(signal.SlotId); }));
    _disposables.Add(View.saveButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { SaveWorld(); }));
    _disposables.Add(View.loadButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { LoadWorld(); }));
    _disposables.Add(View.deleteButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { DeleteWorld(); }));
}

// The waiting step's callbacks capture this controller, so they are cut off here before it goes
// away.
void SaveLoadController::Dispose() {
    _waiting.Dispose();
    _disposables.Dispose();
}

// The order matters: PreviewSlot reads the stored slot, and the window should open with its
// buttons and picture already right.
void SaveLoadController::OnOpenWindow(std::int32_t slotId) {
    _slotId = slotId;
    PreviewSlot();
    framework::OpenWindow(_signalBus, std::string(SaveLoadWindow::kName), kSlotsLayer);
}

// Load and delete need existing progress, while save is offered for an empty slot too. A null
// preview simply hides the picture frame.
void SaveLoadController::PreviewSlot() {
    const bool hasProgress = _saveOrLoadWorldService.HasProgress(_slotId);
    View.deleteButton->GetGameObject().SetActive(hasProgress);
    View.loadButton->GetGameObject().SetActive(hasProgress);
    View.saveButton->GetGameObject().SetActive(true);
    View.SetPreview(_worldPreviewService.GetPreview(_slotId));
}

void SaveLoadController::SaveWorld() {
    if (_saveOrLoadWorldService.HasProgress(_slotId))
        Ask(_signalBus, "text.save", "message.save.world.confirmation", [this] { ProcessSaveWorld(); });
    else
        ProcessSaveWorld();
}

void SaveLoadController::ProcessSaveWorld() {
    // Copied because the work starts later, at the frame's end, and must write to the slot chosen
    // now even if the member changes meanwhile.
    const std::int32_t slotId = _slotId;
    // done when the slot's file is in place, not when some file of the slot exists
    _waiting.Run([this, slotId](auto done) { _saveOrLoadWorldService.SaveProgress(slotId, std::move(done)); },
                 [this](bool ok) {
                     if (!ok) return OnFailed("message.save.world.error");
                     // a backup is counted only once it exists: a cancelled overwrite counts nothing
                     progression::GameEventService::Push<progression::Events::SaveWorldEvent>(
                         [](progression::Events::SaveWorldEvent& e) { e.Set(); });
                     // Refreshed while the waiting window is still up; a first save makes the load
                     // and delete buttons appear. The single back step then leaves this window
                     // open.
                     PreviewSlot();
                     BackOnLocal(_signalBus);
                 });
}

void SaveLoadController::LoadWorld() {
    Ask(_signalBus, "text.load", "message.load.world.confirmation", [this] {
        // Read when the player confirms, not when the button is clicked.
        const std::int32_t slotId = _slotId;
        _waiting.Run([this, slotId](auto done) { _saveOrLoadWorldService.LoadProgress(slotId, std::move(done)); },
                     [this](bool ok) {
                         if (!ok) return OnFailed("message.load.world.error");
                         BackOnLocal(_signalBus);  // the waiting window
                         BackOnLocal(_signalBus);  // this one: the slot list stays over the loaded world
                     });
    });
}

void SaveLoadController::DeleteWorld() {
    Ask(_signalBus, "text.delete", "message.delete.world.confirmation", [this] {
        const std::int32_t slotId = _slotId;
        _waiting.Run([this, slotId](auto done) { _saveOrLoadWorldService.RemoveProgress(slotId, std::move(done)); },
                     [this](bool ok) {
                         if (!ok) return OnFailed("message.delete.world.error");
                         // Once the slot reports no progress, this hides the load and delete
                         // buttons and leaves save available.
                         PreviewSlot();
                         BackOnLocal(_signalBus);
                     });
    });
}

// Shared failure path of save, load and delete. The back step comes before the error window is
// requested, so that it meets the waiting window on top.
void SaveLoadController::OnFailed(const char* messageKey) {
    BackOnLocal(_signalBus);  // the waiting window; this window stays with what the slot holds now
    PreviewSlot();
    _signalBus.Fire(core::SignalOpenErrorWindow{SlotPattern("text.error"), SlotPattern(messageKey), nullptr});
}

// Both patterns are built during static initialisation, so SlotPattern must not rely on globals of
// other source files being ready.
const std::string CreateWorldController::Title = SlotPattern("text.new_world");
const std::string CreateWorldController::Message = SlotPattern("message.create.world.confirmation");

void CreateWorldController::Initialize() {
    _closableHandler.Initialize(View, kSlotsLayer);
    _backgroundClosableHandler.Initialize(View, kSlotsLayer);
    _disposables.Add(View.createWold->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { CreateWorld(); }));
}

// Unlike the slot actions, this passes a cancel callback too, because declining also leaves the
// new-world window.
void CreateWorldController::CreateWorld() {
    _signalBus.Fire(core::SignalOpenConfirmationWindow{Title, Message, [this] { OnActionConfirmed(); },
                                                       [this] { OnCancelAction(); }});
}

void CreateWorldController::OnCancelAction() {
    BackOnLocal(_signalBus);  // the confirmation has closed itself: this closes the new-world window
}

void CreateWorldController::OnActionConfirmed() {
    _signalBus.Fire(core::SignalOpenWaitingWindow{SlotPattern("text.wait")});
    // WaitingStep is not used: the creation callback reports no success flag, and closing is
    // delayed by some frames. Both subscriptions go into the controller's disposables, so Dispose
    // also stops a creation not yet started or a closing countdown.
    _disposables.Add(engine::rx::NextFrame(engine::rx::FrameCountType::EndOfFrame).Subscribe([this](engine::rx::Unit) {
        _progressService.CreateNewWorld([this] {
            // With the constant at 3 the filter lets count 1 through, and 1 + 2 makes it the third
            // frame end after the reset's. First ends the stream there, so the two back steps run
            // once.
            _disposables.Add(engine::rx::EveryEndOfFrame()
                                 // the stream's first frame end only primes it; its count n comes n + 2
                                 // frame ends after the reset's
                                 .Where([](std::int64_t frame) { return frame == kFramesBeforeClosingNewWorld - 2; })
                                 .First()
                                 .Subscribe([this](std::int64_t) {
                                     BackOnLocal(_signalBus);  // the waiting window
                                     BackOnLocal(_signalBus);  // the new-world window
                                 }));
        });
    }));
    // Pushed as soon as the player confirms, before the frame-end step above has run; a save is
    // counted only after it succeeds.
    progression::GameEventService::Push<progression::Events::CreateNewWorldEvent>(
        [](progression::Events::CreateNewWorldEvent& e) { e.Set(); });
}

// The null test must come before the move, which empties the pointer; in the reverse order the
// frame would stay hidden for every preview.
void SaveLoadView::SetPreview(std::shared_ptr<const engine::render::Texture> preview) {
    iconObject->SetActive(preview != nullptr);
    ShowTexture(*iconWorld, std::move(preview));
}

std::vector<platform::LocalizableField> SelectWorldView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "select_world.title")};
}

// The three button captions use the same keys as the confirmation titles, so changing a
// translation alters both.
std::vector<platform::LocalizableField> SaveLoadView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "save_load_world.title"),
            platform::Localized("saveText", saveText, "text.save"),
            platform::Localized("loadText", loadText, "text.load"),
            platform::Localized("deleteText", deleteText, "text.delete")};
}

// The title shares its key with the confirmation's title pattern above.
std::vector<platform::LocalizableField> CreateWorldView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "text.new_world"),
            platform::Localized("createText", createText, "create_world.create"),
            platform::Localized("statusText", statusText, "create_world.status")};
}

}  // namespace terrarch::ui::screens
