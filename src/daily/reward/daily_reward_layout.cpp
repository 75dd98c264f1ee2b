/*
 * Builds the nodes of the popup and its gift cells and fills the handles that the controller works
 * through. The order of creation matters: the timed cell goes into the list first, then the videos
 * in chain order, because the controller takes the front cell as the timed one and matches cells
 * to table entries by position. Parts that depend on a gift's state start hidden and are shown
 * later by the state methods.
 */
#include "daily/reward/daily_reward_controller.h"
#include "home/main_panel.h"
#include "home/widgets/coin_status.h"
#include "home/widgets/heart.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

// Sets the number of both the video cells and the bar's toggles. A longer table's extra gifts get
// no cell.
constexpr int kVideos = 4;
constexpr Vec2 kVideoCell{140, 250};
constexpr float kDotSize = 56;
constexpr float kBarWidth = 480;

}  // namespace

// The flag picks only the layout and the tap handler. After Setup the gift's own type decides what
// IsTimed() says, so the two must agree.
void DailyRewardItemHandler::Build(Node& root, bool isTimed) {
  const kit::Box cell(root);
  if (isTimed) {
    const kit::Box row = cell.Stretched().ListRow(190, kit::Tone::Gold);
    packInGameItem = row.Sized(124, 150).RewardCell(124);
    const kit::Box text = row.Flexible().Sized(0, 150).Column(6);
    m_Label =
        text.Label(LocalizedKey::LABEL_FREE_DAILY_REWARD, kit::Wrapped(kit::Aligned(kit::Inked(30), TextAlign::Center)))
            .node;
    m_StatusButton = row.Named("TimedReward")
                         .Sized(190, 84)
                         .Button({}, &DailyRewardItemHandler::OnTimeRewardButtonTap, kit::Tone::Go);
  } else {
    const kit::Box column = cell.Stretched().Card(kVideoCell.y, kit::Tone::Neutral).Column(6);
    packInGameItem = column.Sized(110, 110).RewardCell(104);
    m_Label = column.Hidden().Sized(0, 36).Icon("icons/video", 36).node;
    // Takes the last character of the cell's name, so "Video2" gives 2. This tells cells apart
    // only while their numbers have one digit.
    m_StatusButton = column.Named(fmt::format("Video{}", root.Name().back()))
                         .Sized(124, 64)
                         .Button({}, &DailyRewardItemHandler::OnAdsButtontap, kit::Tone::Video);
  }
  packInGameItem->node.SetActive(false);
  m_ButtonShine = kit::Box(m_StatusButton->Face()).Hidden().Child("Shine");
  kit::Box(*m_ButtonShine).Sparkles(m_StatusButton->node.Size().x, 3);
  // Placed beside the button, not in it: the claimed look switches the button's node off, and a
  // tick inside would vanish too.
  m_Checkmark = kit::Box(*m_StatusButton->node.Parent()).Hidden().Icon("icons/check", 72).node;
}

void DailyRewardController::Build(Node& root) {
  const kit::Popup popup(root, "TITLE_DAILY_REWARDS", &DailyRewardController::OnKeyBack, {.ribbon = kit::Tone::Gold});
  // Over the home's own counters, which the shield dims: one set shows, lit.
  const kit::Box screen(root);
  constexpr float kCountersY = -MainPanel::kTopBarHeight / 2;
  m_HeartStatus = screen.At(Anchor::Top, MainPanel::kLivesX, kCountersY)
                      .Hidden()
                      .Child("Lives")
                      .Build<Heart>(/*opensPopup=*/false, /*overHomes=*/true);
  m_CoinsStatus = screen.At(Anchor::Top, MainPanel::kCoinsX, kCountersY)
                      .Hidden()
                      .Child("Coins")
                      .Build<CoinStatus>(Callback(), /*overHomes=*/true);

  m_DailyRewardList.push_back(popup.Child("Timed", Vec2(popup.Width(), 190)).Build<DailyRewardItemHandler>(true));

  const kit::Box bar = popup.Sized(kBarWidth, kDotSize + 8).Area();
  // One dot narrower than the bar, 480 - 56 = 424, so that its ends lie at the centres of the
  // first and last dots.
  CollectProcessing = bar.Sized(kBarWidth - kDotSize, 28).Meter(kit::Tone::Video);
  CollectProcessing->Caption().node.SetActive(false);
  for (int video = 0; video < kVideos; ++video) {
    // Spreads the centres evenly from -212 to 212, with the middle ones near -71 and 71. A fill of
    // 1 / 3 thus ends exactly on the second dot.
    const float x = -(kBarWidth - kDotSize) / 2 + (kBarWidth - kDotSize) * float(video) / float(kVideos - 1);
    const kit::Box dot = bar.At(x, 0).Child(fmt::format("Step{}", video), Vec2(kDotSize));
    dot.Icon("kit/disc_neutral", kDotSize);
    Node& on = dot.Icon("icons/check", kDotSize * 0.8f).node;
    auto& toggle = dot.node.Add<Toggle>();
    toggle.SetMarks(on);
    // Shows progress only; the controller sets it as videos are claimed.
    toggle.SetInteractable(false);
    CollectedToggle.push_back(toggle);
  }

  const kit::Box videos = popup.Row(kVideoCell.y, 12);
  for (int video = 0; video < kVideos; ++video) {
    m_DailyRewardList.push_back(
        videos.Child(fmt::format("Video{}", video), kVideoCell).Build<DailyRewardItemHandler>(false));
  }
}

}  // namespace velmora
