// The base of UI components: enable, disable and destroy streams, and the object's rectangle.
#pragma once

#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace terrarch::engine::ui {

class UiBehaviour : public scene::Component {
  public:
    /// Emits each time the component becomes active and enabled.
    rx::Observable<rx::Unit> OnEnableAsObservable() const { return enabled_.AsObservable(); }
    /// Emits each time it stops being active and enabled.
    rx::Observable<rx::Unit> OnDisableAsObservable() const { return disabled_.AsObservable(); }
    /// Emits once and completes when the component is destroyed; subscriptions tied to it end there.
    rx::Observable<rx::Unit> OnDestroyAsObservable() const { return destroyed_.AsObservable(); }

    /// The object's RectTransform (added when missing). Kept once found: components live as long as their
    /// object, so the object's first RectTransform stays its first.
    RectTransform& GetRectTransform() const {
        if (!rect_) rect_ = &RectTransform::Of(GetGameObject());
        return *rect_;
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    rx::Subject<rx::Unit> enabled_;
    rx::Subject<rx::Unit> disabled_;
    rx::Subject<rx::Unit> destroyed_;
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace terrarch::engine::ui
