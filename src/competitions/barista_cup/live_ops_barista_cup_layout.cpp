/*
 * Builds the board's screen once and fills the handles that the controller works with afterwards.
 * The page holds the heading, the scrolling rows, the pinned player's row and the play button; a
 * second layer over it holds the cup's end. Parts made hidden stay so until the controller's
 * board, scroll or finish code switches them on.
 */
#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "competitions/barista_cup/live_ops_barista_cup_user.h"
#include "competitions/base/player_row.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kHeadingHeight = 96;
constexpr float kButtonY = 86;
constexpr float kBoardBottom = 190;
// As dark as a screen's shield, so that the board's names do not read through the prize.
constexpr float kEndShade = 0.82f;
constexpr float kTrophySize = 300;

}  // namespace

void LiveOpsBaristaCupController::Build(Node& root) {
  const kit::Page page(root, "EVENT_NAME_BARISTA_CUP", &LiveOpsBaristaCupController::OnKeyBack,
                       {.top = Color::Hex(0xffe9b5), .bottom = Color::Hex(0xffbf5c)});
  // Kept so that `SetFinishState` can hide it, which leaves claim or continue as the way on.
  m_CloseButton = page.close->node;
  page.header.Named("Info")
      .Pinned(Anchor::Left, 22, -2)
      .RoundButton("icons/info", &LiveOpsBaristaCupController::OnClickTutorial, kit::Tone::Video, 80);

  const kit::Box heading = page.Pinned(Anchor::Top, 0, -6).Row(kHeadingHeight, 14);
  heading.Icon("icons/trophy", 76);
  heading.Flexible().Label("BARISTA_CUP_INTRO", kit::Wrapped(kit::Aligned(kit::Inked(30), TextAlign::Left)));
  m_RemainTimeText = heading.TimerTag().Caption();

  // The top inset is 96 + 12 = 108, so a change to the heading's height moves the board along with
  // it.
  const kit::Box board = page.Stretched(0, kHeadingHeight + 12, 0, kBoardBottom).Well();
  const kit::ScrollBox list = board.Stretched(0, 8, 0, 8).List(0, 6);
  m_ScrollRect = list.view;
  m_ScrollRect->onScrolled.Add(this, [this](float) { OnVerticalScrollValueChanged(); });
  // The order is the board's order: `CreateDataBoard` fills row i with place i + 1 and leaves the
  // surplus hidden, and the controller takes `front()` as the first place.
  for (int i = 0; i < kRows; ++i) m_UserList.emplace_back(list.Hidden().Child("Row").Build<LiveOpsBaristaCupUser>());
  // The player's row, pinned under the board while the board shows others.
  m_PlayerSticky = board.Hidden().Pinned(Anchor::Bottom, 0, -8).Child("Sticky").Build<LiveOpsBaristaCupUser>();

  m_PlayButton = page.Named("Play")
                     .Hidden()
                     .At(Anchor::Bottom, 0, kButtonY)
                     .MainButton(LocalizedKey::PLAY, &LiveOpsBaristaCupController::OnClickPlayButton)
                     .node;

  // The end of the cup, over the board.
  const kit::Box end = kit::Box(root).Hidden().Stretched().Child("Finished");
  m_GiftBoxHolder = end.node;
  end.Stretched().Sprite({}, kBlack.WithAlpha(kEndShade));
  end.node.Add<PointerArea>();
  end.At(0, 40).Rays(520);
  // In the same spot and size as the chest that `SetFinishState` adds when there is a prize, so
  // either one sits in the middle of the rays.
  m_EndTrophy = end.Named("Trophy").Hidden().At(0, 40).Icon("icons/trophy", kTrophySize).node;
  end.At(0, 360).Sized(560).Ribbon("EVENT_NAME_BARISTA_CUP", kit::Tone::Build);
  m_FinalRank = end.At(0, 250).Sized(400, 100).Label({}, kit::Outlined(80, kit::kGold));
  m_FinalText = end.At(0, -200).Sized(600, 90).Label({}, kit::Outlined(38));
  m_ClaimButton = end.Named("Claim")
                      .Hidden()
                      .At(0, -360)
                      .MainButton("BUTTON_CLAIM", &LiveOpsBaristaCupController::OnClickClaimButton)
                      .node;
  // Shares its spot with the claim button, since the end shows just one of them: claim with a
  // prize, continue without.
  m_ContinueButton = end.Named("Continue")
                         .Hidden()
                         .At(0, -360)
                         .MainButton("BUTTON_CONTINUE", &LiveOpsBaristaCupController::OnKeyBack)
                         .node;
}

}  // namespace velmora
