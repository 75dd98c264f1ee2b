#pragma once

#include <deque>

#include "core/prelude.h"
#include "puzzle/forward.h"

namespace engine {
class WorldLabel;
}

namespace velmora {

/// The ice around a tray. It counts down with the moves made while it lies uncovered, and then shatters.
///
///     m_Animation->Child("Ice").Build<IceBlock>(places).Setup(count, Bind(&PackCoffee::IceBreakComplete));
class IceBlock final : public Component {
 public:
  static constexpr int kDefaultCount = 3;

  Signal<> m_OnIceBreakComplete;

  /// How many of the shards fall at each step of a count-down.
  static std::deque<int> ShardSchedule(int count, int shards);

  void Build(Node& root, int places);
  /// A count of 0 stands for the default.
  void Setup(int count, Callback onIceBreakComplete);

  int Count() const { return iceCount; }
  void IceBreak(bool isPlaySfx);
  /// Shatters it at once, whatever the count.
  Routine ClearIceBlock(bool destroyIceBlock);
  void ChangeColor(bool covered);

 private:
  Routine CoIceBreak(bool isPlaySfx);
  void PlayShatterEffect() const;
  void OnLateUpdate() override;

  int iceCount = 0;
  bool m_IsBreaking = false;
  bool m_isBreakDone = false;
  Handle<Model> m_IceBoxMesh, m_Rim;
  Handle<WorldLabel> m_CountNumBreakText;
  Handle<ParticleEmitter> m_EffCountDown, m_EffSmoke;
  std::deque<Handle<Model>> pieces;
  std::deque<int> piecesPerBreaks;
};

}  // namespace velmora
