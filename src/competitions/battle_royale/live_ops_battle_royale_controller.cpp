/*
 * Runs the stones screen: it loads or draws the rivals, builds one stone per level plus the goal,
 * and plays the step to the next stone. OnWake prepares the avatars and stones, then CoOpen
 * compares the progress last shown with the levels won to choose between a jump, a standing group
 * and the lose panel. Goal, loss and timeout all end in EndBattle, which opens the win panel only
 * for a win. Going back leads home, or to the closing intro once the event is over.
 */
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"

#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/battle_royale/battle_royale_stone.h"
#include "competitions/battle_royale/battle_royale_win_controller.h"
#include "competitions/battle_royale/live_ops_battle_royale_button.h"
#include "competitions/battle_royale/live_ops_battle_royale_user.h"
#include "config/const.h"
#include "core/collection_extension.h"
#include "core/haptic_manager.h"
#include "core/localizes.h"
#include "core/rect_transform_extensions.h"
#include "core/string_extensions.h"
#include "core/user.h"
#include "home/buttons/event_life_cycle.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using enum InGameEventType;

constexpr float kStoneGap = 200, kFirstStoneY = 230, kContentRoom = 420;
constexpr float kWaterBase = 150, kWaterPerStone = 150, kWaterTime = 1;
constexpr float kFadeIn = 0.5f, kFadeDelay = 0.25f;
constexpr float kJumpPower = 100, kJumpTime = 0.5f, kJumpInterval = 0.08f, kAfterJumps = 0.45f;
constexpr float kBreakWait = 0.3f, kGoalWait = 2;
constexpr float kFallTurn = 30, kFallTime = 0.5f, kFallLift = 15;
constexpr int kFallers = 3;
// The stone left behind sits low, so that the falls into the water are in view.
constexpr float kScrollOffset = -320;

}  // namespace

void LiveOpsBattleRoyaleController::OnWake() {
  saveFilePath = BattleRoyaleFilePath();
  try {
    LoadData();
    // The first opening draws the rivals and saves them, so later ones show the same players.
    if (m_Data.empty()) {
      m_Data = DrawBattleRivals();
      SaveData(m_Data);
    }
  } catch (const std::exception& error) {
    Log::Error("VL: the players of the battle could not be read: {}", EscapedForLog(error.what()));
    // A failed read or save still leaves a full set of rivals, so the screen can open.
    m_Data = DrawBattleRivals();
  }
  m_TotalMileStone = LiveOpsBattleRoyaleData::Get().levelRequired;

  // The players still in, plus those about to fall in the step to be shown: 20 left gives up to 23
  // avatars, fewer if places or rivals run out.
  const int shown = User::data->battleRoyale_remainOp + kFallers;
  Handles<LiveOpsBattleRoyaleUser> kept;
  for (int i = 0; i < int(m_AvatarPos.size()); ++i) {
    LiveOpsBattleRoyaleUser& avatar = *m_AvatarPos[i];
    // Place 0 is the player, so place i takes rival i - 1.
    if (i >= shown || (i > 0 && i - 1 >= int(m_Data.size()))) {
      avatar.node.SetActive(false);
      continue;
    }
    i == 0 ? avatar.ShowPlayer() : avatar.SetUp(m_Data[i - 1]);
    kept.push_back(m_AvatarPos[i]);
  }
  // Only visible avatars stay in the list, because CoMoveToNextStone picks its fallers from it and
  // takes the front one as the player.
  m_AvatarPos = std::move(kept);

  // Stone i is reached after i won levels, and the last is the goal.
  m_StonesParent->SetSizeDelta({0, kFirstStoneY + float(m_TotalMileStone) * kStoneGap + kContentRoom});
  // One more than the levels: 7 levels make stones 0 to 7, with 7 as the goal.
  for (int i = 0; i <= m_TotalMileStone; ++i) {
    Node& place = kit::Box(*m_StonesParent).At(Anchor::Bottom, 0, kFirstStoneY + float(i) * kStoneGap).Child("Stone");
    m_StonePos.emplace_back(place.Build<BattleRoyaleStone>(i == m_TotalMileStone));
  }
  m_PotText->SetText(Format(
      "x{0}",
      StringExtensions::FormatCoin(LiveOpsBattleRoyaleData::Get().battleReward.coins().value_or(InGameItem()).amount)));
}

void LiveOpsBattleRoyaleController::OnStart() {
  CountDownTo(kit::SecondsFromNow(BattleRemainTime()));
  StartRoutine(CoOpen());
}

Routine LiveOpsBattleRoyaleController::CoOpen() {
  const UserData& record = *User::data;
  const int won = BattleLevelsWon();
  const int stones = Stones();
  m_Score = std::clamp(won, 0, stones - 1);
  const bool isFailed = record.battle_failed;
  if (isFailed) {
    // A loss shows the step that was not made: after 2 shown levels the group goes on to stone 3
    // and the player falls from stone 2.
    m_Score = std::clamp(record.battle_lastProgress + 1, 0, stones - 1);
    ShowLosePanel();
  }
  m_SubTitle->SetText(Localizes::Get(LocalizedKey::BATTLE_SUBTITLE, m_TotalMileStone));
  m_ProgressText->SetText(Format("{0}/{1}", m_Score, stones - 1));
  m_RemainText->SetText(Format(BARISTA_TREASURE_FORMAT, record.battleRoyale_remainOp));
  // The stone the group stands on at first. Only the last step is played, even if several levels
  // were won: with 1 shown and 3 won, it starts on 2.
  const int start =
      std::clamp(record.battle_lastProgress < m_Score ? m_Score - 1 : record.battle_lastProgress, 0, stones - 1);
  // Stones already left are hidden. The goal is outside the loop, so it stays in the middle and
  // has no cup handle.
  for (int i = 0; i < stones - 1; ++i) {
    if (i < start) {
      m_StonePos[i]->Hide();
    } else {
      m_StonePos[i]->Init(i);
    }
  }
  // Start 2 gives a height of 450. Each step in CoMoveToNextStone adds the same 150, so the next
  // opening finds the water where the step left it.
  m_BrownWater->SetSizeDelta({m_BrownWater->SizeDelta().x, kWaterBase + float(start) * kWaterPerStone});
  m_PlayerGroup->SetAlpha(0);

  if (!isFailed) {
    // A winner whose time ran out has won all the same: he goes on to the goal and is shown his win only.
    if (BattleRemainTime() <= 0 && !IsBattleComplete()) {
      ShowLosePanel();
      // No step is played on a timeout; the group stays on the last stone shown.
      PlaceGroup(record.battle_lastProgress);
      Tweens().Fade(m_PlayerGroup, 1, kFadeIn);
      co_return;
    }
    m_RemainTimeText->SetText(BattleRemainTime() > 0 ? kit::Countdown::Text(BattleRemainTime())
                                                     : Localizes::Get(LocalizedKey::ENDED));
  }

  if (record.battle_lastProgress < m_Score) {
    PlaceGroup(std::max(m_Score - 1, 0));
    const bool isLastStep = stones == m_Score + 1;
    if (isLastStep && !isFailed) {
      // On the way to the goal the buttons go, so that the step can run through to the win panel.
      m_CloseButton->SetActive(false);
      m_TutorialButton->SetActive(false);
    }
    if (!isFailed) {
      VL_Analytics::LiveOpsMilestoneClaimed(record.goldRush_id, BATTLE_ROYALE_NAME, m_TotalMileStone, m_Score,
                                            Const::LEVEL_CURRENCY, LiveOpsBattleRoyaleData::Get().battleReward.name,
                                            (Clock::Now() - record.last_battle_time).WholeSeconds(),
                                            ActionType::requiredClick);
    }
    Tweens().Fade(m_PlayerGroup, 1, kFadeIn).Delayed(kFadeDelay);
    StartRoutine(CoMoveToNextStone(m_Score));
  } else {
    PlaceGroup(m_Score);
    Tweens().Fade(m_PlayerGroup, 1, kFadeIn);
    // A battle whose last step was shown but not ended, when the screen was left in between, ends as won.
    if (!isFailed && record.in_battle_royale && m_Score == stones - 1) EndBattle();
  }
  // Marked after the comparisons above, which need the old progress, and without waiting for the
  // jump to end.
  MarkBattleProgressShown(m_Score);

  co_await NextFrame();
  if (m_Score <= 0) {
    RectTransformExtensions::ScrollToCenter(*m_ScrollRect, *m_Player);
  } else {
    // Scrolls to the stone being left. Hide switches off only the picture on it, so its node still
    // gives a position.
    RectTransformExtensions::ScrollToCustomCenter(*m_ScrollRect, m_StonePos[m_Score - 1]->node, kScrollOffset, 0, 0);
  }
}

void LiveOpsBattleRoyaleController::PlaceGroup(int stone) {
  Node& platform = m_StonePos[std::clamp(stone, 0, Stones() - 1)]->platform();
  m_Player->SetParent(platform, Keep::LocalPose);
  m_Player->SetAnchoredPosition({0, 0});
}

Routine LiveOpsBattleRoyaleController::CoMoveToNextStone(int stone) {
  // Stone 0 has none before it to jump from.
  if (stone <= 0) co_return;
  const bool isFailed = User::data->battle_failed;
  BattleRoyaleStone& from = *m_StonePos[stone - 1];
  BattleRoyaleStone& to = *m_StonePos[stone];

  Handles<LiveOpsBattleRoyaleUser> others(m_AvatarPos.begin() + 1, m_AvatarPos.end());
  others = CollectionExtension::RandomList(others);
  // Three fall in either case, one for each fall place: three rivals after a win, or two rivals
  // and the player after a loss. With fewer rivals on show, fewer fall.
  Handles<LiveOpsBattleRoyaleUser> fallers(others.begin(),
                                           others.begin() + std::min<size_t>(others.size(), isFailed ? 2 : kFallers));
  if (isFailed) fallers.push_back(m_AvatarPos.front());

  Tweens().Resize(m_BrownWater, m_BrownWater->SizeDelta() + Vec2(0, kWaterPerStone), kWaterTime).Eased(Ease::Linear);
  // In the content's own units, which a scroll of the board does not move.
  const Vec2 offset = to.node.AnchoredPosition() + to.platform().AnchoredPosition() - from.node.AnchoredPosition() -
                      from.platform().AnchoredPosition();
  // Those who go on jump one after another by the same offset, which keeps the group's shape; from
  // stone 0 to stone 1 it is 175 to the left and 200 up.
  for (const auto& avatar : m_AvatarPos) {
    if (std::ranges::find(fallers, avatar) != fallers.end()) continue;
    Tweens()
        .JumpLocal(avatar->node, avatar->node.LocalPosition() + Vec3(offset, 0), kJumpPower, kJumpTime)
        .OnComplete([] { HapticManager::Vibrate(); });
    co_await Seconds(kJumpInterval);
  }
  // Together with the last interval this makes 0.53 s, just over the 0.5 s jump, so the last one
  // has landed before the group changes its parent.
  co_await Seconds(kAfterJumps);

  // The fallers leave the group first; otherwise they would move to the next platform with it.
  for (auto faller = fallers.rbegin(); faller != fallers.rend(); ++faller) (*faller)->node.SetParent(from.node);
  m_Player->SetParent(to.platform());
  from.PlayAnimBreak();
  // Matches the 0.3 s the stone rocks in its clip: the falls begin as it starts to sink.
  co_await Seconds(kBreakWait);

  // The same index that Init got for this stone, so it is the handle on show.
  from.HideCupHandle(stone - 1);
  HapticManager::Vibrate();
  for (size_t j = 0; j < fallers.size(); ++j) FallDown(fallers[j], from.FallPosition(int(j)));
  // A lost battle was already ended by ShowLosePanel, before the step began.
  if (stone == Stones() - 1 && !isFailed) {
    co_await Seconds(kGoalWait);
    EndBattle();
  }
}

void LiveOpsBattleRoyaleController::FallDown(Handle<LiveOpsBattleRoyaleUser> avatar, Handle<Node> target) {
  const Vec3 landing = target->Position();
  const float lift = avatar->node.AnchoredPosition().y + kFallLift;
  Tweens().Jump(avatar->node, landing, lift, kFallTime).OnComplete(Bind([avatar] {
    HapticManager::Vibrate();
    // The avatar may be gone by the time the fall ends, if the screen closes meanwhile.
    if (!avatar) return;
    kit::Burst(avatar->node, LiveOpsBattleRoyaleUser::kSize * 2);
    avatar->FallDown();
  }));
  Tweens().Rotate(avatar->node, {0, 0, Random::Range(-kFallTurn, kFallTurn)}, kFallTime);
}

void LiveOpsBattleRoyaleController::ShowLosePanel() {
  m_NormalPanel->SetActive(false);
  m_LosePanel->SetActive(true);
  EndBattle();
}

void LiveOpsBattleRoyaleController::EndBattle() {
  const UserData& record = *User::data;
  // Collected before the battle is ended, while the record still describes it. With 5 left, the
  // list is the empty entry for the player and 4 rivals.
  std::vector<std::optional<LiveOpsBattleRoyaleUserData>> winners{std::nullopt};
  for (int i = 0; i + 1 < record.battleRoyale_remainOp && i < int(m_Data.size()); ++i) winners.emplace_back(m_Data[i]);
  // The qualified name calls the free function; without it this method would call itself. No
  // outcome means there is nothing to show, so the panels stay as they are.
  const auto outcome = velmora::EndBattle();
  if (!outcome) return;
  m_RemainTimeText->SetText(Localizes::Get(LocalizedKey::ENDED));
  if (*outcome != BattleOutcome::Won) return;
  // The way out of a won battle, which leaves nothing to play today: the button under the board goes back, as ever,
  // and now says so.
  m_NormalPanel->Get<kit::PushButton>()->SetText(Localizes::Get(LocalizedKey::BUTTON_CLOSE));
  // Enabling starts the panel's show, and Init then fills in the winners.
  m_WinPanel->node.SetActive(true);
  m_WinPanel->Init(winners);
}

void LiveOpsBattleRoyaleController::OnASecondPassedOnForeground() {
  // Once the battle has ended, the text set by EndBattle stays.
  if (!User::data->in_battle_royale) return;
  const int remain = m_Countdown.Seconds();
  if (remain > 0) return void(m_RemainTimeText->SetText(kit::Countdown::Text(remain)));
  // The battle's last step ends a won battle with its win.
  if (IsBattleComplete()) return void(m_RemainTimeText->SetText(Localizes::Get(LocalizedKey::ENDED)));
  ShowLosePanel();
}

void LiveOpsBattleRoyaleController::OnKeyBack() {
  m_Player->SetActive(false);
  if (!EventManager::instance->GetPreEvent(BattleRoyale) && BattleRemainTime() > 0) {
    // The callback captures nothing of this screen, which is closing. Still in a battle, the
    // button keeps its look; otherwise FinishBattle moves it on to the wait, even if it is
    // inactive.
    ScreenManager::Close(*this, [] {
      if (User::data->in_battle_royale) return;
      if (const auto button = Scenes::Find<LiveOpsBattleRoyaleButton>(Inactive::Include)) button->FinishBattle();
    });
    return;
  }
  // With the event over, the intro replaces this screen with no time left, and finishing it
  // retires the event.
  ScreenManager::Add<PopupIntroController>({.destroyTopScreen = true}, [](PopupIntroController& intro) {
    intro.Init(IntroType::GoldRush, 0, {.onFinish = [] {
                 ClearBattleGreeting();
                 RetireEndedEvent(BattleRoyale);
               }});
  });
}

void LiveOpsBattleRoyaleController::OnClickTutorial() {
  const std::string rule = Localizes::Get(LocalizedKey::GOLD_RUSH_SUBTUTORIAL, m_TotalMileStone);
  ScreenManager::Add<InformationController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .hideTopScreen = false},
      [rule](InformationController& info) {
        // The rule with the number of levels fills the fifth text; the four before it are passed
        // empty.
        info.Init(InformationType::BattleRoyaleTutorial, {.customTextArray = {{}, {}, {}, {}, rule}});
      });
}

// The failure is kept while the screen is open, since both CoOpen and CoMoveToNextStone read it.
void LiveOpsBattleRoyaleController::OnDestroy() { ForgetShownBattleFailure(); }

}  // namespace velmora
