// The objects that localize one field of a view each: a static field takes its key's translation, a
// dynamic one turns every pattern written into it into its translated, formatted text. Each holds its text
// element weakly and does nothing once the element is gone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/factory.hpp"
#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "game/platform/localization.hpp"
#include "game/platform/localization_value.hpp"

namespace terrarch::platform {

class ILocalizationProvider;
class ITextAccessStrategy;

class ILocalizableObject {
  public:
    virtual ~ILocalizableObject() = default;
    /// Writes the field's text in the current language.
    virtual void Localize() = 0;
    /// The element is gone: the object will never write again.
    virtual bool Expired() const = 0;
};

/// The fields of `localizable` (the table each view states, its own class first).
std::vector<LocalizableField> GetLocalizableFields(const ILocalizable& localizable);

namespace Impls {

/// The element of a field, held weakly.
class LocalizedElement {
  public:
    explicit LocalizedElement(engine::scene::Component* element);
    /// The element while it lives, else nullptr.
    engine::scene::Component* Get() const;

  private:
    engine::scene::Component* element_;
    std::weak_ptr<const void> life_;
};

/// What both kinds of object hold: the field's mark, its element (weakly), the strategy and the provider.
class ALocalizableObject : public ILocalizableObject {
  public:
    using Inject = engine::di::Inject<LocalizationAttribute, engine::scene::Component&, ITextAccessStrategy&,
                                      ILocalizationProvider&>;
    bool Expired() const override { return _localizable.Get() == nullptr; }

  protected:
    ALocalizableObject(LocalizationAttribute attribute, engine::scene::Component& localizable,
                       ITextAccessStrategy& textAccessStrategy, ILocalizationProvider& localizationProvider)
        : _attribute(std::move(attribute)),
          _localizable(&localizable),
          _textAccessStrategy(textAccessStrategy),
          _localizationProvider(localizationProvider) {}

    LocalizationAttribute _attribute;
    LocalizedElement _localizable;
    ITextAccessStrategy& _textAccessStrategy;
    ILocalizationProvider& _localizationProvider;
};

class StaticLocalizableObject final : public ALocalizableObject {
  public:
    using Factory = engine::di::PlaceholderFactory<StaticLocalizableObject, LocalizationAttribute,
                                                   engine::scene::Component&, ITextAccessStrategy&>;
    StaticLocalizableObject(LocalizationAttribute attribute, engine::scene::Component& localizable,
                            ITextAccessStrategy& textAccessStrategy, ILocalizationProvider& localizationProvider)
        : ALocalizableObject(std::move(attribute), localizable, textAccessStrategy, localizationProvider) {}
    /// The translation of the key.
    void Localize() override;
};

class DynamicLocalizableObject final : public ALocalizableObject {
  public:
    using Factory = engine::di::PlaceholderFactory<DynamicLocalizableObject, LocalizationAttribute,
                                                   engine::scene::Component&, ITextAccessStrategy&>;
    /// Localizes again at every change of the element's text, until the element or this object is gone.
    DynamicLocalizableObject(LocalizationAttribute attribute, engine::scene::Component& localizable,
                             ITextAccessStrategy& textAccessStrategy, ILocalizationProvider& localizationProvider);
    ~DynamicLocalizableObject() override;
    /// A pattern in the element becomes the key's translation filled with its parts; a plain text, once a
    /// pattern was seen, gives way to that pattern's evaluation. A lone "#" is left as written.
    void Localize() override;

  private:
    std::optional<std::string> _previousLocalizationPattern;
    LocalizationValue root_;                 // read from the previous pattern
    std::vector<std::string> arguments_;     // its parts' values, and
    std::string text_;                       // the text: their room is reused
    bool writing_ = false;  // the change our own write raises needs no second evaluation
    std::shared_ptr<engine::rx::Disposable> change_;
    engine::rx::Disposable tie_;
};

}  // namespace Impls

class ILocalizableObjectFactory {
  public:
    virtual ~ILocalizableObjectFactory() = default;
    /// The object of `field` on the first strategy that accepts its element; nullptr when none does (a
    /// null element too).
    virtual std::unique_ptr<ILocalizableObject> Create(const LocalizableField& field, ILocalizable& localizable) = 0;
};

namespace Impls {

class LocalizableObjectFactory final : public ILocalizableObjectFactory {
  public:
    using Inject = engine::di::Inject<std::vector<ITextAccessStrategy*>, StaticLocalizableObject::Factory&,
                                      DynamicLocalizableObject::Factory&>;
    using Contracts = engine::di::Contracts<ILocalizableObjectFactory>;
    LocalizableObjectFactory(std::vector<ITextAccessStrategy*> strategies, StaticLocalizableObject::Factory& statics,
                             DynamicLocalizableObject::Factory& dynamics)
        : strategies_(std::move(strategies)), statics_(statics), dynamics_(dynamics) {}
    std::unique_ptr<ILocalizableObject> Create(const LocalizableField& field, ILocalizable& localizable) override;

  private:
    std::vector<ITextAccessStrategy*> strategies_;
    StaticLocalizableObject::Factory& statics_;
    DynamicLocalizableObject::Factory& dynamics_;
};

}  // namespace Impls
}  // namespace terrarch::platform
