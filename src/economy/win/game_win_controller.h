#pragma once

#include "ui/kit/countdown.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class CoinStatus;
class PiggyBank;
class Reward;
namespace kit {
class Box;
class Plate;
}  // namespace kit

/// What the level tells the win screen.
struct GameWinData {
  int level = 0;
  /// The league's panel follows the rewards, and its own button decides where to go.
  bool isShowLeaderBoard = false;
  /// Otherwise the continue button calls this.
  Callback callback;
  int coinBefore = 0;
  /// As the level gives them, before any doubling.
  int num_coin = 0, num_token = 0, num_trophy = 0;
  bool isHardLevel = false;
};

/// Celebrates a won level. The rewards that it counts up have been credited already; it adds only the piggy bank's
/// savings, and what a video multiplies.
class GameWinController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "GameWin";

  static void Open(GameWinData data);

  void Build(Node& root);
  void Init(GameWinData data);
  void OnRewardedAdsButtonClicked(int xReward);
  void OnKeyBack() override {}

 private:
  void BuildCelebration(const kit::Box& screen);
  void BuildDoubleRewardBadge(const kit::Box& screen);
  void BuildMultipliers(const kit::Box& stage);

  void OnEnable() override;

  Routine CoPresent();
  Routine CoShowRewards();
  Routine CoDoubleRewards();
  Routine TrailRunEffect(Handle<Node> target);
  Routine CoShowContinueButton();
  void ShowLeaderboard();
  void OnRewardedAdsResult(bool earned);

  Handle<Label> levelText;
  Handle<Image> m_titleHardLevel;
  Handle<ParticleEmitter> m_RainBowEffect;
  Handle<CoinStatus> m_CoinStatus;
  Handle<Reward> coinReward, tokenReward, trophyReward;
  Handle<PiggyBank> m_PiggyBank;
  Handle<Group> m_ButtonWin;
  Handle<Component> m_ButtonWinAnimation;

  Handle<Node> m_TimeDoubleRewardObject;
  Handle<kit::Plate> m_TimerText;
  kit::Countdown m_Countdown;
  Handle<ParticleEmitter> m_UITrailParticle;

  Handle<ClipPlayer> m_Anim;
  /// What makes way for the league.
  Handles<Group> m_FadeImg;
  Handle<Group> m_LeagueStage;
  /// The league's panel, which the league builds.
  Handle<Node> m_League;
  Handle<Node> m_RVButton, m_RVx4Button;

  GameWinData m_Data;
  /// 2 if the rewards were credited in double-reward time.
  int m_Factor = 1;
  /// The multiplier of the video that is playing; 0 for none.
  int m_xReward = 0;
};

}  // namespace velmora
