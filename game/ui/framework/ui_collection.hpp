// Collections of item views made from one template under one parent: lists, pooled lists, lists resized
// to a count, editor-filled lists and maps by key. Each is a component placed on the list's object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/di/container.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/type_name.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/ui_view.hpp"

namespace terrarch::ui::framework {

/// An item view of a keyed collection.
template <typename TKey>
class IUniqueView {
  public:
    virtual ~IUniqueView() = default;
    virtual TKey Key() const = 0;
};

/// The common base of the parametrized item views.
class IParametrizedViewBase {
  public:
    virtual ~IParametrizedViewBase() = default;
};

/// An item view that takes the creation parameters of its collection, in order.
template <typename... P>
class IParametrizedView : public virtual IParametrizedViewBase {
  public:
    virtual void Parametrize(P... params) = 0;
};

/// Creates item views from parameters of types P....
template <typename TView, typename... P>
class IUiFactory {
  public:
    virtual ~IUiFactory() = default;
    virtual TView& Create(P... params) = 0;
};

template <typename TView>
class IUiCollectionBase {
  public:
    virtual ~IUiCollectionBase() = default;
    virtual int Count() const = 0;
    virtual void Clear() = 0;
};
template <typename TView>
class IUiListCollectionBase : public virtual IUiCollectionBase<TView> {
  public:
    virtual TView& operator[](int index) const = 0;
    virtual void Remove(TView& view) = 0;
    virtual void RemoveAt(int index) = 0;
};
template <typename TView>
class IUiPooledCollectionBase : public virtual IUiCollectionBase<TView> {
  public:
    virtual void Despawn(TView& view) = 0;
};
template <typename TView>
class IUiResizableListCollectionBase : public virtual IUiListCollectionBase<TView> {
  public:
    virtual void Resize(int size) = 0;
};
/// The keyed collections; their indexers differ on a missing key, so they stay on the classes.
template <typename TKey, typename TView>
class IUiUniqueCollectionBase : public virtual IUiCollectionBase<TView> {
  public:
    virtual void Remove(const TKey& key) = 0;
    virtual bool Contains(const TKey& key) const = 0;
};

/// Any creating collection whose items take parameters of types P....
template <typename TView, typename... P>
class IUiCollection : public virtual IUiCollectionBase<TView>, public IUiFactory<TView, P...> {};
template <typename TView, typename... P>
class IUiListCollection : public virtual IUiListCollectionBase<TView>, public IUiCollection<TView, P...> {};
template <typename TView, typename... P>
class IUiPooledCollection : public virtual IUiPooledCollectionBase<TView>,
                            public IUiCollection<TView, P...> {};
template <typename TKey, typename TView, typename... P>
class IUiUniqueCollection : public virtual IUiUniqueCollectionBase<TKey, TView>,
                            public IUiCollection<TView, TKey, P...> {};
template <typename TView>
using IUiStaticCollection = IUiListCollectionBase<TView>;
template <typename TKey, typename TView>
using IUiUniqueStaticCollection = IUiUniqueCollectionBase<TKey, TView>;

/// What every creating collection shares: the item template, the items' parent and the container that
/// injects each new copy.
template <typename TView>
class UiCollectionBase : public engine::ui::UiBehaviour, public virtual IUiCollectionBase<TView> {
  public:
    using InjectMethod = engine::di::Inject<engine::di::Container&>;
    void Construct(engine::di::Container& container) { container_ = &container; }

    /// Editor data: the template copied for each item and the transform the items go under.
    void SetItemTemplate(engine::scene::Template itemTemplate) { itemTemplate_ = std::move(itemTemplate); }
    void SetCollectionRoot(engine::scene::Transform* collectionRoot) { collectionRoot_ = collectionRoot; }

  protected:
    /// A new injected copy of the item template; a template without a TView on its root is an error.
    TView& InstantiateView() {
        if (container_ == nullptr)
            throw std::logic_error("[UiCollection] Collection was not injected: no container to build items");
        engine::scene::GameObject& copy =
            GetGameObject().GetScene().Instantiate(itemTemplate_, collectionRoot_);
        TView* view = copy.GetComponent<TView>();
        if (view == nullptr) {
            GetGameObject().GetScene().DestroyImmediate(copy);
            throw std::logic_error(fmt::format("[UiCollection] Template \"{}\" holds no {}",
                                               itemTemplate_.name, engine::di::TypeName(typeid(TView))));
        }
        container_->Inject(*view);
        return *view;
    }
    /// Puts the view under the collection root (world position not kept) and shows it.
    virtual void OnCreated(TView& view) {
        view.SetParent(collectionRoot_);
        view.Show();
    }

  private:
    engine::di::Container* container_ = nullptr;
    engine::scene::Template itemTemplate_;
    engine::scene::Transform* collectionRoot_ = nullptr;
};

namespace detail {

template <typename TView, typename... P>
void Parametrize(TView& view, P&&... params) {
    if constexpr (sizeof...(P) > 0) view.Parametrize(std::forward<P>(params)...);
}

[[noreturn]] inline void OutOfRange(int index, std::size_t count) {
    throw std::out_of_range(fmt::format("[UiCollection] Index {} out of range (count {})", index, count));
}

/// The item at `index` of a list of views; out of range is an error.
template <typename TView>
TView& At(const std::vector<TView*>& views, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= views.size()) OutOfRange(index, views.size());
    return *views[static_cast<std::size_t>(index)];
}

/// Destroys the item at `index` and takes it out of the list.
template <typename TView>
void DestroyAt(std::vector<TView*>& views, int index) {
    At(views, index).Destroy();
    views.erase(views.begin() + index);
}

/// The place of `view` in the list; a view that is not in it is an error.
template <typename TView>
int IndexOf(const std::vector<TView*>& views, TView& view) {
    auto it = std::find(views.begin(), views.end(), &view);
    if (it == views.end()) throw std::logic_error("[UiCollection] Remove: the view is not in the collection");
    return static_cast<int>(it - views.begin());
}

}  // namespace detail

/// Items kept in creation order; removing one destroys its object.
template <typename TView>
class UiListCollectionBase : public UiCollectionBase<TView>, public virtual IUiListCollectionBase<TView> {
  public:
    int Count() const override { return static_cast<int>(_views.size()); }
    TView& operator[](int index) const override { return detail::At(_views, index); }
    void RemoveAt(int index) override { detail::DestroyAt(_views, index); }
    /// A view that is not in the list is an error.
    void Remove(TView& view) override { RemoveAt(detail::IndexOf(_views, view)); }
    void Clear() override {
        for (TView* view : _views)
            view->Destroy();
        _views.clear();
    }
    auto begin() const { return _views.begin(); }
    auto end() const { return _views.end(); }

  protected:
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.push_back(&view);
    }
    template <typename... P>
    TView& CreateView(P&&... params) {
        TView& view = this->InstantiateView();
        detail::Parametrize(view, std::forward<P>(params)...);
        OnCreated(view);
        return view;
    }

    std::vector<TView*> _views;
};

/// The list whose items are created with parameters of types P..., passed to the view's Parametrize.
template <typename TView, typename... P>
class UiListCollection : public UiListCollectionBase<TView>, public IUiListCollection<TView, P...> {
  public:
    TView& Create(P... params) override { return this->CreateView(std::move(params)...); }
};

/// A list grown at the back and shrunk from the front to a given count.
template <typename TView>
class UiResizableListCollection : public UiListCollectionBase<TView>,
                                  public virtual IUiResizableListCollectionBase<TView> {
  public:
    void Resize(int size) override {
        if (size < 0)
            throw std::invalid_argument(fmt::format("[UiCollection] Resize to a negative size {}", size));
        while (this->Count() < size)
            this->CreateView();
        while (this->Count() > size)
            this->RemoveAt(0);
    }
};

/// Items kept for reuse: a despawned item is hidden and handed out again, oldest first, by the next
/// creation; it is never destroyed by the collection and is not injected again.
template <typename TView>
class UiPooledCollectionBase : public UiCollectionBase<TView>, public virtual IUiPooledCollectionBase<TView> {
  public:
    int Count() const override { return static_cast<int>(_views.size()); }
    /// A view that is not shown by this collection is an error.
    void Despawn(TView& view) override {
        auto it = std::find(_views.begin(), _views.end(), &view);
        if (it == _views.end())
            throw std::logic_error("[UiCollection] Despawn: the view is not in the collection");
        _views.erase(it);
        view.Hide();
        OnDespawn(view);
        _pool.push_back(&view);
    }
    /// Despawns from the front, so the pool holds the items in their display order.
    void Clear() override {
        while (!_views.empty())
            Despawn(*_views.front());
    }
    auto begin() const { return _views.begin(); }
    auto end() const { return _views.end(); }

  protected:
    virtual void OnDespawn(TView& /*view*/) {}
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.push_back(&view);
    }
    template <typename... P>
    TView& CreateView(P&&... params) {
        TView* view = nullptr;
        if (!_pool.empty()) {
            view = _pool.front();
            _pool.erase(_pool.begin());
        } else {
            view = &this->InstantiateView();
        }
        detail::Parametrize(*view, std::forward<P>(params)...);
        OnCreated(*view);
        return *view;
    }

    std::vector<TView*> _views;
    std::vector<TView*> _pool;
};

/// The pooled list whose items are created with parameters of types P....
template <typename TView, typename... P>
class UiPooledCollection : public UiPooledCollectionBase<TView>, public IUiPooledCollection<TView, P...> {
  public:
    TView& Create(P... params) override { return this->CreateView(std::move(params)...); }
};

/// A pooled list whose items can leave by themselves: each item it hands out is given a despawn action
/// that returns exactly that item here, and every despawn is announced on OnItemDespawn.
template <typename TView>
class UiDespawnablePooledCollection : public UiPooledCollection<TView> {
  public:
    /// Fires after each despawn, without a value: listeners re-read the collection.
    engine::rx::Observable<engine::rx::Unit> OnItemDespawn() const { return _onItemDespawn.AsObservable(); }

  protected:
    void OnCreated(TView& view) override {
        UiPooledCollection<TView>::OnCreated(view);
        TView* item = &view;
        static_cast<core::IDespawnable&>(view).SetDespawn([this, item] { this->Despawn(*item); });
    }
    void OnDespawn(TView& view) override {
        UiPooledCollection<TView>::OnDespawn(view);
        _onItemDespawn.Execute();
    }

  private:
    engine::rx::ReactiveCommand<> _onItemDespawn;
};

/// A list filled in the editor; clearing it forgets the items without destroying them.
template <typename TView>
class UiStaticCollection : public engine::ui::UiBehaviour, public IUiStaticCollection<TView> {
  public:
    std::vector<TView*> Views;

    int Count() const override { return static_cast<int>(Views.size()); }
    TView& operator[](int index) const override { return detail::At(Views, index); }
    void RemoveAt(int index) override { detail::DestroyAt(Views, index); }
    void Remove(TView& view) override { RemoveAt(detail::IndexOf(Views, view)); }
    void Clear() override { Views.clear(); }
    auto begin() const { return Views.begin(); }
    auto end() const { return Views.end(); }
};

namespace detail {

template <typename TKey>
[[noreturn]] void MissingKey(const TKey& key) {
    if constexpr (fmt::is_formattable<TKey>::value)
        throw std::out_of_range(fmt::format("[UiCollection] No item with key {}", key));
    else
        throw std::out_of_range("[UiCollection] No item with the key");
}
template <typename TKey>
[[noreturn]] void DuplicateKey(const TKey& key) {
    if constexpr (fmt::is_formattable<TKey>::value)
        throw std::logic_error(fmt::format("[UiCollection] An item with key {} is already present", key));
    else
        throw std::logic_error("[UiCollection] An item with the key is already present");
}

/// Insertion-ordered map from key to item: a list of entries beside a hash index.
template <typename TKey, typename TView>
class OrderedViews {
  public:
    std::size_t count(const TKey& key) const { return index_.count(key); }
    TView* find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool emplace(const TKey& key, TView* view) {
        if (!index_.emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, view);
        return true;
    }
    void erase(const TKey& key) {
        auto it = index_.find(key);
        std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& entry : index_)
            if (entry.second > at) --entry.second;
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<std::pair<TKey, TView*>> entries_;
    std::unordered_map<TKey, std::size_t> index_;
};

template <typename TKey, typename TView>
TView* Find(const std::unordered_map<TKey, TView*>& map, const TKey& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
template <typename TKey, typename TView>
TView* Find(const OrderedViews<TKey, TView>& map, const TKey& key) {
    return map.find(key);
}
template <typename TKey, typename TView>
bool Insert(std::unordered_map<TKey, TView*>& map, const TKey& key, TView* view) {
    return map.emplace(key, view).second;
}
template <typename TKey, typename TView>
bool Insert(OrderedViews<TKey, TView>& map, const TKey& key, TView* view) {
    return map.emplace(key, view);
}

}  // namespace detail

/// Items under their key. `Map` is the hash map or the insertion-ordered map; creating an item whose key is
/// already present fails once the new view is built and shown, and keeps the first.
template <typename TKey, typename TView, typename Map>
class UiUniqueCollectionCommon : public UiCollectionBase<TView>,
                                 public virtual IUiUniqueCollectionBase<TKey, TView> {
  public:
    int Count() const override { return static_cast<int>(_views.size()); }
    bool Contains(const TKey& key) const override { return _views.count(key) != 0; }
    /// Destroys the item; a missing key is an error.
    void Remove(const TKey& key) override {
        TView* view = detail::Find(_views, key);
        if (view == nullptr) detail::MissingKey(key);
        view->Destroy();
        _views.erase(key);
    }
    void Clear() override {
        for (auto& entry : _views)
            entry.second->Destroy();
        _views.clear();
    }

  protected:
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        TKey key = view.Key();
        if (!detail::Insert(_views, key, &view)) detail::DuplicateKey(key);
    }
    template <typename... P>
    TView& CreateView(const TKey& key, P&&... params) {
        TView& view = this->InstantiateView();
        view.Parametrize(key, std::forward<P>(params)...);
        OnCreated(view);
        return view;
    }

    Map _views;
};

/// The hash-map collection: a missing key is an error; enumeration follows the map's own order.
template <typename TKey, typename TView>
class UiUniqueCollectionBase
    : public UiUniqueCollectionCommon<TKey, TView, std::unordered_map<TKey, TView*>> {
  public:
    TView& operator[](const TKey& key) const {
        TView* view = detail::Find(this->_views, key);
        if (view == nullptr) detail::MissingKey(key);
        return *view;
    }
    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& entry : this->_views)
            visit(*entry.second);
    }
};

/// The hash-map collection whose items are created with a key and parameters of types P....
template <typename TKey, typename TView, typename... P>
class UiUniqueCollection : public UiUniqueCollectionBase<TKey, TView>,
                           public IUiUniqueCollection<TKey, TView, P...> {
  public:
    TView& Create(TKey key, P... params) override { return this->CreateView(key, std::move(params)...); }
};

/// The insertion-ordered collection: a missing key yields no item; enumeration follows insertion.
template <typename TKey, typename TView>
class UiUniqueOrderedCollectionBase
    : public UiUniqueCollectionCommon<TKey, TView, detail::OrderedViews<TKey, TView>> {
  public:
    TView* operator[](const TKey& key) const { return this->_views.find(key); }
    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& entry : this->_views)
            visit(*entry.second);
    }
};

/// The insertion-ordered collection whose items are created with a key and parameters of types P....
template <typename TKey, typename TView, typename... P>
class UiUniqueOrderedCollection : public UiUniqueOrderedCollectionBase<TKey, TView>,
                                  public IUiUniqueCollection<TKey, TView, P...> {
  public:
    TView& Create(TKey key, P... params) override { return this->CreateView(key, std::move(params)...); }
};

/// A map filled from a list made in the editor: the list is entered under each view's key when the object
/// first wakes (a duplicate key is an error). Removing or clearing also updates the list.
template <typename TKey, typename TView>
class UiUniqueStaticCollection : public engine::ui::UiBehaviour,
                                 public IUiUniqueStaticCollection<TKey, TView> {
  public:
    std::vector<TView*> views;

    int Count() const override { return static_cast<int>(_views.size()); }
    bool Contains(const TKey& key) const override { return _views.count(key) != 0; }
    TView& operator[](const TKey& key) const {
        TView* view = detail::Find(_views, key);
        if (view == nullptr) detail::MissingKey(key);
        return *view;
    }
    void Remove(const TKey& key) override {
        TView* view = detail::Find(_views, key);
        if (view == nullptr) detail::MissingKey(key);
        views.erase(std::remove(views.begin(), views.end(), view), views.end());
        view->Destroy();
        _views.erase(key);
    }
    void Clear() override {
        for (auto& entry : _views)
            entry.second->Destroy();
        _views.clear();
        views.clear();
    }
    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& entry : _views)
            visit(*entry.second);
    }

  protected:
    void Awake() override {
        for (TView* view : views) {
            TKey key = view->Key();
            if (!detail::Insert(_views, key, view)) detail::DuplicateKey(key);
        }
    }

  private:
    std::unordered_map<TKey, TView*> _views;
};

}  // namespace terrarch::ui::framework
