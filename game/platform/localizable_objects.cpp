// The localizable objects and their factory.
#include "game/platform/localizable_objects.hpp"

#include "engine/scene/component.hpp"
#include "game/platform/localization_provider.hpp"
#include "game/platform/localization_value.hpp"
#include "game/platform/text_access.hpp"

namespace terrarch::platform {

// Puts translated text into the text elements of views. The factory matches a field to a text
// strategy and builds either a static object, which looks its key up on each call, or a dynamic
// one, which also subscribes to the element's text changes and runs again on each. Both fetch the
// element anew on every call, so a call after its death does nothing.
std::vector<LocalizableField> GetLocalizableFields(const ILocalizable& localizable) {
    return localizable.LocalizableFields();
}

namespace Impls {

// A null element gets an empty token, which counts as expired, so Get() treats it like a destroyed
// one.
LocalizedElement::LocalizedElement(engine::scene::Component* element)
    : element_(element), life_(element ? element->LifeToken() : std::weak_ptr<const void>()) {}

engine::scene::Component* LocalizedElement::Get() const {
    return life_.expired() ? nullptr : element_;
}

void StaticLocalizableObject::Localize() {
    if (engine::scene::Component* element = _localizable.Get())
        _textAccessStrategy.SetText(_localizationProvider.Find(_attribute.Key), *element);
}

DynamicLocalizableObject::DynamicLocalizableObject(LocalizationAttribute attribute,
                                                   engine::scene::Component& localizable,
                                                   ITextAccessStrategy& textAccessStrategy,
                                                   ILocalizationProvider& localizationProvider)
    : ALocalizableObject(std::move(attribute), localizable, textAccessStrategy, localizationProvider) {
    engine::scene::Component* element = _localizable.Get();
    if (!element) return;
    // The callback captures a bare this, so the subscription must not outlast the object; the
    // destructor disposes it.
    change_ = std::make_shared<engine::rx::Disposable>(
        _textAccessStrategy.OnChange(*element).Subscribe([this](engine::rx::Unit) { Localize(); }));
    tie_ = _textAccessStrategy.AddTo(change_, *element);
}

DynamicLocalizableObject::~DynamicLocalizableObject() {
    // the element may outlive this object (a project window seen by a scene's injector)
    if (change_) change_->Dispose();
}

void DynamicLocalizableObject::Localize() {
    engine::scene::Component* element = _localizable.Get();
    if (!element || writing_) return;
    std::string pattern = _textAccessStrategy.GetText(*element);
    if (pattern == "#") return;  // a pattern with no part to read
    // After our own write the element normally holds finished text, so a repeated call evaluates
    // the remembered pattern instead.
    if (!StringUtils::IsLocalizationPattern(pattern)) {
        if (!_previousLocalizationPattern) return;
        pattern = *_previousLocalizationPattern;
    }
    // the tree stands on where the marks are: a timer's pattern changes its digits, not its shape
    if (!_previousLocalizationPattern || !LocalizationValue::SameShape(*_previousLocalizationPattern, pattern))
        root_ = LocalizationValue::Build(pattern, 0, static_cast<int>(pattern.size()));
    _previousLocalizationPattern = pattern;
    // The current pattern is passed along with the tree, so a kept tree still yields the new
    // digits.
    root_.LocalizeInto(text_, arguments_, _attribute.Key, pattern, _localizationProvider);
    // A change raised during SetText re-enters Localize() and returns at the writing_ test. The
    // guard clears the flag even if SetText throws; left set, it would block every later call.
    writing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{writing_};
    _textAccessStrategy.SetText(text_, *element);
}

std::unique_ptr<ILocalizableObject> LocalizableObjectFactory::Create(const LocalizableField& field, ILocalizable&) {
    for (ITextAccessStrategy* strategy : strategies_) {
        // List order decides between strategies. CanAccess sees the pointer before it is
        // dereferenced below, so it has to refuse null.
        if (!strategy->CanAccess(field.Value)) continue;
        if (field.Attribute.Dynamic) return dynamics_.Create(field.Attribute, *field.Value, *strategy);
        return statics_.Create(field.Attribute, *field.Value, *strategy);
    }
    return nullptr;
}

}  // namespace Impls
}  // namespace terrarch::platform
