// LinkedAction: a node of a doubly linked chain of registrations whose owner keeps only the first node.
#pragma once

#include <functional>
#include <utility>

namespace terrarch::core {

/// Base of the nodes of one chain; T is the concrete node class. Disposing a node unlinks it and, when it
/// was the root, hands the owner the new root (nullptr for an empty chain). Nodes never own each other.
template <typename T>
class LinkedAction {
public:
    using SetRoot = std::function<void(T*)>;

    explicit LinkedAction(SetRoot setRoot) : setRoot_(std::move(setRoot)) {}
    LinkedAction(const LinkedAction&) = delete;
    LinkedAction& operator=(const LinkedAction&) = delete;
    virtual ~LinkedAction() { Dispose(); }

    T* PreviousAction() const { return previousAction_; }
    T* NextAction() const { return nextAction_; }

    /// Puts `first` in front of the root of this node's chain and makes it the root.
    void SetFirst(T& first) {
        LinkedAction* root = this;
        while (root->previousAction_ != nullptr)
            root = root->previousAction_;
        first.nextAction_ = static_cast<T*>(root);
        root->previousAction_ = &first;
        first.disposed_ = false;
        root->setRoot_(&first);
    }

    /// Puts `last` after the last node of this node's chain.
    void SetLast(T& last) {
        LinkedAction* tail = this;
        while (tail->nextAction_ != nullptr)
            tail = tail->nextAction_;
        last.previousAction_ = static_cast<T*>(tail);
        last.disposed_ = false;
        tail->nextAction_ = &last;
    }

    /// Takes this node out of its chain. Later calls do nothing, so a node cannot unlink twice.
    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        T* previous = std::exchange(previousAction_, nullptr);
        T* next = std::exchange(nextAction_, nullptr);
        if (previous == nullptr) {
            if (next != nullptr) next->previousAction_ = nullptr;
            if (setRoot_) setRoot_(next);
            return;
        }
        previous->nextAction_ = next;
        if (next != nullptr) next->previousAction_ = previous;
    }

    /// Whether Dispose has run.
    bool IsDisposed() const { return disposed_; }

private:
    SetRoot setRoot_;
    T* previousAction_ = nullptr;
    T* nextAction_ = nullptr;
    bool disposed_ = false;
};

}  // namespace terrarch::core
