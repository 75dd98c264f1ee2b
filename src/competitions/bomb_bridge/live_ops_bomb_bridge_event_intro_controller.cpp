/*
 * Shows the popup that introduces the bomb bridge, in one of three states: ready to join, waiting
 * for the next duel, or event over. OnStart picks the first state and starts a countdown to the
 * event's end, and each tick goes through Redraw, which switches between them. The wait is not
 * counted here: it is read from the home button's static waitingTime. Once ShowEndState has run,
 * the popup stays in that state, and the main button closes it and retires the event in place of
 * joining.
 */
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"

#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_button.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "core/localizes.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr auto kBombBridge = InGameEventType::BombBridge;
constexpr float kBombBesideChestX = -150;
constexpr float kBombAloneScale = 1.3f;

// True while an ended run is still listed by the event manager, which lasts until it is retired.
bool IsOver() { return EventManager::instance->GetPreEvent(kBombBridge).has_value(); }

}  // namespace

void LiveOpsBombBridgeEventIntroController::Build(Node& root) {
  auto popup = kit::Popup(root, "EVENT_NAME_BOMB_BRIDGE", &LiveOpsBombBridgeEventIntroController::OnKeyBack);
  m_CloseButton = popup.close->node;
  const kit::Box well = popup.Well(300);
  m_Bomb = well.At(kBombBesideChestX, 0).Icon("emoji:\xf0\x9f\x92\xa3", 150).node;
  const kit::Box chest = well.At(120, -10).Child("Chest", Vec2(170));
  m_Chest = chest.Stretched().Chest("icons/chest_red", 170);
  chest.Named("Prize").Stretched().TapArea(&LiveOpsBombBridgeEventIntroController::OnChestTap);
  m_Balloons = chest.At(Anchor::Top, 30, -20).Child("Previews");
  m_Timer = well.At(Anchor::Bottom, 0, -6).TimerTag().node;
  m_TimeText = m_Timer->Get<kit::Plate>()->Caption();
  m_Info = well.Named("Info")
               .At(Anchor::TopLeft, 44, -44)
               .RoundButton("icons/info", &LiveOpsBombBridgeEventIntroController::OnClickTutorial, kit::Tone::Video, 72)
               .node;
  // Shares its place in the popup with the end message: ShowEndState replaces this text.
  m_SubTittle = popup.Sized(0, 110).Label("STEP_PUSH_THE_BOMB");
  // Built hidden, and shown by Redraw in place of the join button while a wait is running.
  const kit::Box waiting = popup.Hidden().Row(60, 10);
  waiting.Icon("icons/clock", 48);
  m_TimeWaitingText = waiting.Label({}, kit::Inked(36));
  m_PlayButton = popup.Named("Join").MainButton("PLAY", &LiveOpsBombBridgeEventIntroController::OnClickJoinButton);
}

void LiveOpsBombBridgeEventIntroController::OnStart() {
  // Returns before the countdown starts, so no tick can redraw over the end state.
  if (IsOver()) return ShowEndState();
  m_RemainTime = EventManager::instance->GetRemainTime(kBombBridge);
  m_Countdown.Start(*this, kit::SecondsFromNow(m_RemainTime), Bind([this](std::string) { OnTick(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  if (LiveOpsBombBridgeButton::waitingTime <= 0) {
    // Seeing the popup with a duel on offer counts as noticing it, so the button's dot goes.
    // During a wait the dot's setting is left alone.
    SetBombNotifyHidden(true);
  } else {
    m_Timer->SetActive(false);
    ShowChest(false);
  }
  Redraw();
}

void LiveOpsBombBridgeEventIntroController::OnTick() {
  // The countdown goes on after its end, so without this check the end state would be set up again
  // every second.
  if (!m_IsEnded) Redraw();
}

// Reads both clocks afresh on each call. With waitingTime at 90 it shows the waiting row and the
// bomb alone; once the home button has counted it down to 0, the next tick brings in the join
// button, the timer and the chest.
void LiveOpsBombBridgeEventIntroController::Redraw() {
  Node& waiting = *m_TimeWaitingText->node.Parent();
  m_RemainTime = m_Countdown.Seconds();
  if (m_RemainTime <= 0) {
    // The event may end during a wait, when the main button is hidden. It has to come back first,
    // because ShowEndState removes the close button and leaves this one as the way out.
    waiting.SetActive(false);
    m_PlayButton->node.SetActive(true);
    return ShowEndState();
  }
  m_TimeText->SetText(kit::Countdown::Text(m_RemainTime));
  const bool isReady = LiveOpsBombBridgeButton::waitingTime <= 0;
  waiting.SetActive(!isReady);
  m_PlayButton->node.SetActive(isReady);
  m_Timer->SetActive(isReady);
  ShowChest(isReady);
  if (!isReady) m_TimeWaitingText->SetText(kit::Countdown::Text(LiveOpsBombBridgeButton::waitingTime));
}

void LiveOpsBombBridgeEventIntroController::ShowChest(bool shown) {
  m_Chest->node.Parent()->SetActive(shown);
  // Alone, the bomb takes the middle of the picture.
  m_Bomb->SetAnchoredPosition({shown ? kBombBesideChestX : 0, 0});
  m_Bomb->Scaled(shown ? 1 : kBombAloneScale);
}

// Reached from OnStart for a run that had already ended, or from Redraw when the time runs out
// with the popup open. The flag goes up first and holds back later ticks.
void LiveOpsBombBridgeEventIntroController::ShowEndState() {
  m_IsEnded = true;
  ClearBombGreeting();
  // May have been hidden by a wait; it now carries the "ended" text.
  m_Timer->SetActive(true);
  m_Info->SetActive(false);
  m_CloseButton->SetActive(false);
  ShowChest(false);
  m_SubTittle->SetText(Localizes::Get(LocalizedKey::MESSAGE_FINISHED_BOMB_BRIDGE));
  m_PlayButton->SetText(Localizes::Get(LocalizedKey::BUTTON_CLOSE));
  m_TimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
  // Inactive nodes are searched too, so a button that is already hidden is still found; if the
  // scene has none, nothing happens.
  if (const auto button = Scenes::Find<LiveOpsBombBridgeButton>(Inactive::Include)) button->node.SetActive(false);
}

void LiveOpsBombBridgeEventIntroController::OnClickJoinButton() {
  // Either sign is enough, since the two can disagree for a moment: the run may be listed as ended
  // before the next tick redraws, or this countdown may reach 0 before the event manager lists it.
  if (IsOver() || m_IsEnded) {
    RetireEndedEvent(kBombBridge);
    return ScreenManager::Close(*this);
  }
  // Undoes the hiding from OnStart, so that the dot can show again at home when the duel is over.
  SetBombNotifyHidden(false);
  ScreenManager::Load(LiveOpsBombBridgeController::NAME);
}

void LiveOpsBombBridgeEventIntroController::OnChestTap() {
  // Clears the previous balloon, so that repeated taps do not stack them.
  m_Balloons->DestroyChildren();
  auto& balloon = m_Balloons->Child("Preview").Build<RewardBalloon>();
  balloon.Init(LiveOpsBombBridgeData::Get().bombReward.InGameItemListFillterPackCard());
}

void LiveOpsBombBridgeEventIntroController::OnClickTutorial() {
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [](InformationController& info) { info.Init(InformationType::BombBridgeTutorial); });
}

void LiveOpsBombBridgeEventIntroController::OnKeyBack() {
  // The end hides the bridge's button and the close button: the back key closes it as its own button does, or the
  // bridge would stay in the finished list and hold back every run that started since, with nothing left to tap.
  if (IsOver() || m_IsEnded) return OnClickJoinButton();
  ScreenManager::Close(*this);
}

}  // namespace velmora
