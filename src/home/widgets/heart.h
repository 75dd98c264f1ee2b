#pragma once

#include "ui/rewards/flight.h"

namespace velmora {

/// The lives counter, with the time to the next life. It is as large as a kit pill:
///   bar.Child("Lives").Build<Heart>();
class Heart : public LivesCounter {
 public:
  /// A tap on one that `opensPopup` shows the lives, and offers more. One that does not, over home's, is as wide.
  void Build(Node& root, bool opensPopup = true, bool overHomes = false);

  void Refresh();
  void PlayLoseHeartEffect();
  void OpenOutOfLivesPopup();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Label> m_HeartNumberText, m_TimerText;
  Handle<ParticleEmitter> m_LoseHeartEffect;
};

}  // namespace velmora
