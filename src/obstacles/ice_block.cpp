/*
 * Counts a tray's ice down step by step and ends it in a shatter. Setup reads the number of
 * shards, so it must follow Build. IceBreak starts a routine that lets a few shards fall or, at
 * zero, hands over to ClearIceBlock, which can also be called directly. m_IsBreaking keeps the
 * steps apart, and m_isBreakDone lets the ice end once.
 */
#include "obstacles/ice_block.h"

#include "core/audio_manager.h"

namespace velmora {
namespace {

constexpr float kLabelTime = 0.1f;
constexpr float kShardTime = 0.2f;

}  // namespace

std::deque<int> IceBlock::ShardSchedule(int count, int shards) {
  if (count < 1) return {};
  // With 7 shards a count of 5 gives 6 / 3 = 2, so 1, 2, 2 and 2 fall and the fifth break shatters
  // the block. The clamp keeps the divisor at 1 for counts below 3.
  std::deque<int> schedule(count, (shards - 1) / std::clamp(count - 2, 1, shards - 1));
  schedule.front() = 1;
  return schedule;
}

void IceBlock::Setup(int count, Callback onIceBreakComplete) {
  iceCount = count == 0 ? kDefaultCount : count;
  piecesPerBreaks = ShardSchedule(iceCount, static_cast<int>(pieces.size()));
  m_CountNumBreakText->SetText(std::to_string(iceCount));
  m_OnIceBreakComplete.Add(this, std::move(onIceBreakComplete));
}

// The number stays upright however the tray is turned.
void IceBlock::OnLateUpdate() { m_CountNumBreakText->node.SetRotation(kNoRotation); }

void IceBlock::IceBreak(bool isPlaySfx) {
  if (!m_isBreakDone) StartTask(CoIceBreak(isPlaySfx));
}

Routine IceBlock::CoIceBreak(bool isPlaySfx) {
  // Breaks that overlap wait their turn; the one that shatters the ice leaves the flag set.
  co_await Until([this] { return !m_IsBreaking; });
  m_IsBreaking = true;
  if (isPlaySfx) AudioManager::PlaySfx("IceBreak");
  --iceCount;
  co_await Tweens().Scale(m_CountNumBreakText, 0.f, kLabelTime);
  if (iceCount <= 0) {
    co_await ClearIceBlock(true);
    co_return;
  }

  for (int falling = piecesPerBreaks.front(); falling > 0 && !pieces.empty(); --falling) {
    Tweens().Scale(pieces.front(), 0.f, kShardTime);
    pieces.front()->node.Destroy(kShardTime);
    pieces.pop_front();
  }
  piecesPerBreaks.pop_front();
  m_CountNumBreakText->SetText(std::to_string(iceCount));
  m_EffCountDown->Play();
  co_await Tweens().Scale(m_CountNumBreakText, 1.f, kLabelTime);
  m_IsBreaking = false;
}

Routine IceBlock::ClearIceBlock(bool destroyIceBlock) {
  if (std::exchange(m_isBreakDone, true)) co_return;
  for (const auto& piece : std::exchange(pieces, {})) piece->node.Destroy();
  m_EffSmoke->Clear();
  PlayShatterEffect();
  // The owner hears of the end before the ice has shrunk away.
  m_OnIceBreakComplete();
  Tweens().Scale(node, 0.f, 0.1f).OnComplete([this, destroyIceBlock] {
    if (destroyIceBlock) node.Destroy();
  });
  co_await NextFrame();
}

}  // namespace velmora
