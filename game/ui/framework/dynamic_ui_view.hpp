// Views made at run time that localize themselves: the dynamic view base, a text view set by key, and the
// behaviour that hands scene objects' localizable views to the localization injector when it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/scene/component.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"

namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class GameObject;
}
namespace terrarch::engine::ui {
class Text;
}

namespace terrarch::ui::framework {

/// A localizable view created at run time.
class ADynamicUiView : public core::UiView, public platform::ILocalizable {};

class DynamicLocalizableTextView : public ADynamicUiView {
  public:
    // Editor data.
    engine::ui::Text* text = nullptr;

    /// The text shows the patterns SetKey writes.
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    /// The text becomes the localization pattern of `key`, which the text resolves in the current language.
    void SetKey(const std::string& key);
};

/// When it starts, subscribes the localizable view of each of `objects`, in order, to the localization
/// injector; without an injector it logs an error and does nothing.
class LocalizationDynamicObjectsInjection final : public engine::scene::Component {
  public:
    using InjectMethod = engine::di::Inject<engine::di::Container&>;
    /// The injector is looked up in `container` at first use.
    void Construct(engine::di::Container& container) { container_ = &container; }

    // Editor data.
    std::vector<engine::scene::GameObject*> objects;

  protected:
    void Start() override;

  private:
    platform::ILocalizationInjector* LocalizationInjector();

    engine::di::Container* container_ = nullptr;
    platform::ILocalizationInjector* _localizationInjector = nullptr;
};

}  // namespace terrarch::ui::framework
