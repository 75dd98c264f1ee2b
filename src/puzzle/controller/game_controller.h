#pragma once

#include <set>

#include "config/items/booster_type.h"
#include "core/prelude.h"
#include "puzzle/forward.h"

namespace velmora {

class GameElementInteracable;

enum class FailureType { OutOfSpace, EDTimeOut, Debug };

/// Runs one level from its loading to the win or lose screen. It reads the taps on the board, and keeps the flags and
/// counters that every moving part consults before it acts.
class GameController : public Component {
 public:
  static constexpr std::string_view GAME_SCENE_NAME = "Game";
  static inline Handle<GameController> instance;

  Signal<> onComplete, onFailed;
  /// A tap has reached this element.
  Signal<Node&> onPackSelected;

  /// The set-up has finished. Never cleared.
  bool IsGameReady = false;
  /// From the start of a win, a lose warning or a loss until a revive.
  bool IsGameOver = false;
  /// The settings screen is open; the lose test waits.
  bool IsPause = false;
  /// A tray has been sent to the bar.
  bool HasPlayed = false;
  bool IsReplayLevelIntroBooster = false;
  bool IsEDPopupAppeared = false;
  /// Trays and cups in flight. Whoever raises it lowers it again.
  int m_TotalObjIsFlying = 0;
  /// Slides along the belt that have not ended.
  int m_TotalCupIsMoving = 0;
  /// The hard-level warning hands its banner over, for `WarningHardLevelAnimation`.
  Handle<Node> WarningHardLevelImage;

  /// Makes the whole scene but the theme and the level.
  void Build(Node& root);

  virtual bool IsInGame() const { return true; }
  QueuePuzzleCoffeeController& QueuePuzzleCoffee() const;
  QueueCoffeeController& Queue() const;
  ListCoffeePackController& Board() const;
  Handle<VL_LevelController> GetLevelController() const { return m_LevelController; }
  /// Empty until the level has loaded.
  Handle<Level> CurrentLevel() const { return m_CurrentLevel; }
  /// The root of the level's UI.
  Node& CanvasRoot() const { return *m_Canvas; }
  /// The UI layer for what appears during play: trails, hands, the express countdown.
  Node& Animation() const { return *m_Animation; }
  int CupCount() const { return m_CupCount; }
  int NumCoin() const { return m_NumCoin; }
  int NumToken() const { return m_NumToken; }
  int NumTrophy() const { return m_NumTrophy; }
  const std::string& Matching_space_available() const { return matching_Space_Available; }
  int EventToken() const { return eventToken; }
  int StrawberryJuiceEventCollectedAmount() const { return sbjEventCollectedAmount; }

  // ---- Boosters. Taps and cup matching wait until every one that has begun has ended.

  bool IsPlayingBooster() const { return !m_PlayingBoosters.empty(); }
  void BeginBooster(BoosterType type) { m_PlayingBoosters.insert(type); }
  /// Harmless for one that is not playing.
  void EndBooster(BoosterType type);
  /// Refreshes every booster button.
  void RefreshUI();
  void OnPurchaseComplete() { RefreshUI(); }
  /// Fades the bars back in, or out for the wand, as part of `sequence`.
  void ShowUIOnClearTrayMode(bool isShow, Sequence sequence);

  // ---- Play

  /// What a tap there would select: the highest of the elements under it.
  static Handle<GameElementInteracable> ElementAt(Vec2 screenPoint);
  /// A tray leaves the board.
  virtual void OnPackMoveToSlot();
  /// A further tray leaves the board with the same move, or by no move of the player's.
  void OnPackLeaveBoard();
  void OnPackUndo();
  /// A full tray leaves, after the events have heard it: praise, and a coin.
  void OnPackComplete(const PackCoffee& pack);
  /// Shows the cups left on the machine.
  void UpdateText(int cupsLeft);
  /// Saves, and reports the coins of the trays finished since the last report.
  void CoinEventTransaction(std::string_view source);
  void AnalyticsMatchingSpaceAvaliable(bool hasCollection);
  void DebugSeed(int seed);
  /// Before the level loads: plays the level file of that name in place of the player's level.
  void DebugLevel(const std::string& levelNameDebug);
  void StartHint();
  void StopHint();
  TokenStatus& tokenStatus() const { return *m_TokenStatus; }
  void OnCollectTokenEvent();
  void OnCollectStrawberryJuiceEvent(int amount);
  void WarningHardLevelAnimation();

  // ---- Keys and the express delivery

  using KeyStore = std::vector<std::pair<KeyLockType, Handles<KeyElement>>>;
  /// The keys in the box, by type in the order of first use.
  const KeyStore& StoredKeys() const { return keyTypeAndKeys; }
  void AddKey(KeyElement& key);
  /// Spends stored keys on the locks that can take them.
  void CheckKey();
  /// Stored keys may yet be assigned to a lock, so the lose test waits.
  bool IsSpendingKeys() const { return m_IsUsingKey || m_WaitingKeyRuns > 0; }
  void SetupExpressDeliveryPopup(int countDownTime);
  void OnDeliveryCupAppear(Node& cup);
  Handle<ExpressDeliveryPopup> GetExpressDeliveryPopup() const { return m_ExpressDeliveryPopup; }

  // ---- The end of the level

  virtual Routine Win(bool isImmediately);
  void LoseWarning(FailureType failureType, float delayShowPopupLose, bool forceGameOver);
  virtual void Lose(bool isIncreaseLossCount);
  /// `coinRevive` is 0 after an advert.
  void Revive(int coinRevive, FailureType failureType);
  /// The player has refused to play on: a retry is dealt new colours, if the remote switch asks for it. Saves.
  void DealNewColorsForRetry();
  /// The player has given the level up from its settings: counted as a loss, and saved, for with unlimited lives no
  /// life is taken that would save it.
  static void CountQuitAsLoss();
  void ShowBoosterRecommendation();
  static void GoHome();
  /// The settings' way home from this level; the daily challenge's leads back to its calendar.
  virtual void LeaveForHome() { GoHome(); }
  static void PlaySceneGame();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnPause() override;
  void ShowUI();
  void HideUI();
  /// Banks the collect-token event's tokens of a level won without `Win`, as a challenge day's. Saves nothing.
  void BankEventTokens();
  /// The plaque at the top that names the level.
  Label& LevelLabel() const { return *m_TextLevel; }

 private:
  void BuildTopBar(Node& ui);
  void FadeUI(float alpha);
  void BlockInput(bool blocked);

  Routine CoStartLevel();
  Routine CoSetupBoard();
  Routine CoRevealBoard();
  void OfferTimedDoubleReward();
  void SetupBooster();

  void OnUpdate() override;
  void ReadTap();

  Routine CoUseKeys(Handles<LockElement> locks);
  void RemoveKey(const KeyElement& key);

  void GetRewardAmount();
  void CountWin();
  void GetReward();
  Callback GetCallbackOnWin() const;
  Routine CoLoseWarning(FailureType failureType, float delay, bool forceGameOver);
  Routine CoRevive(int coinRevive, FailureType failureType);

  Handle<QueuePuzzleCoffeeController> queuePuzzleCoffeeController;
  Handle<VL_LevelController> m_LevelController;
  Handle<Level> m_CurrentLevel;
  Handle<Theme> m_Theme;

  Handle<Node> m_Canvas, m_Animation, m_BlockRaycast;
  Handle<Image> shieldGame;
  Handle<Group> m_CanvasGroup, m_BoostersCanvasGroup, m_TopUICanvasGroup, m_HardLevelLabel;
  Handle<Label> m_TextLevel;
  Handle<FeverController> feverController;
  Handle<TokenStatus> m_TokenStatus;
  Tween tweenUI, m_CountUp;

  Handles<Booster> boosters;
  Handle<Booster> itemSupportIsHintActive;
  std::set<BoosterType> m_PlayingBoosters;
  bool m_IsQuickAnim = true;
  /// What the pointer went down on, while taps count on release.
  Handle<GameElementInteracable> gameElementCurrent;

  int m_CupCount = 0;
  int m_NumCoin = 0, m_NumToken = 0, m_NumTrophy = 0;
  int CoinRewardClearPack = 0;
  int interactedPackCount = 0;
  std::string matching_Space_Available = "4";
  int eventToken = 0, sbjEventCollectedAmount = 0;
  /// The win has banked the event's tokens.
  bool m_IsEventTokenBanked = false;
  /// Lose warnings shown so far.
  int attemp = 0;
  /// The one revive that needs no support slot has been offered.
  bool m_IsLastRevive = false;

  Handle<ExpressDeliveryPopup> m_ExpressDeliveryPopup;
  Handle<KeyBox> m_KeyBox;
  KeyStore keyTypeAndKeys;
  Handles<LockElement> m_LockElements;
  int m_WaitingKeyRuns = 0;
  bool m_IsUsingKey = false;
  bool m_BoxOpening = false;
};

}  // namespace velmora
