// One brain run, ending and removing works, and the counted stop.
#include "game/world/units/ai/brain_impl.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "game/core/enum_traits.hpp"
#include "game/core/heap_sort.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units::Impls {

namespace {

static_assert(terrarch::core::kEnumInfo<EActionType>.members.size() <= 64, "ActionTypeSet holds 64 types");

// A work's weight beside its place in the list, so that the sort compares and moves eight bytes within
// one small array instead of reaching into every work for its weight at every comparison.
struct RankedWork {
    std::int32_t key;
    std::uint32_t index;
};

// Sorts `works` highest first with the heap sort's own moves: the comparisons see the same weights, so
// the order (ties included) is the one a sort of the works themselves gives.
void SortByWeight(std::vector<std::unique_ptr<Work>>& works) {
    constexpr std::size_t kOnStack = 64;
    std::array<RankedWork, kOnStack> localRanked;
    std::array<Work*, kOnStack> localWorks;
    std::vector<RankedWork> longerRanked;
    std::vector<Work*> longerWorks;
    const bool longer = works.size() > kOnStack;
    if (longer) {
        longerRanked.resize(works.size());
        longerWorks.resize(works.size());
    }
    const std::span<RankedWork> ranked(longer ? longerRanked.data() : localRanked.data(), works.size());
    Work** const held = longer ? longerWorks.data() : localWorks.data();
    for (std::size_t i = 0; i < works.size(); ++i) {
        ranked[i] = {terrarch::core::FloatSortKey(works[i]->Weight()), static_cast<std::uint32_t>(i)};
        held[i] = works[i].release();
    }
    terrarch::core::HeapSortExtensions::MaxHeapSortBottomUp(
        ranked.data(), ranked.size(), [](const RankedWork& a, const RankedWork& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < works.size(); ++i)
        works[i].reset(held[ranked[i].index]);
}

}  // namespace

Brain::Brain(ecs::generated::GameEntity& entity, const ecs::core::ITimeProvider& time)
    : entity_(entity), time_(time) {}

Brain::~Brain() = default;

std::vector<const IWork*> Brain::Works() const {
    std::vector<const IWork*> works;
    works.reserve(works_.size());
    for (const auto& work : works_)
        works.push_back(work.get());
    return works;
}

std::string Brain::WorkName() const {
    if (!currentWork_) return "None";
    return std::string(terrarch::core::EnumName(currentWork_->ActionType()));
}

void Brain::SetStop(bool isStopped) {
    stopCounter_ += isStopped ? 1 : -1;
    if (stopCounter_ >= 1 && currentWork_) {
        Work& current = *currentWork_;
        currentWork_ = nullptr;
        EndWork(current);
    }
}

bool Brain::IsCurrentAction(EActionType actionType) const {
    return currentWork_ && currentWork_->ActionType() == actionType;
}

IWork& Brain::AddWork(IAction& action) {
    works_.push_back(std::make_unique<Work>(action));
    return *works_.back();
}

void Brain::UpdateWorkWeights() {
    const float time = time_.Time();
    // every work is read below, each in a cache line of its own that a brain run seldom finds warm: asked
    // for together first, they arrive side by side instead of one after another between the calls
    for (const auto& work : works_)
        __builtin_prefetch(work.get());
    bool changed = false;
    for (const auto& work : works_) {
        if (time < work->nextUpdateTime_) continue;
        work->nextUpdateTime_ = time + work->Action().Cooldown();
        work->weight_ = work->Action().GetWeight(entity_);
        changed = true;
    }
    if (changed) SortByWeight(works_);
}

void Brain::Execute() {
    UpdateWorkWeights();
    for (std::size_t i = 0; i < works_.size(); ++i) {
        Work& work = *works_[i];
        if (work.Weight() < 0.0f) {
            failedActions_.Clear();
            return;
        }
        if (failedActions_.Count() == static_cast<std::int32_t>(works_.size())) {
            failedActions_.Clear();
            return;
        }
        if (failedActions_.Contains(work.ActionType())) continue;
        if (currentWork_ && currentWork_->ActionType() != work.ActionType()) {
            Work& previous = *currentWork_;
            currentWork_ = nullptr;
            EndWork(previous);
            // a listener of the end stream may have removed this work: the run has nothing left to begin
            if (i >= works_.size() || works_[i].get() != &work) return;
        }
        if (!currentWork_) {
            currentWork_ = &work;
            work.inProcess_ = true;
            work.Action().Begin(entity_);
            work.Begun();
        }
        Work& running = *currentWork_;
        executing_ = &running;
        ETaskStatus status = ETaskStatus::Failure;
        try {
            status = running.Action().Execute(entity_, ExecuteState{});
        } catch (...) {
            executing_ = nullptr;
            removedWhileExecuting_.reset();
            throw;
        }
        executing_ = nullptr;
        running.lastStatus_ = status;
        running.Stepped(status);
        // the step may have removed its own work: it lived only until here
        removedWhileExecuting_.reset();
        if (status == ETaskStatus::Continue) return;
        if (!currentWork_) return;  // the action stopped the brain or removed its work
        if (status == ETaskStatus::Failure) failedActions_.Add(currentWork_->ActionType());
        Work& finished = *currentWork_;
        currentWork_ = nullptr;
        EndWork(finished);
        if (status == ETaskStatus::Success) {
            failedActions_.Clear();
            return;
        }
    }
}

void Brain::EndWork(Work& work) {
    if (work.inProcess_) {
        work.inProcess_ = false;
        work.Action().End(entity_);
        work.Ended(work.lastStatus_);
    }
    if (entity_.HasMemory() && entity_.Memory().Value) entity_.Memory().Value->clear();
}

void Brain::RemoveWork(EActionType actionType) {
    auto it = works_.begin();
    while (it != works_.end() && (*it)->ActionType() != actionType)
        ++it;
    if (it == works_.end()) return;
    std::unique_ptr<Work> removed = std::move(*it);
    works_.erase(it);
    if (currentWork_ && currentWork_->ActionType() == actionType) {
        Work& current = *currentWork_;
        currentWork_ = nullptr;
        EndWork(current);
    }
    removed->DisposeStreams();
    if (removed.get() == executing_) removedWhileExecuting_ = std::move(removed);
}

void Brain::RemoveAllWorks() {
    while (!works_.empty())
        RemoveWork(works_.front()->ActionType());
}

}  // namespace terrarch::world::units::Impls
