// Matchers.
#include "engine/ecs/matcher.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ecs/entity.hpp"

namespace terrarch::engine::ecs {

// Builds matchers by copying and tests entities against their three index lists. New indices pass
// through Merge, which leaves a list sorted and free of duplicates, and Update then rebuilds the
// combined indices and the hash. Equality compares the lists element by element and relies on that
// form: AllOf({2, 1, 2}) equals AllOf({1, 2}).
std::vector<int> Matcher::Merge(std::vector<int> into, std::span<const int> add) {
    into.insert(into.end(), add.begin(), add.end());
    std::sort(into.begin(), into.end());
    into.erase(std::unique(into.begin(), into.end()), into.end());
    return into;
}

// Takes every index a matcher mentions, whichever list it came from: collecting
// Matcher().AllOf({1}).NoneOf({3}) gives 1 and 3, so passing it to AnyOf asks for either of them.
std::vector<int> Matcher::Collect(MatcherList matchers) {
    std::vector<int> all;
    for (const Matcher& m : matchers)
        all = Merge(std::move(all), m.Indices());
    return all;
}

namespace {
// The names of the first matcher that has them, so a combined matcher still prints names.
std::span<const std::string_view> NamesOf(Matcher::MatcherList matchers) {
    for (const Matcher& m : matchers) {
        if (!m.ComponentNames().empty()) return m.ComponentNames();
    }
    return {};
}
}  // namespace

// The pointer to member lets one body serve all three lists. Update has to follow the merge, or
// indices_ and hash_ would still describe the lists of the copied matcher.
Matcher Matcher::With(std::vector<int> Matcher::*list, std::span<const int> indices) const {
    Matcher m = *this;
    m.*list = Merge(std::move(m.*list), indices);
    m.Update();
    return m;
}

Matcher Matcher::With(std::vector<int> Matcher::*list, MatcherList matchers) const {
    Matcher m = With(list, Collect(matchers));
    // Names this matcher already has win over those of the arguments. Only the span is copied, so
    // the name array must outlive the result too.
    if (m.names_.empty()) m.names_ = NamesOf(matchers);
    return m;
}

Matcher Matcher::AllOf(std::span<const int> indices) const {
    return With(&Matcher::allOf_, indices);
}
Matcher Matcher::AnyOf(std::span<const int> indices) const {
    return With(&Matcher::anyOf_, indices);
}
Matcher Matcher::NoneOf(std::span<const int> indices) const {
    return With(&Matcher::noneOf_, indices);
}
Matcher Matcher::AllOf(MatcherList matchers) const {
    return With(&Matcher::allOf_, matchers);
}
Matcher Matcher::AnyOf(MatcherList matchers) const {
    return With(&Matcher::anyOf_, matchers);
}
Matcher Matcher::NoneOf(MatcherList matchers) const {
    return With(&Matcher::noneOf_, matchers);
}

Matcher Matcher::WithNames(std::span<const std::string_view> componentNames) const {
    Matcher m = *this;
    m.names_ = componentNames;
    return m;
}

void Matcher::Update() {
    indices_ = Merge(Merge(allOf_, anyOf_), noneOf_);
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (int i : allOf_)
        mix(static_cast<std::size_t>(i));
    // Marks the end of a list in the hash. Without the markers AllOf({1}) and AnyOf({1}) would mix
    // the same values and always collide.
    mix(0xA11);
    for (int i : anyOf_)
        mix(static_cast<std::size_t>(i));
    mix(0xA21);
    for (int i : noneOf_)
        mix(static_cast<std::size_t>(i));
    hash_ = h;
}

// An empty any-of list demands nothing, so its test is skipped.
bool Matcher::Matches(const Entity& entity) const {
    return entity.HasComponents(allOf_) && (anyOf_.empty() || entity.HasAnyComponent(anyOf_)) &&
           !entity.HasAnyComponent(noneOf_);
}

TriggerOnEvent Matcher::Added() const {
    return {*this, GroupEvent::Added};
}
TriggerOnEvent Matcher::Removed() const {
    return {*this, GroupEvent::Removed};
}
TriggerOnEvent Matcher::AddedOrRemoved() const {
    return {*this, GroupEvent::AddedOrRemoved};
}

std::string Matcher::ToString() const {
    auto part = [this](std::string_view label, const std::vector<int>& indices) {
        std::string s = fmt::format("{}(", label);
        for (std::size_t k = 0; k < indices.size(); ++k) {
            const auto i = static_cast<std::size_t>(indices[k]);
            if (k > 0) s += ", ";
            // An index past the names prints as its number: with two names, index 5 prints as 5. A
            // negative index turns into a huge value in the cast and takes the same path.
            s += i < names_.size() ? std::string(names_[i]) : std::to_string(indices[k]);
        }
        return s + ")";
    };
    std::string s;
    if (!allOf_.empty()) s += part("AllOf", allOf_);
    // The dot appears only after an earlier part, and a matcher with no indices prints as an empty
    // string.
    if (!anyOf_.empty()) s += (s.empty() ? "" : ".") + part("AnyOf", anyOf_);
    if (!noneOf_.empty()) s += (s.empty() ? "" : ".") + part("NoneOf", noneOf_);
    return s;
}

}  // namespace terrarch::engine::ecs
