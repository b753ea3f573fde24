// Entity indices: find the entities of a group by a key read from one of their components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/app/flat_hash_map.hpp"
#include "engine/ecs/entity_set.hpp"
#include "engine/ecs/errors.hpp"
#include "engine/ecs/group.hpp"

namespace terrarch::engine::ecs {

/// What a context's registry keeps: an index known by its name.
class IEntityIndex {
  public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& Name() const = 0;
};

/// Follows a group: an entity is filed under its key when it joins, moves when the key component is
/// replaced, and leaves when the component is removed or the entity destroyed; so it empties with a reset.
/// The key is read from the component the change concerns; `getKey` gets nullptr for the entities already
/// in the group when the index is made and then reads the entity itself.
template <typename TEntity, typename TKey>
class AEntityIndex : public IEntityIndex {
  public:
    using KeyGetter = std::function<TKey(const TEntity& entity, const IComponent* component)>;

    const std::string& Name() const override { return name_; }

  protected:
    AEntityIndex(std::string name, Group<TEntity>& group, KeyGetter getKey)
        : name_(std::move(name)), group_(group), getKey_(std::move(getKey)) {}

    /// Files the group's present members and starts following it; derived constructors call it last.
    void Activate() {
        for (TEntity* e : group_)
            AddEntity(*e, getKey_(*e, nullptr));
        added_ = group_.OnEntityAdded().Add([this](GroupBase&, Entity& e, int, IComponent* c) {
            auto& entity = static_cast<TEntity&>(e);
            AddEntity(entity, getKey_(entity, c));
        });
        removed_ = group_.OnEntityRemoved().Add([this](GroupBase&, Entity& e, int, IComponent* c) {
            auto& entity = static_cast<TEntity&>(e);
            RemoveEntity(entity, getKey_(entity, c));
        });
    }
    virtual void AddEntity(TEntity& entity, const TKey& key) = 0;
    virtual void RemoveEntity(TEntity& entity, const TKey& key) = 0;

    static std::string KeyText(const TKey& key) {
        if constexpr (fmt::is_formattable<TKey>::value) {
            return fmt::format("{}", key);
        } else {
            return "?";
        }
    }

  private:
    std::string name_;
    Group<TEntity>& group_;
    KeyGetter getKey_;
    Connection added_;
    Connection removed_;
};

/// At most one entity per key. Error: a second entity with a key already taken.
template <typename TEntity, typename TKey, typename THash = std::hash<TKey>>
class PrimaryEntityIndex final : public AEntityIndex<TEntity, TKey> {
    using Base = AEntityIndex<TEntity, TKey>;

  public:
    PrimaryEntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyGetter getKey)
        : Base(std::move(name), group, std::move(getKey)) {
        Base::Activate();
    }

    /// The entity with `key`, or nullptr.
    TEntity* GetEntity(const TKey& key) const {
        TEntity* const* found = entities_.find(key);
        return found == nullptr ? nullptr : *found;
    }
    std::size_t Count() const { return entities_.size(); }

  private:
    void AddEntity(TEntity& entity, const TKey& key) override {
        auto [filed, inserted] = entities_.try_emplace(key, &entity);
        if (!inserted && *filed != &entity) {
            throw EntityIndexException(
                fmt::format("[PrimaryEntityIndex] Entity for key '{}' already exists in index '{}'!",
                            Base::KeyText(key), this->Name()),
                "Only one entity for a primary key is allowed.");
        }
    }
    void RemoveEntity(TEntity& entity, const TKey& key) override {
        TEntity* const* filed = entities_.find(key);
        if (filed != nullptr && *filed == &entity) entities_.erase(key);
    }

    // lookups only, never iterated; one array, so filing the entities of a loaded world allocates only to grow
    app::FlatHashMap<TKey, TEntity*, THash> entities_;
};

/// Any number of entities per key, each key's entities in the order they were filed.
template <typename TEntity, typename TKey, typename THash = std::hash<TKey>>
class EntityIndex final : public AEntityIndex<TEntity, TKey> {
    using Base = AEntityIndex<TEntity, TKey>;

  public:
    EntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyGetter getKey)
        : Base(std::move(name), group, std::move(getKey)) {
        Base::Activate();
    }

    /// The index's own set for `key`, or a shared empty set for a key nobody was filed under (the lookup
    /// adds nothing: keys are identities that are never reused); read it, do not keep it across a change
    /// you make.
    EntityRange<TEntity> GetEntities(const TKey& key) const {
        static const EntitySet kNone;
        const std::unique_ptr<EntitySet>* set = sets_.find(key);
        return EntityRange<TEntity>(set == nullptr ? kNone : **set);
    }
    /// The number of keys that have a set.
    std::size_t KeyCount() const { return sets_.size(); }

  private:
    void AddEntity(TEntity& entity, const TKey& key) override {
        std::unique_ptr<EntitySet>* set = sets_.find(key);
        if (set == nullptr) set = sets_.try_emplace(key, TakeSet()).first;
        (*set)->Add(&entity);
    }
    void RemoveEntity(TEntity& entity, const TKey& key) override {
        std::unique_ptr<EntitySet>* set = sets_.find(key);
        if (set == nullptr) return;
        EntitySet& members = **set;
        members.Remove(&entity);
        // Keys are never reused: a set kept for every key ever filed would grow with the world's turnover.
        // One emptied while a loop runs over it stays, so that loop stays valid. A dropped key's emptied
        // set, with its storage, serves the next new key, so a reset world filed again allocates nothing;
        // the spares never outnumber the keys once held at the same time.
        if (members.Empty() && !members.Leased()) {
            spare_.push_back(std::move(*set));
            sets_.erase(key);
        }
    }
    std::unique_ptr<EntitySet> TakeSet() {
        if (spare_.empty()) return std::make_unique<EntitySet>();
        std::unique_ptr<EntitySet> set = std::move(spare_.back());
        spare_.pop_back();
        return set;
    }

    // lookups only, never iterated, in one array (no node per key); the sets live apart, so a range
    // stays valid while other keys come and go
    app::FlatHashMap<TKey, std::unique_ptr<EntitySet>, THash> sets_;
    std::vector<std::unique_ptr<EntitySet>> spare_;  // dropped keys' sets, each empty
};

}  // namespace terrarch::engine::ecs
