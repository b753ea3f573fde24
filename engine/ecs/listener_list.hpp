// ListenerList: the listeners a listener component holds, in the component itself while there is one,
// shared by the copies of the component.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace terrarch::engine::ecs {

namespace detail {

/// A list that handles share: the count of handles, the length, the capacity and up to two elements in
/// place (24 bytes); a longer list moves its elements to a second block, which grows by doubling and
/// never shrinks.
template <typename T>
class SharedListenerBlock {
  public:
    static constexpr std::size_t kMaxSize = 65535;

    SharedListenerBlock() : inPlace_{} {}
    explicit SharedListenerBlock(T first) : size_(1), inPlace_{first, T{}} {}
    SharedListenerBlock(T first, T second) : size_(2), inPlace_{first, second} {}
    SharedListenerBlock(const SharedListenerBlock&) = delete;
    SharedListenerBlock& operator=(const SharedListenerBlock&) = delete;
    ~SharedListenerBlock() {
        if (capacity_ > kInPlace) delete[] many_;
    }

    T* data() { return capacity_ > kInPlace ? many_ : inPlace_; }
    const T* data() const { return capacity_ > kInPlace ? many_ : inPlace_; }
    std::size_t size() const { return size_; }

    void push_back(T element) {
        if (size_ == capacity_) Grow();
        data()[size_++] = element;
    }
    void EraseAt(std::size_t index) {
        T* elements = data();
        std::move(elements + index + 1, elements + size_, elements + index);
        --size_;
    }
    void clear() { size_ = 0; }

    std::uint32_t refs = 1;  // the handles on this block; the main thread alone touches lists

  private:
    static constexpr std::uint16_t kInPlace = 2;

    void Grow() {
        if (capacity_ >= kMaxSize) throw std::length_error("a listener list holds at most 65535 listeners");
        const auto grown = static_cast<std::uint16_t>(std::min<std::size_t>(std::size_t{capacity_} * 2, kMaxSize));
        T* elements = new T[grown];
        std::copy(data(), data() + size_, elements);
        if (capacity_ > kInPlace) delete[] many_;
        many_ = elements;
        capacity_ = grown;
    }

    std::uint16_t size_ = 0;
    std::uint16_t capacity_ = kInPlace;
    union {
        T inPlace_[kInPlace];
        T* many_;
    };
};

static_assert(sizeof(SharedListenerBlock<void*>) == 24, "a shared list of one or two fits a 32-byte heap chunk");

}  // namespace detail

/// The listeners (`I*`, duplicates and null allowed) of one listener component, in registration order;
/// a default-made one holds no list at all. It is one word: while the list is not shared and holds at most
/// one listener, that word is the listener itself, so most entities' lists (one view per event) cost no
/// allocation; a second listener, or a copy, moves the list into a block on the heap that the copies
/// share, as copies of a component share its list: what one adds or removes, the others hold too. Copying
/// therefore changes how the copied list is held (never what it holds). At most 65,535 listeners; not
/// thread-safe.
template <typename I>
class ListenerList {
    using Block = detail::SharedListenerBlock<I*>;

  public:
    using value_type = I*;
    using iterator = I* const*;
    using const_iterator = I* const*;
    static constexpr std::size_t kMaxSize = Block::kMaxSize;

    ListenerList() = default;
    /// An empty list.
    static ListenerList Make() {
        ListenerList list;
        list.word_ = Encode(kEmpty);
        return list;
    }

    ListenerList(const ListenerList& other) : word_(other.Share()) {}
    ListenerList(ListenerList&& other) noexcept : word_(std::exchange(other.word_, nullptr)) {}
    ListenerList& operator=(const ListenerList& other) {
        ListenerList(other).Swap(*this);
        return *this;
    }
    ListenerList& operator=(ListenerList&& other) noexcept {
        ListenerList(std::move(other)).Swap(*this);
        return *this;
    }
    ~ListenerList() { Release(); }

    /// Whether there is a list (empty or not).
    explicit operator bool() const { return word_ != nullptr; }
    const_iterator begin() const {
        if (Block* block = Shared()) return block->data();
        return &word_;
    }
    const_iterator end() const { return begin() + size(); }
    std::size_t size() const {
        if (Block* block = Shared()) return block->size();
        return HoldsOne() ? 1 : 0;
    }
    bool empty() const { return size() == 0; }
    /// How many handles share the list: 0 without a list, 1 for a list held in place.
    long use_count() const {
        if (Block* block = Shared()) return static_cast<long>(block->refs);
        return word_ != nullptr ? 1 : 0;
    }
    /// Whether this handle and `other` are one list: the same handle, or copies of one another.
    bool SharesWith(const ListenerList& other) const {
        return this == &other || (Shared() != nullptr && Shared() == other.Shared());
    }

    /// Appends `listener`, making the list if there was none. Throws std::length_error past kMaxSize
    /// listeners, the list unchanged.
    void push_back(I* listener) {
        if (Block* block = Shared()) {
            block->push_back(listener);
            return;
        }
        if (!HoldsOne()) {
            if (HeldInPlace(listener)) word_ = listener;
            else word_ = Tag(new Block(listener));
            return;
        }
        word_ = Tag(new Block(word_, listener));
    }
    /// Removes the listener at `at` (an iterator of this list), keeping the order of the others; answers
    /// the position that now holds the next one.
    const_iterator erase(const_iterator at) {
        const auto index = static_cast<std::size_t>(at - begin());
        if (Block* block = Shared()) {
            block->EraseAt(index);
            return block->data() + index;
        }
        word_ = Encode(kEmpty);
        return begin();
    }
    /// Removes every listener; the list stays (and stays shared).
    void clear() {
        if (Block* block = Shared()) block->clear();
        else if (word_ != nullptr) word_ = Encode(kEmpty);
    }

    friend bool operator==(const ListenerList& list, const std::vector<I*>& listeners) {
        return std::equal(list.begin(), list.end(), listeners.begin(), listeners.end());
    }

  private:
    // The word holds nullptr (no list), kEmpty, a listener (a pointer to a polymorphic object: aligned,
    // so its low bits are clear) or a block's address with kSharedTag in its low bit.
    static constexpr std::uintptr_t kEmpty = 2;
    static constexpr std::uintptr_t kSharedTag = 1;

    static I* Encode(std::uintptr_t bits) { return reinterpret_cast<I*>(bits); }
    static std::uintptr_t Bits(I* word) { return reinterpret_cast<std::uintptr_t>(word); }
    // a null listener, or one whose address could be mistaken for a tag, goes to a block
    static bool HeldInPlace(I* listener) { return listener != nullptr && (Bits(listener) & 7) == 0; }

    static I* Tag(Block* block) { return Encode(reinterpret_cast<std::uintptr_t>(block) | kSharedTag); }
    // a list held in place with its one listener
    bool HoldsOne() const { return word_ != nullptr && word_ != Encode(kEmpty) && Shared() == nullptr; }
    Block* Shared() const {
        return (Bits(word_) & kSharedTag) != 0 ? reinterpret_cast<Block*>(Bits(word_) & ~kSharedTag) : nullptr;
    }
    // Moves a list held in place into a block of its own (the word then tags the block); answers the block.
    Block* ToBlock() const {
        if (Block* block = Shared()) return block;
        auto* block = HoldsOne() ? new Block(word_) : new Block();
        word_ = Tag(block);
        return block;
    }
    // The word for a new handle on this list: a list held in place moves to a block first.
    I* Share() const {
        if (word_ == nullptr) return nullptr;
        ++ToBlock()->refs;
        return word_;
    }
    void Release() {
        if (Block* block = Shared(); block && --block->refs == 0) delete block;
        word_ = nullptr;
    }
    void Swap(ListenerList& other) noexcept { std::swap(word_, other.word_); }

    // mutable: a copy moves the copied list into a shared block, which changes how it is held, not what
    // it holds
    mutable I* word_ = nullptr;
};

}  // namespace terrarch::engine::ecs
