// Entities: component slots, events, retain count and destruction.
#include "engine/ecs/entity.hpp"

#include <fmt/format.h>

#include "engine/ecs/context.hpp"
#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

void Entity::Initialize(ContextBase* context, ComponentPools* pools, const ContextInfo* info, int id,
                        int creationIndex) {
    context_ = context;
    pools_ = pools;
    info_ = info;
    totalComponents_ = pools->TotalComponents();
    components_ = std::make_unique<IComponent*[]>(static_cast<std::size_t>(totalComponents_));
    id_ = id;
    Reactivate(creationIndex);
}

void Entity::Reactivate(int creationIndex) {
    creationIndex_ = creationIndex;
    enabled_ = true;
    retainCount_ = 1;  // the context's own hold, given back at destruction
}

std::string_view Entity::NameOf(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < info_->componentNames.size() ? info_->componentNames[i] : std::string_view{};
}

void Entity::ThrowOutOfRange(int index) const {
    throw std::out_of_range(fmt::format("[Entity] Component index {} is out of range 0..{} of {}", index,
                                        totalComponents_ - 1, info_ ? info_->name : "?"));
}

void Entity::ThrowDoesNotHave(int index, std::string_view verb, std::string_view preposition,
                              std::string_view doing) const {
    const std::string_view name = NameOf(index);
    throw EntityDoesNotHaveComponentException(
        index, fmt::format("[Entity] Cannot {} component '{}' {} {}!", verb, name, preposition, ToString()),
        fmt::format("Test Has{}() before {}.", name, doing));
}

void Entity::CheckEnabled(int index, std::string_view verb, std::string_view preposition) const {
    if (enabled_) return;
    throw EntityIsNotEnabledException(
        fmt::format("[Entity] Cannot {} component '{}' {} {}!", verb, NameOf(index), preposition, ToString()),
        "The entity was destroyed; a destroyed entity cannot be changed.");
}

void Entity::AddComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled(index, "add", "to");
    auto& slot = components_[static_cast<std::size_t>(index)];
    if (slot) {
        const std::string_view name = NameOf(index);
        throw EntityAlreadyHasComponentException(
            index, fmt::format("[Entity] Cannot add component '{}' to {}!", name, ToString()),
            fmt::format("Test Has{0}() before adding it, or use Replace{0}() instead.", name));
    }
    if (!component)
        throw std::invalid_argument(fmt::format("[Entity] Cannot add a null component '{}'", NameOf(index)));
    slot = component;
    context_->HandleAddedOrRemoved(*this, index, component);
    onAdded_.Invoke(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled(index, "replace", "on");
    IComponent* previous = components_[static_cast<std::size_t>(index)];
    if (previous) {
        Replace(index, previous, component);
    } else if (component) {
        AddComponent(index, component);
    }
}

void Entity::Replace(int index, IComponent* previous, IComponent* replacement) {
    if (replacement == previous) {
        context_->HandleReplaced(*this, index, previous, replacement);
        onReplaced_.Invoke(*this, index, previous, replacement);
        return;
    }
    components_[static_cast<std::size_t>(index)] = replacement;
    if (replacement) {
        context_->HandleReplaced(*this, index, previous, replacement);
        onReplaced_.Invoke(*this, index, previous, replacement);
    } else {
        context_->HandleAddedOrRemoved(*this, index, previous);
        onRemoved_.Invoke(*this, index, previous);
    }
    // Pooled only now: every listener above could still read the previous object.
    pools_->Push(index, previous);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    CheckEnabled(index, "remove", "from");
    IComponent* previous = components_[static_cast<std::size_t>(index)];
    if (!previous) ThrowDoesNotHave(index, "remove", "from", "removing it");
    Replace(index, previous, nullptr);
}

void Entity::RemoveAllComponents() {
    for (int i = 0; i < totalComponents_; ++i) {
        if (IComponent* c = components_[static_cast<std::size_t>(i)]) Replace(i, c, nullptr);
    }
}

bool Entity::HasComponents(std::span<const int> indices) const {
    for (int i : indices) {
        if (!HasComponent(i)) return false;
    }
    return true;
}

bool Entity::HasAnyComponent(std::span<const int> indices) const {
    for (int i : indices) {
        if (HasComponent(i)) return true;
    }
    return false;
}

void Entity::GetComponentIndices(std::vector<int>& out) const {
    for (int i = 0; i < totalComponents_; ++i) {
        if (components_[static_cast<std::size_t>(i)]) out.push_back(i);
    }
}

void Entity::Release() {
    // A live entity's last hold is the context's own, given back only by its destruction.
    if (retainCount_ <= (enabled_ ? 1 : 0)) {
        throw std::logic_error(fmt::format("[Entity] {} released more often than retained", ToString()));
    }
    if (--retainCount_ == 0) context_->HandleReleased(*this);
}

void Entity::Destroy() {
    if (destroying_) return;
    if (!enabled_) {
        throw EntityIsNotEnabledException(fmt::format("[Entity] Cannot destroy {}!", ToString()),
                                          "The entity was destroyed already.");
    }
    context_->DestroyEntity(*this);
}

std::string Entity::ToString() const {
    std::string s = fmt::format("Entity_{}(", creationIndex_);
    bool first = true;
    for (int i = 0; i < totalComponents_; ++i) {
        if (const IComponent* c = components_[static_cast<std::size_t>(i)]) {
            if (!first) s += ", ";
            s += c->ToString();
            first = false;
        }
    }
    return s + ")";
}

namespace {
void CopyOne(const Entity& source, Entity& receiver, CopyExisting existing, int index, CopyComponentFn copy) {
    if (!source.HasComponent(index)) return;
    if (receiver.HasComponent(index)) {
        if (existing == CopyExisting::Skip) return;
        if (existing == CopyExisting::Fail) {
            const auto names = source.GetInfo().componentNames;
            const auto i = static_cast<std::size_t>(index);
            throw EntityAlreadyHasComponentException(
                index,
                fmt::format("Cannot copy component '{}' to {}!", i < names.size() ? names[i] : "",
                            receiver.ToString()),
                "If replacement is intended, please call CopyTo() with `replaceExisting` set to true.");
        }
    }
    copy(receiver, *source.GetComponent(index));
}
}  // namespace

void CopyEntityTo(const Entity& source, Entity& receiver, CopyExisting existing, CopyComponentFn copy) {
    for (int i = 0; i < source.TotalComponents(); ++i)
        CopyOne(source, receiver, existing, i, copy);
}

void CopyEntityTo(const Entity& source, Entity& receiver, CopyExisting existing, std::span<const int> indices,
                  CopyComponentFn copy) {
    for (int i : indices)
        CopyOne(source, receiver, existing, i, copy);
}

}  // namespace terrarch::engine::ecs
