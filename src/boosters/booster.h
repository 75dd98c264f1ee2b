#pragma once

#include "boosters/booster_badges.h"
#include "config/items/booster_type.h"
#include "levels/level_data.h"
#include "puzzle/forward.h"

namespace velmora {

class LocalizedKeyText;
class PopupBuyBoosterController;
class TutorialTap;

/// A button of the level's booster bar. It unlocks at its level with a gift, spends a charge on its action, and opens
/// the buy popup when no charge is left.
class Booster : public Component {
 public:
  /// Where the icons of the next claim start from, on screen.
  std::vector<LocalTransformData> transformBoosterDatas;

  /// The level's button of this type, if it has one.
  static Handle<Booster> Find(BoosterType type);

  void Build(Node& root);

  BoosterType GetBoosterType() const { return boosterType; }
  /// The name of its type.
  std::string NameItem() const;
  int BoosterCount() const;
  bool IsUnlock() const { return m_IsUnLock; }
  /// Whether the board gives it something to do.
  virtual bool ConditionAvailable() const { return true; }
  bool IsAvailable() const { return ConditionAvailable() && BoosterCount() > 0 && m_IsUnLock; }
  Button& GetButton() const { return *m_Button; }

  /// For every button before any `Setup`. True when this level unlocks it for the first time.
  bool CheckUnlock(int level);
  void Setup(bool isShowPopupClaimNewBooster);
  void RefreshUI(bool immediately = false);

  void OnClick();
  /// Pays and grants what was chosen in the buy popup, which may be gone by now.
  void BuyBooster(Handle<PopupBuyBoosterController> screen, int price, int totalBoosterSold, bool isRV);
  /// Flies the icons of charges that have been granted into the button.
  void ClaimBooster(int totalSold);

  void BoosterHint();
  void StopHint();

 protected:
  explicit Booster(BoosterType type) : boosterType(type) {}

  /// The action. It calls `callbackCanComplete` to spend the charge, and `callback` when it has ended or is refused.
  virtual void OnClickBooster(Callback callbackCanComplete, Callback callback) = 0;

  /// The level is in play, and no tray or cup is in the air.
  static bool IsNothingFlying();
  /// And neither cup matching nor another booster is at work.
  static bool IsBoardAtRest();

 private:
  void ShowLock(bool locked);
  void ClaimNewBooster(bool isShowPopupClaimBooster);
  bool HasIntroduction() const;
  void CreateTutorialBooster();
  void HideTutorial();
  void OnClickBuyBooster();
  void OnSupportCanComplete();
  void OnSupportComplete();
  Routine coClaimBooster(int totalSold);

  BoosterType boosterType;
  Handle<Button> m_Button;
  Handle<Image> icon;
  Handle<Node> objLock;
  Handle<LocalizedKeyText> m_TextLevelUnlock;
  Handle<BoosterBadges> m_Badges;
  /// "Hint", "Idle" and "ScaleOutInNoLoop".
  Handle<ClipPlayer> boosterAnim;
  Handle<TutorialTap> tutorialTap;

  /// A click is being handled, and further ones are ignored.
  bool m_IsOnClicking = false;
  bool m_IsUnLock = false;
  bool m_IsNewUnlock = false;
  int m_LevelUnlock = 0;
  bool IsShowTutorialTap = false;
};

}  // namespace velmora
