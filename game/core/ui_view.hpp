// The window framework's view contract: views (panels on the canvas) and their elements.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::core {

/// An element of a view that guided steps can find by name.
class IUiElement {
  public:
    virtual ~IUiElement() = default;
    virtual std::string Name() const = 0;
    virtual int Id() const = 0;
    virtual void Highlight() = 0;
    virtual void Reset() = 0;
};

class IUiView {
  public:
    virtual ~IUiView() = default;
    virtual bool IsShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::vector<IUiElement*> GetUiElements() = 0;
    virtual void SetOrder(int index) = 0;
    virtual void SetParent(engine::scene::Transform* parent) = 0;
    virtual void Destroy() = 0;
};

/// The IUiElement components of `object` and of its active descendants, depth first in sibling order.
std::vector<IUiElement*> CollectUiElements(engine::scene::GameObject& object);
/// Puts `transform` at sibling position childCount - 1 - `index` of its parent (order 0 is the last
/// child, drawn on top); without a parent nothing happens.
void SetViewOrder(engine::scene::Transform& transform, int index);

/// The base of the game's views: a UI component whose object is shown and hidden with it.
class UiView : public engine::ui::UiBehaviour, public IUiView {
  public:
    bool IsShow() const override { return isShow_; }
    /// Activates its object, then OnShow.
    void Show() override;
    /// Deactivates its object, then OnHide.
    void Hide() override;
    std::vector<IUiElement*> GetUiElements() override { return CollectUiElements(GetGameObject()); }
    void SetOrder(int index) override { SetViewOrder(GetTransform(), index); }
    /// Re-parents its transform without keeping its world position.
    void SetParent(engine::scene::Transform* parent) override { GetTransform().SetParent(parent, false); }
    /// Destroys its object.
    void Destroy() override;

  protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

  private:
    bool isShow_ = false;
};

/// The base of element components: the id is its object's instance id.
class UiElementView : public engine::ui::UiBehaviour, public IUiElement {
  public:
    int Id() const override { return GetGameObject().InstanceId(); }
};

}  // namespace terrarch::core
