#pragma once

#include "collection/cards/collection_card_reward.h"
#include "core/localized_key.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class CollectionCardItem;
class HomeController;

/// The pack, whose look follows its kind; the cards wait inside it until it is cut open.
class PackCollectionCard : public Component {
 public:
  static constexpr float kSize = 400;

  void Build(Node& root);
  void Setup(PackCardType type);
  void PlayOpenPackAnim();
  Node& CardContainer() const { return *m_CardContainer; }

 private:
  Handle<Node> m_CardContainer;
  Handle<Image> m_BackImg;
  Handle<Image> m_BottomImg;
  Handle<Node> m_Top;
  Handle<Image> m_TopImg;
  Handle<Node> m_RedCardEffect;
};

/// Shows one opened pack: it lands, a tap cuts it, the cards fan into the grid and turn, new rare ones last with a
/// flash; a second tap turns duplicates into stars for the counter and sends new cards to the album. The cards were
/// credited when the pack was opened, so a skip or the back key loses nothing. Each closing shows the next pack, and
/// the last hands the completed sets to the home screen.
class CollectionCardRewardScreen : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "CollectionCardRewardScreen";
  static constexpr int kCells = 6;

  void Build(Node& root);
  void InitRewardScreen(const PackOpenData& data, bool isTutorial);
  void OnKeyBack() override;

  static int ColumnsFor(int count) { return count < 3 ? count : (count + 1) / 2; }

 private:
  void OnHiddenButtonTap();
  void OnSkipAnimButtonTap();
  void SetupGridColumn(int count);
  void SetupPack(PackCardType type);
  void SetupCardItem();
  void ScaleTapText(float scale, float duration, Ease ease, const TextId& text = {});
  void OpenPack();
  Routine CoCardFlight();
  Routine CoClaim();
  void PunchScaleChestStar();
  void ShowSkipArea(bool shown);
  Vec3 CellPosition(int index) const;
  void Track(Tween tween) { m_CardTweens.push_back(std::move(tween)); }

  Handle<Group> m_BG;
  Handle<Node> m_PackOriginalTransform;
  Handle<Node> m_PackCenter;
  Handle<Node> m_PackBottom;
  Handle<Node> m_StarBarTransform;
  Handle<Node> m_StarChestIcon;
  Handle<Label> m_StarCount;
  Handle<Node> m_StarTargetPoint;
  Handle<Node> m_TitleText;
  Handle<Label> m_TitleLabel;
  Handle<Label> m_TapText;
  Handle<Node> m_StartedText;
  Handle<Node> m_SkipAnimEffect;
  Handle<Node> m_HiddenButton;
  Handle<Node> m_SkipAnimHiddenButton;
  Handle<Node> m_Grid;
  Handle<Node> m_CardLayer;
  Handle<ClipPlayer> m_Animation;

  Handle<PackCollectionCard> m_Pack;
  Handles<Node> m_CardTargetList;
  Handles<CollectionCardItem> m_CardObjectList;
  std::vector<CardData> m_CardList;
  std::vector<CardSetData> m_CardSetDataList;
  Handle<HomeController> m_HomeController;
  bool m_IsActiveOpenPack = false;
  bool m_IsActiveClaimCard = false;
  bool hasClaimReward = false;
  bool m_IsClosed = false;
  RoutineHandle m_SpawnCardRoutine;
  std::vector<Tween> m_CardTweens;
  float m_StarBarTargetX = 0;
};

}  // namespace velmora
