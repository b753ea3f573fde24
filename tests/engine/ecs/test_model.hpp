// A small hand-written context for the framework's tests: position, health, name and a dead flag.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/ecs/context.hpp"

namespace terrarch::engine::ecs::test {

// Gives the tests four components, an entity with typed accessors and a context that joins them. A
// component's enum value is its slot index and its place in the name and type tables. The
// accessors take an object from the entity, fill it and only then add or replace it, so that
// listeners see finished values.
struct PositionComponent : IComponent {
    int x = 0;
    int y = 0;
    std::string ToString() const override { return fmt::format("Position: {},{}", x, y); }
};
struct HealthComponent : IComponent {
    int value = 0;
    std::string ToString() const override { return fmt::format("Health: {}", value); }
};
struct NameComponent : IComponent {
    std::string value;
    std::string ToString() const override { return "Name: " + value; }
};
struct DeadComponent : IComponent {
    std::string ToString() const override { return "IsDead"; }
};

// kNames and kTypes must keep this order; kTotal stays last so that it equals the number of
// components, here 4.
enum : int { kPosition, kHealth, kName, kDead, kTotal };
inline constexpr std::array<std::string_view, kTotal> kNames{"Position", "Health", "Name", "Dead"};
inline const std::array<const std::type_info*, kTotal> kTypes{
    &typeid(PositionComponent), &typeid(HealthComponent), &typeid(NameComponent), &typeid(DeadComponent)};

/// What generated accessors do, written out for a few components.
class TestEntity : public Entity {
  public:
    void AddHealth(int v) { AddComponent(kHealth, MakeHealth(v)); }
    void ReplaceHealth(int v) { ReplaceComponent(kHealth, MakeHealth(v)); }
    // To be called only while the entity holds health, since the slot is read without a check.
    int Health() const { return static_cast<const HealthComponent*>(ComponentAt<kTotal>(kHealth))->value; }
    bool HasHealth() const { return HasComponentAt<kTotal>(kHealth); }
    void AddPosition(int x, int y) {
        auto* c = CreateComponent<PositionComponent>(kPosition);
        c->x = x;
        c->y = y;
        AddComponent(kPosition, c);
    }
    void AddName(std::string v) {
        auto* c = CreateComponent<NameComponent>(kName);
        c->value = std::move(v);
        AddComponent(kName, c);
    }
    void ReplaceName(std::string v) {
        auto* c = CreateComponent<NameComponent>(kName);
        c->value = std::move(v);
        ReplaceComponent(kName, c);
    }
    const std::string& Name() const { return static_cast<const NameComponent*>(GetComponent(kName))->value; }
    void SetDead(bool dead) {
        // Asking for the state the entity is already in changes nothing and so raises no event; it
        // also keeps the calls below from adding a flag twice or removing an absent one.
        if (dead == HasComponent(kDead)) return;
        if (dead) {
            IComponent* c = PopPooledComponent(kDead);
            // With no pooled object to reuse, the shared one is installed.
            AddComponent(kDead, c ? c : &sharedDead);
        } else {
            RemoveComponent(kDead);
        }
    }
    // One object can serve many entities at once because the flag has no data that could differ
    // between them.
    static inline DeadComponent sharedDead;

  private:
    HealthComponent* MakeHealth(int v) {
        auto* c = CreateComponent<HealthComponent>(kHealth);
        c->value = v;
        return c;
    }
};

class TestContext : public Context<TestEntity> {
  public:
    TestContext() : Context(kTotal, 0, ContextInfo{"Test", kNames, kTypes}) {}
};

// The names are attached for readable text; they play no part in comparing matchers.
inline Matcher AllOf(std::initializer_list<int> indices) {
    return Matcher().AllOf(indices).WithNames(kNames);
}

/// Records events as short texts, in the order they arrive.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace terrarch::engine::ecs::test
