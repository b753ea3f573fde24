// The framework's errors: a message and a hint on how to avoid the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace terrarch::engine::ecs {

/// Base of every framework error; what() is the message, a line break and the hint (when there is one).
class EcsException : public std::logic_error {
  public:
    EcsException(std::string message, std::string hint);
    const std::string& Message() const { return message_; }
    const std::string& Hint() const { return hint_; }

  private:
    std::string message_;
    std::string hint_;
};

/// Adding (or copying) a component to an entity that already has one at that index.
class EntityAlreadyHasComponentException : public EcsException {
  public:
    EntityAlreadyHasComponentException(int index, std::string message, std::string hint)
        : EcsException(std::move(message), std::move(hint)), index_(index) {}
    int Index() const { return index_; }

  private:
    int index_;
};

/// Reading or removing a component the entity does not have.
class EntityDoesNotHaveComponentException : public EcsException {
  public:
    EntityDoesNotHaveComponentException(int index, std::string message, std::string hint)
        : EcsException(std::move(message), std::move(hint)), index_(index) {}
    int Index() const { return index_; }

  private:
    int index_;
};

/// Changing an entity after it was destroyed.
class EntityIsNotEnabledException : public EcsException {
  public:
    using EcsException::EcsException;
};

/// Asking a group holding several entities for its single entity.
class GroupSingleEntityException : public EcsException {
  public:
    using EcsException::EcsException;
};

/// Entity index misuse: a duplicate primary key, a second index of one name, a missing index.
class EntityIndexException : public EcsException {
  public:
    using EcsException::EcsException;
};

}  // namespace terrarch::engine::ecs
