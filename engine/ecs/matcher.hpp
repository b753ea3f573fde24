// Matchers: which entities a group holds (all of, any of, none of a set of component indices).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace terrarch::engine::ecs {

class Entity;
class Matcher;

/// Which side of a group a collector listens to.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// A collector trigger: a matcher (its group) and the group event to collect on.
struct TriggerOnEvent;

/// An immutable description of a set of entities. Two matchers are equal when their index sets are; the
/// component names serve printing only. Build with the chained members: `Matcher().AllOf({1,
/// 2}).NoneOf({3})`.
class Matcher {
  public:
    using MatcherList = std::initializer_list<Matcher>;

    Matcher() = default;

    /// A copy that also requires every one of `indices`.
    Matcher AllOf(std::initializer_list<int> indices) const {
        return AllOf(std::span(indices.begin(), indices.size()));
    }
    Matcher AllOf(std::span<const int> indices) const;
    /// A copy that also requires every index of every matcher in `matchers`.
    Matcher AllOf(MatcherList matchers) const;
    /// A copy that also requires at least one of `indices`.
    Matcher AnyOf(std::initializer_list<int> indices) const {
        return AnyOf(std::span(indices.begin(), indices.size()));
    }
    Matcher AnyOf(std::span<const int> indices) const;
    Matcher AnyOf(MatcherList matchers) const;
    /// A copy that also excludes every one of `indices`.
    Matcher NoneOf(std::initializer_list<int> indices) const {
        return NoneOf(std::span(indices.begin(), indices.size()));
    }
    Matcher NoneOf(std::span<const int> indices) const;
    Matcher NoneOf(MatcherList matchers) const;
    /// A copy printed with these component names (indexed by component index); must outlive the matcher.
    Matcher WithNames(std::span<const std::string_view> componentNames) const;

    /// Whether `entity` has all of the all-of indices, one of the any-of indices (when there are any) and
    /// none of the none-of indices.
    bool Matches(const Entity& entity) const;

    const std::vector<int>& AllOfIndices() const { return allOf_; }
    const std::vector<int>& AnyOfIndices() const { return anyOf_; }
    const std::vector<int>& NoneOfIndices() const { return noneOf_; }
    /// Every index the matcher mentions, sorted, each once.
    const std::vector<int>& Indices() const { return indices_; }
    std::span<const std::string_view> ComponentNames() const { return names_; }
    std::size_t Hash() const { return hash_; }

    /// Triggers for collectors over this matcher's group.
    TriggerOnEvent Added() const;
    TriggerOnEvent Removed() const;
    TriggerOnEvent AddedOrRemoved() const;

    /// "AllOf(Position, Velocity).NoneOf(Dead)"; indices print as numbers where no name is known.
    std::string ToString() const;

    bool operator==(const Matcher& other) const {
        return hash_ == other.hash_ && allOf_ == other.allOf_ && anyOf_ == other.anyOf_ &&
               noneOf_ == other.noneOf_;
    }

  private:
    static std::vector<int> Merge(std::vector<int> into, std::span<const int> add);
    static std::vector<int> Collect(MatcherList matchers);
    /// A copy whose `list` (one of the three index lists) also holds these indices.
    Matcher With(std::vector<int> Matcher::*list, std::span<const int> indices) const;
    Matcher With(std::vector<int> Matcher::*list, MatcherList matchers) const;
    void Update();

    std::vector<int> allOf_, anyOf_, noneOf_, indices_;
    std::span<const std::string_view> names_;
    std::size_t hash_ = 0;
};

struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& m) const { return m.Hash(); }
};

}  // namespace terrarch::engine::ecs
