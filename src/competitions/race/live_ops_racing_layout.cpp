/*
 * Builds the race screen's node tree once and fills the controller's handles, which its other
 * methods then show, hide or animate. A column stacks the heading, the chest stage and one card of
 * tracks, while the two main buttons hang from the page itself. Whatever depends on the race's
 * state starts hidden or scaled to nothing, so a freshly built screen shows no winner, banner or
 * button until something turns it on.
 */
#include "competitions/race/live_ops_racing_controller.h"
#include "competitions/race/live_ops_racing_user.h"
#include "competitions/race/race_data.h"
#include "home/profile/avatar_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"

namespace velmora {
namespace {

constexpr float kHeadingHeight = 84;
constexpr float kChestsHeight = 270;
constexpr float kChestSize = 150;
constexpr float kChestDistance = 210;
constexpr float kTracksPadding = 14;
constexpr float kButtonY = 86;
// Indexed by place from 0, so it needs at least kRacePrizes entries.
constexpr std::array kChestPictures{"icons/chest_red", "icons/chest_blue", "icons/chest_wood"};

}  // namespace

void LiveOpsRacingController::Build(Node& root) {
  const kit::Page page(root, "EVENT_NAME_RACING", &LiveOpsRacingController::OnKeyBack,
                       {.top = Color::Hex(0xcfeafd), .bottom = Color::Hex(0x9fd2f7)});
  page.header.Named("Info")
      .Pinned(Anchor::Left, 22, -2)
      .RoundButton("icons/info", &LiveOpsRacingController::OnClickTutorial, kit::Tone::Video, 80);
  const kit::Box column = page.Pinned(Anchor::Top, 0, -10).Column(12);

  const kit::Box heading = column.Row(kHeadingHeight, 14);
  m_RoundText = heading.Flexible().Label({}, kit::Aligned(kit::Outlined(44), TextAlign::Left));
  m_RemainTimeText = heading.TimerTag().Caption();
  m_Tittle = column.Sized(0, 76).Label({}, kit::Inked(32));

  const kit::Box stage = column.Card(kChestsHeight);
  const kit::Box chests = stage.Stretched().Child("Chests");
  m_ChestsObj = chests.node;
  for (int place = 0; place < kRacePrizes; ++place) {
    // Centres the middle chest: places 0, 1 and 2 land at x = -210, 0 and 210, so the first prize
    // stands on the left.
    const kit::Box slot = chests.At(float(place - 1) * kChestDistance, 0)
                              .Child(fmt::format("Chest{}", place + 1), {kChestDistance, kChestsHeight});
    auto& chest = slot.At(0, -16).Chest(kChestPictures[place], kChestSize);
    m_Chests.emplace_back(chest);
    slot.At(Anchor::Top, 0, -44).Icon(fmt::format("race/place_{}", place + 1), 72);
    const kit::Box avatar = slot.Hidden().At(0, -10).Child("Winner", Vec2(92));
    avatar.node.Add<Group>();
    m_ChestAvatars.emplace_back(avatar.node.Build<AvatarView>());
  }
  m_Balloons = chests.At(Anchor::Bottom, 0, 20).Child("Previews");
  m_Balloons->Add<Canvas>(1);

  const kit::Box over = stage.Hidden().Stretched().Child("RaceOver");
  m_ScooterObj = over.node;
  over.At(-90, -6).Icon("race/scooter_0", 220);
  over.At(150, 10).Icon("race/finish", 150);

  // The player's place, over the chests once the finish has been reached.
  const kit::Box banner = stage.At(Anchor::Bottom, 0, 10).Child("Placed", {240, 70});
  m_RacingRankFinish = banner.Stretched().Ribbon({}, kit::Tone::Alert).Caption();
  // Scaled to 0 rather than hidden, because the clip below brings it in by scale: up to 1.2 at
  // 0.25 s, then back to 1 at 0.4 s.
  banner.node.Scaled(0);
  m_Anim = root.Add<ClipPlayer>();
  m_Anim->Add("RaceFinish", 0.6f)
      .Scale(banner.node, {{0, 0}, {0.25f, 1.2f, Ease::OutQuad}, {0.4f, 1, Ease::InQuad}})
      .Scale(m_ChestsObj, {{0, 1}, {0.2f, 1.08f}, {0.45f, 1}});

  constexpr float kTrack = LiveOpsRacingUser::kHeight;
  // Five tracks of 150 and two paddings of 14 make 778.
  constexpr float kTracksHeight = kRaceTracks * kTrack + 2 * kTracksPadding;
  const kit::Box tracks = column.Card(kTracksHeight);
  for (int index = 0; index < kRaceTracks; ++index) {
    // Tracks are placed by insets from the card's top and bottom. For index 1 the top is 14 + 150
    // = 164 and the bottom inset 778 - 164 - 150 = 464, which leaves exactly one track's height.
    const float top = kTracksPadding + float(index) * kTrack;
    Node& track = tracks.Stretched(kTracksPadding, top, kTracksPadding, kTracksHeight - top - kTrack)
                      .Child(index == 0 ? "Player" : fmt::format("Rider{}", index));
    // The player's track must stay first, since OpenRace puts the player's row at index 0 of the
    // standing.
    m_RacingUsers.emplace_back(track.Build<LiveOpsRacingUser>(index == 0));
  }

  // Play and Claim share one spot, so at most one of them may be active at a time.
  m_PlayButton = page.Named("Play")
                     .Hidden()
                     .At(Anchor::Bottom, 0, kButtonY)
                     .MainButton("PLAY", &LiveOpsRacingController::OnClickPlayButton)
                     .node;
  m_ClaimButton = page.Named("Claim")
                      .Hidden()
                      .At(Anchor::Bottom, 0, kButtonY)
                      .MainButton("BUTTON_CLAIM", &LiveOpsRacingController::OnClickClaimReward)
                      .node;
}

}  // namespace velmora
