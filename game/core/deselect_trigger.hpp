// The trigger behind self-hiding panels: it reports when the selection has left its object and
// everything below it.
#pragma once

#include <cstddef>

#include "engine/input/event_handlers.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/component.hpp"

namespace terrarch::core {

/// Select and deselect events of one object, as streams.
class ObservableSelectTrigger final : public engine::scene::Component,
                                      public engine::input::ISelectHandler,
                                      public engine::input::IDeselectHandler {
  public:
    rx::Observable<rx::Unit> OnSelectAsObservable() const { return select_.AsObservable(); }
    rx::Observable<rx::Unit> OnDeselectAsObservable() const { return deselect_.AsObservable(); }
    void OnSelect() override { select_.OnNext(rx::Unit{}); }
    void OnDeselect() override { deselect_.OnNext(rx::Unit{}); }

  private:
    rx::Subject<rx::Unit> select_;
    rx::Subject<rx::Unit> deselect_;
};

/// Listens to the selection of its own object and of every graphic below it (inactive ones too); after a
/// deselection it waits for the next frame's update and fires when nothing of it is selected by then, so
/// a selection moving inside the panel does not fire. Children added later are picked up the frame after.
class ObservableDeselectObjectTrigger final : public engine::scene::Component,
                                              public engine::input::ISelectHandler,
                                              public engine::input::IDeselectHandler {
  public:
    rx::Observable<rx::Unit> OnDeselectObjectAsObservable() const { return _command.AsObservable(); }
    void OnSelect() override { _isSelected = true; }
    void OnDeselect() override;

  protected:
    void Awake() override { SubscribeChildren(); }
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { _command.OnCompleted(); }

  private:
    void SubscribeChildren();
    std::size_t CountGraphics() const;

    rx::Subject<rx::Unit> _command;
    rx::CompositeDisposable _disposable;
    rx::Disposable _waitUpdateDisposable;
    bool _isSelected = false;
    bool _isWaitDeselect = false;
    std::size_t graphics_ = 0;  // graphics below at the last subscription
};

}  // namespace terrarch::core
