/*
 * Builds the global tab's contents: a banner on top and below it a well with the spinner, the
 * error column and the list, all hidden at first. It also ties the board to its tab, so that a
 * change of the toggle runs OpenLeaderboard, which with its task chooses what the well shows.
 */
#include "competitions/global/global_leaderboard.h"
#include "competitions/global/global_user_info.h"
#include "competitions/global/tab_toggle_item.h"
#include "ui/kit/kit.h"

namespace velmora {

void GlobalLeaderboard::Build(Node& root, TabToggleItem& tab) {
  constexpr float kBannerHeight = 220, kGap = 12;
  m_TabToggleItem = tab;
  tab.BuildLock(Bind(&GlobalLeaderboard::OnClickButtonLock));
  tab.node.Get<Toggle>()->onChanged.Add(this, &GlobalLeaderboard::OpenLeaderboard);
  m_MessageBallonParent = tab.node.Child("Hints").At(0, -64);
  m_MessageBallonParent->Add<Canvas>(1);  // Over both tabs' contents.

  const kit::Box page(root);
  const kit::Box banner = page.Pinned(Anchor::Top).Card(kBannerHeight, kit::Tone::Video);
  banner.At(-210, 6).Rays(200);
  kit::Bob(banner.At(-210, 6).Icon("league/globe", 176), 4);
  banner.At(104, 52).Sized(410, 64).Label("TITLE_GLOBAL_LEADERBOARD", kit::Outlined(46));
  banner.At(104, -28).Sized(410, 84).Label("MESSAGE_GLOBAL_LEADERBOARD", kit::Wrapped(kit::Inked(28)));

  const kit::Box well = page.Stretched(0, kBannerHeight + kGap, 0, 0).Well();
  m_Loading = well.Hidden().Spinner().node;
  const kit::Box error = well.Hidden().Sized(540).Column(24);
  error.Icon("league/globe", 200).SetGrey(true).SetAlpha(0.55f);
  error.Label("MESSAGE_LEADERBOARD_ERROR");
  m_TextError = error;

  const kit::Box content = well.Hidden().Stretched().Area();
  m_LeaderboardContent = content;
  // The room at the bottom is one row and two gaps of 12, which keeps the list clear of the
  // separator and the player's pinned row. It stays free even while those two are hidden.
  const kit::ScrollBox list = content.Stretched(0, 8, 0, PlayerRow::kSize.y + 2 * kGap).List(0, 6);
  m_Content = list;
  // The note sits inside the list, so it scrolls with the rows and can follow the last of them.
  const kit::Box few = list.Hidden().Named("FewPlayers").Sized(kit::kContentWidth - 80).Column(12);
  few.Space(24);
  few.Icon("league/podium", 150).SetAlpha(0.55f);
  few.Label("MESSAGE_GLOBAL_LEADERBOARD_FEW", kit::Wrapped(kit::Inked(30, kit::kSoftInk)));
  m_FewPlayers = few;
  m_PlayerSeparator = content.At(Anchor::Bottom, 0, PlayerRow::kSize.y + 2 * kGap)
                          .Sized(kit::kContentWidth - 16, 5)
                          .Sprite({}, kit::kWood)
                          .node;
  m_PlayerInfo = content.Pinned(Anchor::Bottom, 0, kGap).Child("PlayerRow").Build<GlobalUserInfo>();
}

}  // namespace velmora
