// The identity sequence and its process-wide instance.
#include "game/ecs/core/uid_generator.hpp"

namespace terrarch::ecs::core {

// Hands out identities by counting upwards and skipping those marked in a paged bit set. Next
// relies on insert both to test and to mark a candidate, so one call does both. Lookups go through
// FindPage, which remembers the last page found. That remembered pointer stays valid while the map
// grows, because the words live in their own heap array, and erase keeps emptied pages.
std::uint64_t* UidBitSet::FindPage(std::uint32_t page) const {
    if (lastWords_ && lastPage_ == page) return lastWords_;
    const Page* found = pages_.find(page);
    if (!found) return nullptr;
    lastPage_ = page;
    lastWords_ = found->get();
    return lastWords_;
}

bool UidBitSet::insert(Uid uid) {
    // Uid 70000 lies on page 1 at bit 4464, which is bit 48 of word 69. Negative values wrap to
    // high unsigned ones and get pages too.
    const std::uint32_t bits = Bits(uid), page = bits >> kPageBits;
    std::uint64_t* words = FindPage(page);
    if (!words) {
        Page made(new std::uint64_t[kWordsPerPage]());
        words = made.get();
        pages_.try_emplace(page, std::move(made));
        lastPage_ = page;
        lastWords_ = words;
    }
    const std::uint32_t bit = bits & ((1u << kPageBits) - 1);
    std::uint64_t& word = words[bit / 64];
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    if (word & mask) return false;
    word |= mask;
    ++size_;
    return true;
}

bool UidBitSet::contains(Uid uid) const {
    const std::uint32_t bits = Bits(uid);
    const std::uint64_t* words = FindPage(bits >> kPageBits);
    if (!words) return false;
    const std::uint32_t bit = bits & ((1u << kPageBits) - 1);
    return (words[bit / 64] >> (bit % 64)) & 1u;
}

bool UidBitSet::erase(Uid uid) {
    const std::uint32_t bits = Bits(uid);
    std::uint64_t* words = FindPage(bits >> kPageBits);
    if (!words) return false;
    const std::uint32_t bit = bits & ((1u << kPageBits) - 1);
    std::uint64_t& word = words[bit / 64];
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    if (!(word & mask)) return false;
    word &= ~mask;
    --size_;
    return true;
}

void UidBitSet::clear() {
    pages_.clear();
    // The remembered words were freed with the pages, so a lookup must not find them again.
    lastWords_ = nullptr;
    size_ = 0;
}

Uid UidSequence::Next() {
    for (;;) {
        // Restarting before the increment avoids signed overflow.
        if (current_ == std::numeric_limits<std::int32_t>::max()) current_ = 1;
        ++current_;
        const Uid candidate(current_);
        if (reserved_.insert(candidate)) return candidate;
    }
}

void UidSequence::Clear() {
    reserved_.clear();
    current_ = 0;
}

UidSequence& UidGenerator::Sequence() {
    static UidSequence sequence;
    return sequence;
}

}  // namespace terrarch::ecs::core
