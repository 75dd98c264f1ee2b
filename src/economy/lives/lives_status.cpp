/*
 * Draws one life as stacked icons, an empty base, a full heart and a locked heart, and switches
 * between them by state. Show changes the state at once; CoSetState does the same and then plays a
 * short animation for becoming active or for being unlocked, and ends when it is over.
 */
#include "economy/lives/lives_status.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kChangeTime = 0.14f;

}  // namespace

void LivesStatus::Build(Node& root, LivesStatusState state) {
  const kit::Box slot = root;
  const float size = root.Size().x;
  m_Base = slot.Icon("icons/heart_empty", size).SetAlpha(0.55f).node;
  m_Life = slot.Icon("icons/heart", size).node;
  m_Lock = slot.Icon("icons/heart_empty", size).SetTint(Color::Hex(0xe8cfa8)).node;
  kit::Box(*m_Lock).At(0, 1).Icon("icons/lock", size * 0.52f);

  m_LivesAppearAnimation = m_Life->Add<ClipPlayer>();
  m_LivesAppearAnimation->Add("Appear", kChangeTime).Scale(m_Life, {{0, 0.3f}, {kChangeTime, 1, Ease::OutBack}});
  m_LockedLivesDisappearAnimation = m_Lock->Add<ClipPlayer>();
  m_LockedLivesDisappearAnimation->Add("Disappear", kChangeTime)
      .Scale(m_Lock, {{0, 1}, {kChangeTime, 0, Ease::InBack}});
  // Comes last because Show uses the icons and the clip player made above.
  Show(state);
}

void LivesStatus::Show(LivesStatusState state) {
  m_LivesStatusState = state;
  m_Life->SetActive(state == LivesStatusState::Active);
  m_Base->SetActive(state != LivesStatusState::Locked);
  m_Lock->SetActive(state == LivesStatusState::Locked);
  // A "Disappear" clip that is cut short or finished leaves the lock shrunken, so its scale is put
  // back to 1 for the next time it shows.
  m_LockedLivesDisappearAnimation->Stop();
  m_Lock->SetLocalScale(1);
}

Routine LivesStatus::CoSetState(LivesStatusState state) {
  // Read before Show overwrites it, since the choice of animation depends on the old state.
  const LivesStatusState old = m_LivesStatusState;
  Show(state);
  if (state == LivesStatusState::Active && old != state) {
    m_LivesAppearAnimation->Play("Appear");
    co_await Until([this] { return !m_LivesAppearAnimation->IsPlaying(); });
  } else if (state == LivesStatusState::InActive && old == LivesStatusState::Locked) {
    // Show has just hidden the lock, so it is switched on again to be seen shrinking over the
    // empty base.
    m_Lock->SetActive(true);
    m_LockedLivesDisappearAnimation->Play("Disappear");
    co_await Until([this] { return !m_LockedLivesDisappearAnimation->IsPlaying(); });
  }
}

}  // namespace velmora
