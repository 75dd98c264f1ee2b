/*
 * Builds the widgets of the league page and of the win screen's league panel. Both use
 * BuildHeading and BuildBoard, which also fill the handles that the refreshing code later writes
 * to; the cup strip and the info button exist on the page alone. The page stacks strip, heading
 * and board from the top, while the panel leaves room under its board for a button.
 */
#include "competitions/league/league.h"
#include "competitions/league/league_results.h"
#include "competitions/league/league_reward_data.h"
#include "config/registry/so_manager.h"
#include "core/localize_elements.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kStageHeight = 268;
constexpr float kHeadingHeight = 96;
constexpr float kCupDistance = 126;

}  // namespace

void League::Build(Node& root) {
  const kit::Box page(root);
  BuildLeagueStrip(page.Pinned(Anchor::Top).Card(kStageHeight, kit::Tone::Video));

  const kit::Box heading = BuildHeading(page.Pinned(Anchor::Top, 0, -kStageHeight));
  m_InfoButton = heading.Named("Info").RoundButton("icons/info", &League::OnClickInfoButton, kit::Tone::Video, 72).node;
  // The cup is at scale 0 after 0.25 seconds, which is when SetUpCurrentLeague swaps its picture;
  // the two times must be kept equal.
  m_MyCup->node.Add<ClipPlayer>()
      .Add("PromoteCup", 0.9f)
      .Scale(m_MyCup->node, {{0, 1}, {0.25f, 0, Ease::InBack}, {0.55f, 1.7f, Ease::OutQuad}, {0.9f, 1, Ease::OutBack}});

  // The board begins 268 + 96 = 364 below the top, right under strip and heading.
  const kit::Box board = page.Stretched(0, kStageHeight + kHeadingHeight, 0, 0).Well();
  m_DetailCanvas = board.node.Add<Canvas>(ScreenManager::kSortingOrder + 1);
  RaiseBoard(false);
  BuildBoard(board);
}

kit::Box League::BuildHeading(const kit::Box& place) {
  const kit::Box heading = place.Row(kHeadingHeight, 14);
  m_MyCup = heading.Icon(SOManager::instance->m_LeagueRewardData->allCupsThumb[int(CurrentLeague())], 76);
  m_LeagueText = heading.Flexible().Label({}, kit::Aligned(kit::Outlined(42), TextAlign::Left));
  heading.Space(4);
  m_RemainTimeText = heading.TimerTag().Caption();
  return heading;
}

void League::BuildLeagueStrip(const kit::Box& stage) {
  constexpr float kCupY = 42, kGiftY = -46;
  // Needs an entry for every league, as the loop below reads it with the league's index.
  constexpr std::array kGifts{"icons/gift_green", "icons/gift_blue", "icons/gift_purple", "icons/gift_red",
                              "icons/gift_red"};
  const kit::Box highlight = stage.Hidden().Child("Highlight");
  highlight.Glow(230, kit::kPaper);
  highlight.Rays(176);
  m_ActiveEffect = highlight;
  stage.At(0, kGiftY).Sized(kCupDistance * (kLeagueCount - 1), 10).Sprite({}, kWhite.WithAlpha(0.7f)).SetRadius(5);
  stage.At(Anchor::Bottom, 0, 40)
      .Sized(620, 36)
      .Label({}, kit::Inked(26))
      .node.Add<LocalizedKeyText>()
      .SetText("LEAGUE_PROMOTION_HINT", kLastPromotedPlace);

  m_RewardParents = stage.Child("Previews");
  m_RewardParents->Add<Canvas>(1);  // Over the board.
  // The handles are appended in LeagueRank order, because they are later looked up by that index.
  for (int i = 0; i < kLeagueCount; ++i) {
    // Centres the row on the middle league: the five cups stand at -252, -126, 0, 126 and 252.
    const float x = float(i - kLeagueCount / 2) * kCupDistance;
    auto& button = stage.Named("Cup" + EnumName(LeagueRank(i))).At(x, kCupY).BareButton({kCupDistance, 200}, [this, i] {
      OnClickLeagueCupButton(i);
    });
    const kit::Box face = button.Face();
    m_CupButton.emplace_back(button.node);
    m_AllLeague.emplace_back(face.Icon(SOManager::instance->m_LeagueRewardData->allCups[i], 98));
    face.At(0, kGiftY - kCupY).Icon("shape:disc", 26);
    // The offset is taken from the cup's button, not from the stage: -46 - 42 = -88 brings the
    // gift onto the bar at kGiftY.
    m_GiftBoxObj.emplace_back(face.At(0, kGiftY - kCupY).Icon(kGifts[i], 58).node);
    m_RewardParents->Child("Spot").At(x, kGiftY - 56);
  }
}

void LeagueResults::Build(Node& root) {
  constexpr float kButtonRoom = 274;
  const kit::Box panel(root);
  BuildHeading(panel.Pinned(Anchor::Top));
  BuildBoard(panel.Stretched(0, kHeadingHeight, 0, kButtonRoom).Well());
  panel.Pinned(Anchor::Bottom).MainButton("BUTTON_NEXT", &LeagueResults::OnClickNextButton);
}

}  // namespace velmora
