#pragma once

#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"

namespace engine {

class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

// A weak reference to a node, a component or one of a component's interfaces. It reads as empty once its target is
// destroyed, and using an empty one throws. T may be a forward declaration wherever the handle is only stored.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : m_Target(target), m_Life(target ? target->GetLife() : Life()) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target, Life life) : m_Target(target), m_Life(std::move(life)) {}
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
  Handle(const Handle<Derived>& other) : m_Target(other.Get()), m_Life(other.GetLife()) {}

  explicit operator bool() const { return m_Life.Alive(); }
  T* Get() const { return m_Life.Alive() ? m_Target : nullptr; }
  T* operator->() const {
    if (!m_Life.Alive()) ThrowEmptyHandle(typeid(T*));
    return m_Target;
  }
  T& operator*() const { return *operator->(); }
  const Life& GetLife() const { return m_Life; }

  // The same target as another class or interface; empty when it is not one.
  template <class Other>
  Handle<Other> As() const {
    auto* other = dynamic_cast<Other*>(Get());
    return other ? Handle<Other>(other, m_Life) : Handle<Other>();
  }

  template <class Other>
  bool operator==(const Handle<Other>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* m_Target = nullptr;
  Life m_Life;
};

template <class T>
using Handles = std::vector<Handle<T>>;

}  // namespace engine
