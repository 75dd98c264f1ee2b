#pragma once

#include <functional>

#include "collection/cards/collection_card_data.h"
#include "engine/canvas/snap_pages.h"
#include "ui/screens/screen_controller.h"

namespace velmora {
namespace kit {
class MeterBar;
}  // namespace kit

class CollectionCardItem;
class LiveOpsCollectionSetViewController;
class MoveUI;
class SetCardReward;

/// One set of the set view: its name and colour, its reward and progress, and its nine cards.
class SetPage : public Component {
 public:
  void Build(Node& root, Vec2 size);
  void Setup(const CardSetData& set, Handle<LiveOpsCollectionSetViewController> setView);
  void UnloadCards();
  /// Faces and NEW marks as the album says now.
  void ForceRefresh();
  void UpdateProgressUI();
  void ClearAllIsNewFlags();
  bool IsLoaded() const { return hasLoaded; }
  const CardSetData& Data() const { return m_Data; }
  int CardCount() const { return int(m_Cards.size()); }

 private:
  void OnProgressRewardIconTap();
  void OnProgressCardIconTap();
  void OnCloseButtonTap();

  Handle<Label> m_SetName;
  Handle<Image> m_TitleRibbon;
  Handle<Image> m_ColorPage;
  Handle<Node> m_NormalProgress;
  Handle<Node> m_CompletedGroup;
  Handle<SetCardReward> m_PackInGameItem;
  Handle<kit::MeterBar> m_Progress;
  Handle<Node> m_CardSpawnBalloonPoint;
  Handle<Node> m_RewardSpawnBalloonPoint;
  Handle<Node> m_CardGrid;
  CardSetData m_Data;
  Handle<LiveOpsCollectionSetViewController> m_Controller;
  bool hasLoaded = false;
  Handles<CollectionCardItem> m_Cards;
};

/// "LiveOpsCollectionSetView": the album one set to a page, swiped sideways. A tapped card is enlarged with its info;
/// paging away from a set, or closing on it, clears its NEW marks. Only the page shown and its neighbours hold cards.
class LiveOpsCollectionSetViewController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectionSetView";
  static constexpr int kLoadedNeighbours = 1;

  void Build(Node& root);
  void Setup(const std::vector<CardSetData>& allSets, int startIndex);
  void OnPageChanged(int index);
  void ShowCardPopup(CollectionCardItem& card);
  void ShowCardInfo(int quantity, const CardData& card);
  void HideCardInfo();
  void OnHiddenButtonTap();
  void ClearIsNewTagsOfSet(const CardSetData* set);
  void UpdatePageCounter(int index);
  void OnKeyBack() override;
  /// Closes the view from a page's close button, once.
  void Close();

  std::function<void(const CardSetData&)> onCardSetViewed;
  /// When the view has closed, for the page under it to redraw.
  Callback onClosed;

  int CurrentSetIndex() const { return m_CurrentSetIndex; }
  int LoadedPageCount() const;

 private:
  void OnStart() override;
  Routine CoOpen(int index);

  Handle<SnapPages> m_ScrollSnap;
  Handle<Label> m_PageCounterText;
  Handle<Node> m_CenterTransform;
  Handle<Node> m_HiddenButton;
  Handle<Node> m_CardInfo;
  Handle<MoveUI> m_CardInfoMoveUI;
  Handle<Label> m_CardInfoName;
  Handle<Label> m_CardInfoDescription;
  Handles<SetPage> m_Pages;
  std::vector<CardSetData> m_AllSets;
  int m_CurrentSetIndex = -1;
  Handle<CollectionCardItem> m_OriginCardItem;
  Handle<CollectionCardItem> m_CurrentPopupCard;
  Vec3 m_LastPopupOriginPos{0};
  bool m_IsPopupAnimating = false;
  bool m_IsClosed = false;
};

}  // namespace velmora
