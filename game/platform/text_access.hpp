// How localization reads and writes a text element: one strategy per kind of text component.
#pragma once

#include <memory>
#include <string>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::engine::scene {
class Component;
}

namespace terrarch::platform {

class ITextAccessStrategy {
  public:
    virtual ~ITextAccessStrategy() = default;
    /// Whether `element` is a text this strategy reads; false for null.
    virtual bool CanAccess(const engine::scene::Component* element) const = 0;
    virtual std::string GetText(const engine::scene::Component& element) const = 0;
    virtual void SetText(const std::string& text, engine::scene::Component& element) const = 0;
    /// Fires, inside the change, whenever the element's geometry is invalidated: every change of its text.
    virtual engine::rx::Observable<engine::rx::Unit> OnChange(engine::scene::Component& element) const = 0;
    /// Ends `subscription` when the element's object is destroyed; the handle undoes that tie.
    [[nodiscard]] virtual engine::rx::Disposable AddTo(std::shared_ptr<engine::rx::Disposable> subscription,
                                                       engine::scene::Component& element) const = 0;
};

namespace Impls {

/// The strategy of the engine's text component (engine::ui::Text and what derives from it).
class ATextComponentAccessStrategy : public ITextAccessStrategy {
  public:
    bool CanAccess(const engine::scene::Component* element) const override;
    std::string GetText(const engine::scene::Component& element) const override;
    void SetText(const std::string& text, engine::scene::Component& element) const override;
    engine::rx::Observable<engine::rx::Unit> OnChange(engine::scene::Component& element) const override;
    engine::rx::Disposable AddTo(std::shared_ptr<engine::rx::Disposable> subscription,
                                 engine::scene::Component& element) const override;
};

/// The basic UI text. The one text component the engine has serves both strategies; this one is bound
/// first, so it is the one that localizes.
class UiTextAccessStrategy final : public ATextComponentAccessStrategy {
  public:
    using Contracts = engine::di::Contracts<ITextAccessStrategy>;
};

/// The text package's component: on this engine, the same text component.
class GlyphonTextAccessStrategy final : public ATextComponentAccessStrategy {
  public:
    using Contracts = engine::di::Contracts<ITextAccessStrategy>;
};

}  // namespace Impls
}  // namespace terrarch::platform
