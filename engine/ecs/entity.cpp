// Entities: component slots, events, retain count and destruction.
#include "engine/ecs/entity.hpp"

#include <fmt/format.h>

#include "engine/ecs/context.hpp"
#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

void Entity::Initialize(IComponent** slots, int id, int creationIndex) {
    components_ = slots;
    id_ = id;
    Reactivate(creationIndex);
}

void Entity::Reactivate(int creationIndex) {
    EntityHome& home = Home();
    home.creationIndices[static_cast<std::size_t>(id_)] = creationIndex;
    home.retainCounts[static_cast<std::size_t>(id_)] = 1;  // the context's own hold, given back at destruction
    enabled_ = true;
}

const ContextInfo& Entity::GetInfo() const {
    return Home().context->GetInfo();
}

std::string_view Entity::NameOf(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const auto names = GetInfo().componentNames;
    return i < names.size() ? names[i] : std::string_view{};
}

void Entity::ThrowOutOfRange(int index) const {
    throw std::out_of_range(fmt::format("[Entity] Component index {} is out of range 0..{} of {}", index,
                                        TotalComponents() - 1, GetInfo().name));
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
    IComponent*& slot = components_[index];
    if (slot) {
        const std::string_view name = NameOf(index);
        throw EntityAlreadyHasComponentException(
            index, fmt::format("[Entity] Cannot add component '{}' to {}!", name, ToString()),
            fmt::format("Test Has{0}() before adding it, or use Replace{0}() instead.", name));
    }
    if (!component)
        throw std::invalid_argument(fmt::format("[Entity] Cannot add a null component '{}'", NameOf(index)));
    slot = component;
    Home().context->HandleAddedOrRemoved(*this, index, component);
    Home().anyAdded.Invoke(*this, index, component);
    if (EntityEvents* events = Watched()) events->added.Invoke(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    CheckIndex(index);
    CheckEnabled(index, "replace", "on");
    IComponent* previous = components_[index];
    if (previous) {
        Replace(index, previous, component);
    } else if (component) {
        AddComponent(index, component);
    }
}

void Entity::Replace(int index, IComponent* previous, IComponent* replacement) {
    if (replacement == previous) {
        Home().context->HandleReplaced(*this, index, previous, replacement);
        Home().anyReplaced.Invoke(*this, index, previous, replacement);
        if (EntityEvents* events = Watched()) events->replaced.Invoke(*this, index, previous, replacement);
        return;
    }
    components_[index] = replacement;
    if (replacement) {
        Home().context->HandleReplaced(*this, index, previous, replacement);
        Home().anyReplaced.Invoke(*this, index, previous, replacement);
        if (EntityEvents* events = Watched()) events->replaced.Invoke(*this, index, previous, replacement);
    } else {
        Home().context->HandleAddedOrRemoved(*this, index, previous);
        Home().anyRemoved.Invoke(*this, index, previous);
        if (EntityEvents* events = Watched()) events->removed.Invoke(*this, index, previous);
    }
    // Pooled only now: every listener above could still read the previous object.
    Home().pools->Push(index, previous);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    CheckEnabled(index, "remove", "from");
    IComponent* previous = components_[index];
    if (!previous) ThrowDoesNotHave(index, "remove", "from", "removing it");
    Replace(index, previous, nullptr);
}

void Entity::RemoveAllComponents() {
    for (int i = 0; i < TotalComponents(); ++i) {
        if (IComponent* c = components_[i]) Replace(i, c, nullptr);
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
    for (int i = 0; i < TotalComponents(); ++i) {
        if (components_[i]) out.push_back(i);
    }
}

void Entity::ThrowReleasedTooOften() const {
    throw std::logic_error(fmt::format("[Entity] {} released more often than retained", ToString()));
}

void Entity::Released() {
    Home().context->HandleReleased(*this);
}

void Entity::Destroy() {
    if (destroying_) return;
    if (!enabled_) {
        throw EntityIsNotEnabledException(fmt::format("[Entity] Cannot destroy {}!", ToString()),
                                          "The entity was destroyed already.");
    }
    Home().context->DestroyEntity(*this);
}

std::string Entity::ToString() const {
    std::string s = fmt::format("Entity_{}(", CreationIndex());
    bool first = true;
    for (int i = 0; i < TotalComponents(); ++i) {
        if (const IComponent* c = components_[i]) {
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
