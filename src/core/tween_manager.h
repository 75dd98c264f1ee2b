#pragma once

#include <map>

#include "core/singleton.h"

namespace velmora {

enum class TweenOwner { None, CoinAnimation, DiggingEvent };

/// Groups tweens and routines of many components under one key, so that a closing screen can stop them all.
class TweenManager : public Singleton<TweenManager> {
 public:
  Tween AddTween(TweenOwner owner, const Tween& tween) { return tween.CancelledBy(GetCancellationToken(owner)); }
  /// For StartRoutine and StartTask.
  CancelToken GetCancellationToken(TweenOwner owner) { return m_CancellationDict[owner].Token(); }

  /// What is registered afterwards runs on.
  void KillTweenByOwner(TweenOwner owner) {
    if (const auto entry = m_CancellationDict.extract(owner)) entry.mapped().Cancel();
  }
  void KillAllTween() {
    for (const auto& [owner, source] : std::exchange(m_CancellationDict, {})) source.Cancel();
  }

 private:
  std::map<TweenOwner, CancelSource> m_CancellationDict;
};

}  // namespace velmora
