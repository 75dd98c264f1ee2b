/*
 * Takes a toast from entry to removal through the callbacks of its `MoveUI`. Enabling it starts
 * both the slide into view and the routine that later slides it out; the end of the first move
 * plays the sound and the check mark, and the end of the second destroys the node. `Build` must
 * run before `Setup` and before the toast is enabled, because both use the handles it fills.
 */
#include "daily/missions/coffee_mission_notify.h"

#include "core/audio_manager.h"
#include "core/localizes.h"
#include "daily/missions/coffee_mission_manager.h"
#include "home/widgets/move_ui.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr int kStampedStages = 3;
constexpr Vec2 kSize{640, 150};
constexpr float kTopMargin = -180;
constexpr float kDingDelay = 0.15f;
constexpr float kCheckDelay = 0.3f;
constexpr float kCheckGrowTime = 0.3f;
constexpr float kCheckScale = 0.7f;

}  // namespace

// Stages count from 0 and pictures from 1: stage 0 gives `stamp_1`, stage 2 gives `stamp_3`, and 3
// or a negative stage gives `stamp_all`.
Picture MissionStamp(int stage) {
  return stage >= 0 && stage < kStampedStages ? Picture(fmt::format("missions/stamp_{}", stage + 1))
                                              : Picture("missions/stamp_all");
}

void CoffeeMissionNotify::Build(Node& root) {
  root.Pinned(Anchor::Top).At(0, kTopMargin).Sized(kSize);
  const kit::Box card = kit::Box(root).Stretched().ListRow(kSize.y, kit::Tone::Gold);
  m_MissionIcon = card.Icon("icons/cup", 100);
  m_MissionDesciption = card.Flexible().Label({}, kit::kHeading);
  const kit::Box stamp = card.Child("Stamp", Vec2(110));
  m_StampIcon = stamp.Icon(MissionStamp(0), 110);
  m_EffectCheckmark = stamp.Hidden().Sparkles(130, 5);
  m_Checkmark = stamp.At(Anchor::BottomRight, -10, 14).Icon("icons/check", 90).node;
  m_MoveUI = root.Add<MoveUI>(MoveUI::Direction::Up);
}

void CoffeeMissionNotify::Setup(const MissionNotifyData& data) {
  m_MissionIcon->SetPicture(data.icon);
  m_MissionDesciption->SetText(Localizes::GetAmount(data.description, data.amount));
  m_StampIcon->SetPicture(MissionStamp(data.stage));
}

void CoffeeMissionNotify::OnEnable() {
  m_MoveUI->ReapplyPosition(MoveUI::Direction::Up);
  m_MoveUI->EndMoveBackAction = Bind(&CoffeeMissionNotify::ShowNotify);
  m_MoveUI->EndMoveToAction = Bind(&CoffeeMissionNotify::DisableNotify);
  // The wait starts here, not when the slide ends, so the time of the slide in is part of
  // `kShowTime`.
  StartRoutine(CoHideNotify());
  // The mark starts from nothing, so that `ShowNotify` can grow it to 0.7.
  m_Checkmark->SetLocalScale(0);
  m_MoveUI->MoveBackPosition();
}

void CoffeeMissionNotify::OnDisable() { node.SetActive(false); }

void CoffeeMissionNotify::ShowNotify() {
  Tweens().After(kDingDelay, [] { AudioManager::PlaySfx("Ding"); });
  Tweens().After(kCheckDelay, [this] {
    m_EffectCheckmark->SetActive(true);
    Tweens().Scale(m_Checkmark, kCheckScale, kCheckGrowTime).Eased(Ease::OutBounce);
  });
}

void CoffeeMissionNotify::DisableNotify() { node.Destroy(); }

Routine CoffeeMissionNotify::CoHideNotify() {
  co_await Seconds(kShowTime);
  m_MoveUI->ReapplyPosition(MoveUI::Direction::Up);
  m_MoveUI->MoveToPosition(kHideTime);
}

}  // namespace velmora
