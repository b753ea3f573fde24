// Finding an element of the active window by a "Window.Element" path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::engine::di {
class SignalBus;
}

namespace terrarch::ui::framework {

/// A window name and an element name, parsed from "Window.Element" (empty pieces are dropped).
struct Path {
    /// Throws std::invalid_argument "[Path] Path to element not correct: <path>" unless two pieces remain.
    explicit Path(const std::string& path);
    std::string Window;
    std::string Element;
};

struct ElementData {
    explicit ElementData(core::IUiElement& element) : Name(element.Name()), Element(&element) {}
    std::string Name;
    core::IUiElement* Element;
};

/// The elements of one window by name.
class WindowData {
  public:
    /// Throws std::invalid_argument when two elements share a name.
    WindowData(std::string name, const std::vector<core::IUiElement*>& elements);
    const std::string& Name() const { return name_; }
    /// The element called `name`; throws std::out_of_range when the window has none.
    core::IUiElement& GetElement(const std::string& name) const;

  private:
    const ElementData* Find(const std::string& name) const;

    std::string name_;
    std::vector<ElementData> elements_;  // a window has a handful: a list beats a map here
};

/// Keeps the element map of the layer's active window.
class UiMapperManager final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, EWindowLayer>;
    UiMapperManager(engine::di::SignalBus& signalBus, EWindowLayer windowLayer);

    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }
    /// The active window's element map, or nullptr before the first active window (and after an active
    /// window whose map failed).
    const WindowData* GetWindowData() const { return windowData_.has_value() ? &*windowData_ : nullptr; }
    /// The element at `path` on the active window; nullptr when no window is active yet or another one
    /// is. Throws for a malformed path and for a name the active window lacks.
    core::IUiElement* FindElement(const std::string& path) const;
    /// The next three throw when `path` finds no element.
    void Highlight(const std::string& path) const { Require(path).Highlight(); }
    void Reset(const std::string& path) const { Require(path).Reset(); }
    int GetElementId(const std::string& path) const { return Require(path).Id(); }

  private:
    core::IUiElement& Require(const std::string& path) const;

    engine::di::SignalBus* signalBus_;
    EWindowLayer windowLayer_;
    engine::rx::CompositeDisposable disposables_;
    std::optional<WindowData> windowData_;
};

}  // namespace terrarch::ui::framework
