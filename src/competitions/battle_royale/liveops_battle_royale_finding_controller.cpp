/*
 * Plays the search for opponents over a battle that is already drawn. OnWake draws the rivals into
 * m_Data, and OnStart runs CoFind, which begins the battle with them, pops the panels, counts the
 * players up and brings in the avatars. Build prepares the empty spots and hides what CoFind
 * reveals later. A tap can cut the show short, since the battle has begun before the tap area
 * appears, and leads on to the stones.
 */
#include "competitions/battle_royale/liveops_battle_royale_finding_controller.h"

#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/battle_royale/live_ops_battle_royale_button.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/live_ops_battle_royale_user.h"
#include "config/const.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/string_extensions.h"
#include "core/user.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kStartWait = 0.25f, kPopInterval = 0.3f, kGrowTime = 0.25f, kSettleTime = 0.08f;
constexpr float kCountDelay = 0.2f, kCountTime = 3;
constexpr float kAvatarGrow = 0.075f, kAvatarSettle = 0.03f, kAvatarInterval = 0.1f;

}  // namespace

void LiveopsBattleRoyaleFindingController::OnWake() {
  saveFilePath = BattleRoyaleFilePath();
  m_Data = DrawBattle();
  const auto pot = LiveOpsBattleRoyaleData::Get().battleReward.coins();
  m_PotText->SetText(Format("x{0}", StringExtensions::FormatCoin(pot ? pot->amount : 0)));
}

void LiveopsBattleRoyaleFindingController::OnStart() { StartRoutine(CoFind()); }

Routine LiveopsBattleRoyaleFindingController::CoFind() {
  // The event's button may be missing or inactive, so the search includes inactive ones and the
  // result is checked. Both calls come before the first wait, so leaving early finds the battle
  // begun.
  if (const auto button = Scenes::Find<LiveOpsBattleRoyaleButton>(Inactive::Include)) button->StartBattle();
  BeginBattle(m_Data);
  co_await Seconds(kStartWait);
  // Title, pot and counter pop in the order in which Build pushed them. One pop takes 0.25 + 0.08
  // = 0.33 seconds, so the next starts 0.03 seconds before it settles.
  for (const auto& part : m_ObjScale) {
    Tweens()
        .Chain()
        .Append(Tweens().Scale(part, 1.1f, kGrowTime))
        .Append(Tweens().Scale(part, 1, kSettleTime).Eased(Ease::Linear));
    co_await Seconds(kPopInterval);
  }
  m_TapToContinue->SetActive(true);
  AudioManager::PlaySfx("Sound finding");
  // The tween gets its own handle and checks it at each step, because a tap may destroy this
  // screen while the count still runs. It ends 0.2 + 3 = 3.2 seconds from here, after the twenty
  // avatars, the last of which starts at about 2.15.
  Handle<Label> counter = m_CounterText;
  Tweens()
      .Count(0, LiveOpsBattleRoyaleData::kPlayers, kCountTime,
             [counter](int players) {
               if (counter) counter->SetText(Format(BARISTA_TREASURE_FORMAT, players));
             })
      .Delayed(kCountDelay)
      .OnComplete(Bind([this] { m_Effect->SetActive(true); }));
  co_await Seconds(kStartWait);
  // Build made the spots from the back row to the front, so turning them round makes index 0 the
  // last one built, in the bottom row, for the player. It must happen once: a second turn would
  // send the player to the back.
  std::ranges::reverse(m_AvatarPos);
  for (size_t i = 0; i < m_AvatarPos.size(); ++i) {
    auto& avatar = m_AvatarPos[i]->Child("Avatar").Build<LiveOpsBattleRoyaleUser>();
    // Rival 0 is left out, as the stones leave it out too.
    if (i == 0) {
      avatar.ShowPlayer();
    } else if (i < m_Data.size()) {
      avatar.SetUp(m_Data[i]);
    }
    const float grown = i == 0 ? 1.1f : 0.9f, settled = i == 0 ? 1 : 0.8f;
    avatar.node.Scaled(0);
    Tweens()
        .Chain()
        .Append(Tweens().Scale(avatar.node, grown, kAvatarGrow).Eased(Ease::OutQuart))
        .Append(Tweens().Scale(avatar.node, settled, kAvatarSettle).Eased(Ease::OutQuart));
    HapticManager::Vibrate();
    co_await Seconds(kAvatarInterval);
  }
}

void LiveopsBattleRoyaleFindingController::ContinueButtonTap() {
  // The finding sound may still be playing when the player taps, and would otherwise run on over
  // the stones.
  AudioManager::StopSfx();
  ScreenManager::Add<LiveOpsBattleRoyaleController>(
      {.showAnimation = "FadeShow", .hideAnimation = "FadeHide", .destroyTopScreen = true},
      [](LiveOpsBattleRoyaleController& stones) {
        if (MarkBattleTutorialShown()) stones.OnClickTutorial();
      });
}

void LiveopsBattleRoyaleFindingController::Build(Node& root) {
  const kit::Overlay overlay(root);
  overlay.Wash(Color::Hex(0x8a5bd8), Color::Hex(0xffb98a));
  const kit::Box title = overlay.At(0, 560).Child("Title", {560, 120});
  title.Stretched().Ribbon("EVENT_NAME_GOLD_RUSH", kit::Tone::Purple);
  m_ObjScale.push_back(title.node);
  const kit::Box pot = overlay.At(0, 330).Child("Pot", {460, 260});
  pot.At(0, 20).Rays(320, kit::kGold);
  pot.At(0, 30).Icon("icons/coins_6", 200);
  m_PotText = pot.At(0, -100).Sized(300, 70).Label({}, kit::Outlined(52, kit::kGold));
  m_ObjScale.push_back(pot.node);
  const kit::Box counter = overlay.At(0, 110).Child("Counter", {520, 110});
  counter.Stretched().Sprite({}, kit::kPaper).SetRadius(55);
  counter.At(-170, 0).Icon("icons/medal", 80);
  m_CounterText = counter.At(40, 0).Sized(300, 80).Label(kit::Plain("0/100"), kit::Inked(56));
  m_ObjScale.push_back(counter.node);
  overlay.At(0, 20).Sized(600, 50).Label("GOLD_RUSH_FINDING", kit::Outlined(34));
  m_Effect = overlay.Hidden().At(0, 110).Sparkles(560);

  // Five rows of avatars, the player's at the front.
  constexpr int kColumns = 5, kRowsOfAvatars = 4;
  for (int row = 0; row < kRowsOfAvatars; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Five columns run from -240 to 240 around the middle, and four rows go down from -130 to
      // -460, which makes twenty spots.
      const float x = float(column - kColumns / 2) * 120, y = -130 - float(row) * 110;
      m_AvatarPos.push_back(overlay.At(x, y).Child("Spot", Vec2(LiveOpsBattleRoyaleUser::kSize)));
    }
  }
  // CoFind scales these up from nothing. The loop has to follow the last push_back, or a part
  // added later would be visible before its pop.
  for (const auto& part : m_ObjScale) part->Scaled(0);
  m_TapToContinue = overlay.Hidden().Stretched().Child("TapArea");
  kit::Overlay(*m_TapToContinue).TapToContinue(&LiveopsBattleRoyaleFindingController::ContinueButtonTap);
}

}  // namespace velmora
