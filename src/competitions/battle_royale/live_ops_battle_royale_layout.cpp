/*
 * Builds the node trees of the stones screen and of the win overlay hidden inside it. The two
 * Build methods fix sizes, places and button targets, and leave the changing texts empty behind
 * stored handles. The screen stacks a card of figures, a scrolling board with water and the group
 * of avatars, and a bottom strip for either Play or the loss. Parts that wait for their moment
 * start hidden or at scale zero, so whoever shows them has to activate or scale them.
 */
#include "competitions/battle_royale/battle_royale_win_controller.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/live_ops_battle_royale_user.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kInfoHeight = 200;
constexpr float kButtonY = 86;
constexpr float kBoardBottom = 190;
constexpr int kGroupPositions = 6;
// The player in front, the others around and behind.
constexpr std::array<Vec2, kGroupPositions> kGroup{Vec2{0, 6},     Vec2{-70, 30}, Vec2{70, 30},
                                                   Vec2{-110, 60}, Vec2{110, 60}, Vec2{0, 70}};
constexpr Color kWater = Color::Hex(0x8c5630);

}  // namespace

void LiveOpsBattleRoyaleController::Build(Node& root) {
  // The page gets the same OnKeyBack that Play and the loss's Continue reach, so what leaving
  // means is decided in one place.
  const kit::Page page(root, "EVENT_NAME_GOLD_RUSH", &LiveOpsBattleRoyaleController::OnKeyBack,
                       {.top = Color::Hex(0xd9c4ff), .bottom = Color::Hex(0xffc9a1)});
  m_CloseButton = page.close->node;
  m_TutorialButton =
      page.header.Named("Info")
          .Pinned(Anchor::Left, 22, -2)
          .RoundButton("icons/info", &LiveOpsBattleRoyaleController::OnClickTutorial, kit::Tone::Video, 80)
          .node;

  const kit::Box info = page.Pinned(Anchor::Top, 0, -6).Card(kInfoHeight);
  const kit::Box top = info.Pinned(Anchor::Top, 0, -14).Row(64, 12);
  m_SubTitle = top.Flexible().Label({}, kit::Aligned(kit::Inked(30), TextAlign::Left));
  m_RemainTimeText = top.TimerTag().Caption();
  const kit::Box figures = info.Pinned(Anchor::Bottom, 0, 16).Row(96, 24);
  const auto figure = [&](Picture icon, std::string name) -> Label& {
    const kit::Box cell = figures.Named(std::move(name)).Sized(196, 88).Row(88, 8);
    cell.Icon(icon, 64);
    return cell.Flexible().Label({}, kit::Outlined(38));
  };
  m_ProgressText = figure("gold_rush/stone", "Progress");
  m_RemainText = figure("icons/medal", "Players");
  m_PotText = figure("icons/coin", "Pot");

  const kit::Box board = page.Stretched(0, kInfoHeight + 12, 0, kBoardBottom).Well();
  // The stones stand on the content's bottom, which the opening makes as tall as they need.
  m_ScrollRect = board.Stretched(0, 4, 0, 4).Child("Stones").Add<ScrollView>();
  const kit::Box content(m_ScrollRect->Content());
  m_StonesParent = content.node;
  m_BrownWater = content.Pinned(Anchor::Bottom).Child("Water");
  m_BrownWater->Anchored({0, 0}, {1, 0});
  m_BrownWater->SetSizeDelta({0, 150});
  kit::Box(*m_BrownWater).Stretched().Sprite({}, kWater.WithAlpha(0.85f));
  // Tied to the water's upper edge, the waves ride along when its height changes. With a centred
  // pivot, a strip 36 high moved up by 17 overlaps the water by one unit, so no gap shows between
  // them.
  Node& waves = kit::Box(*m_BrownWater).Child("Waves");
  waves.Anchored({0, 1}, {1, 1});
  waves.SetSizeDelta({0, 36});
  waves.SetAnchoredPosition({0, 17});
  waves.Add<Image>("gold_rush/waves", kWater.WithAlpha(0.85f));

  // The group stands on a stone's platform; the opening moves it there.
  const kit::Box group = content.Child("Group", {260, 120});
  m_Player = group.node;
  m_PlayerGroup = group.node.Add<Group>();
  // Built from the last spot to the first, so that the player becomes the last child and is drawn
  // over the rivals. Inserting at the front turns the order back: m_AvatarPos[0] is the player,
  // and index i stands at kGroup[i].
  for (int i = kGroupPositions - 1; i >= 0; --i) {
    Node& spot = group.At(kGroup[size_t(i)].x, kGroup[size_t(i)].y).Child(i == 0 ? "Player" : "Rival");
    m_AvatarPos.insert(m_AvatarPos.begin(), spot.Build<LiveOpsBattleRoyaleUser>());
  }

  m_NormalPanel = page.Named("Play")
                      .At(Anchor::Bottom, 0, kButtonY)
                      .MainButton("PLAY", &LiveOpsBattleRoyaleController::OnClickPlayButton)
                      .node;
  // The loss takes the strip under the board: its line above a button a little smaller than Play.
  const kit::Box lose = page.Hidden().Pinned(Anchor::Bottom).Child("Lost", {640, kBoardBottom});
  // As high as the margin under the board, 190, so the line and its button fit the strip without
  // covering the stones.
  m_LosePanel = lose.node;
  lose.Pinned(Anchor::Top, 0, -6).Sized(620, 52).Label("GOLD_RUSH_LOST", kit::Outlined(34));
  lose.Named("Continue")
      .Pinned(Anchor::Bottom, 0, 20)
      .Button("BUTTON_CONTINUE", &LiveOpsBattleRoyaleController::OnKeyBack, kit::Tone::Go);

  // Built last and on the root, not on the page, so that it covers the header and the board.
  m_WinPanel = kit::Box(root).Hidden().Stretched().Child("Won").Build<BattleRoyaleWinController>();
}

void BattleRoyaleWinController::Build(Node& root) {
  const kit::Overlay overlay(root);
  m_CanvasGroup = root.Add<Group>();
  overlay.Stretched().Sprite({}, kBlack.WithAlpha(0.75f));
  root.Add<PointerArea>();
  const kit::Box title = overlay.At(0, 560).Child("Title", {560, 120});
  title.Stretched().Ribbon("CONGRATULATIONS_TEXT", kit::Tone::Gold);
  m_PopObjects.push_back(title.node);

  const kit::Box winners = overlay.At(0, 300).Child("Winners", {600, 240});
  m_PopObjects.push_back(winners.node);
  for (int i = 0; i < kPositions; ++i) {
    // Centres a row around zero: with four in a row the factors would run -1.5, -0.5, 0.5, 1.5.
    // Dividing as float keeps the half that an even count needs. The first row lies at 55 and what
    // follows it at -65, which leaves room for two rows.
    const float x = (float(i % kPerRow) - float(kPerRow - 1) / 2) * kSpacing, y = i < kPerRow ? 55 : -65;
    m_WinnerPositions.push_back(winners.At(x, y).Child("Winner", Vec2(LiveOpsBattleRoyaleUser::kSize)));
  }
  // The count of further winners covers the last spot as its child, so the loop above must have
  // made at least one.
  const kit::Box more = kit::Box(*m_WinnerPositions.back()).Hidden().Stretched().Child("MoreWinners");
  m_MoreWinners = more.node;
  more.Sprite("shape:disc", kit::kPaper);
  m_MoreWinnersText = more.Stretched(6, 16, 6, 16).Label({}, kit::Inked(34));
  m_SharedWith = overlay.At(0, 120).Sized(620, 60).Label({}, kit::Outlined(34));

  const kit::Box pot = overlay.At(0, -60).Child("Pot", {420, 220});
  m_PopObjects.push_back(pot.node);
  pot.At(0, 30).Rays(300, kit::kGold);
  pot.At(-70, 30).Icon("icons/coins_6", 170);
  m_PotText = pot.At(100, 40).Sized(200, 60).Label({}, kit::Outlined(40));

  const kit::Box share = overlay.At(0, -260).Child("Share", {360, 110});
  m_ShareFrame = share.node;
  share.Stretched().Sprite({}, kit::kPaper).SetRadius(55);
  share.At(-110, 0).Icon("icons/coin", 84);
  m_ShareText = share.At(40, 0).Sized(220, 80).Label({}, kit::Inked(52));
  m_ContinueButton = overlay.Named("Continue")
                         .Hidden()
                         .At(0, -480)
                         .MainButton("BUTTON_CONTINUE", &BattleRoyaleWinController::OnClickTapToContinue)
                         .node;
  // Title, winners and pot wait at nothing to be popped; the share frame is not in this list and
  // keeps its scale. This runs after the last push_back, or a later part would stand there at full
  // size.
  for (const auto& part : m_PopObjects) part->Scaled(0);
}

}  // namespace velmora
