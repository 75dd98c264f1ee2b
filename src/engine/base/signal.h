#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace engine {

// A list of listeners, called in the order they were added. A listener ends with its owner. Listeners may come and
// go during a call, and may destroy the signal: the call goes on with those it started with.
template <class... Arguments>
class Signal {
 public:
  using Function = std::function<void(Arguments...)>;

  void Add(const Object* owner, Function function) { Append({owner->GetLife(), std::move(function), {}}); }
  template <class Owner, class Base, class Result, class... Parameters>
  void Add(Owner* owner, Result (Base::*method)(Parameters...)) {
    Append({owner->GetLife(), [owner, method](Arguments... arguments) { (owner->*method)(arguments...); }, method});
  }

  // Removes every listener of this owner.
  void Remove(const Object* owner) {
    std::erase_if(m_Listeners, [&](const auto& listener) { return listener->owner == owner->GetLife(); });
  }
  // Removes the last listener that was added with this method.
  template <class Base, class Result, class... Parameters>
  void Remove(const Object* owner, Result (Base::*method)(Parameters...)) {
    const auto found = std::find_if(m_Listeners.rbegin(), m_Listeners.rend(), [&](const auto& listener) {
      const auto* added = std::any_cast<decltype(method)>(&listener->method);
      return added && *added == method && listener->owner == owner->GetLife();
    });
    if (found != m_Listeners.rend()) m_Listeners.erase(std::next(found).base());
  }
  void Clear() { m_Listeners.clear(); }
  bool Empty() const {
    return std::ranges::none_of(m_Listeners, [](const auto& listener) { return listener->owner.Alive(); });
  }

  void operator()(Arguments... arguments) const {
    const auto snapshot = m_Listeners;
    for (const auto& listener : snapshot) {
      if (listener->owner.Alive()) Guarded("listener", [&] { listener->function(arguments...); });
    }
  }

 private:
  struct Listener {
    Life owner;
    Function function;
    std::any method;
  };

  void Append(Listener listener) {
    std::erase_if(m_Listeners, [](const auto& old) { return !old->owner.Alive(); });
    m_Listeners.push_back(std::make_shared<const Listener>(std::move(listener)));
  }

  std::vector<std::shared_ptr<const Listener>> m_Listeners;
};

}  // namespace engine
