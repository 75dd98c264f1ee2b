/*
 * Builds the node trees of the collection event's home button, milestone rows, main screen and
 * intro popup. Each Build keeps pointers to the nodes it makes in members, while texts and
 * pictures that depend on the running event start empty as {}. The main screen's Build also builds
 * the milestone rows, one for each progress point. Nodes that stand for a state, such as claimed,
 * reached or ended, are created hidden, so a fresh tree shows none of them.
 */
#include "collection/collection_event/live_ops_collection_event_button.h"
#include "collection/collection_event/live_ops_collection_event_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

constexpr float kBarWidth = 560;
constexpr float kBarY = 250;
constexpr float kPointSize = 58;
constexpr float kPointRing = 6;
constexpr float kItemHeight = 112;
constexpr float kItemSpacing = 12;
constexpr float kFirstItemY = 120;

}  // namespace

void LiveOpsCollectionEventButton::Build(Node& root) {
  BuildProgressButton(root, {}, {}, &LiveOpsCollectionEventButton::LiveOpsCollectionEventTap);
}

// The index counts from 0 and serves only to name the claimed node from 1, so index 0 gives
// "Claimed 1".
void LiveOpsCollectionEventItem::Build(Node& root, int index) {
  const kit::Box card = kit::Box(root).Stretched().Card(0);
  m_Icon = card.At(Anchor::Left, 52, 16).Icon({}, 62);
  m_ConditionText = card.At(Anchor::Left, 52, -34).Sized(96, 40).Label({}, kit::Inked(30));
  m_RewardContainer = card.At(10, 0).Sized(360, 92).Rewards(84);
  // The shade and the check both hang under this one hidden node, and the Group kept in
  // m_ClaimedStatus sits on it too, so the whole claimed look is reached through a single member.
  const kit::Box claimed = card.Stretched().Named(Format("Claimed {0}", index + 1)).Hidden().Child("Claimed");
  m_ClaimedStatus = claimed.node.Add<Group>();
  claimed.Stretched().Child("Shade").Add<Image>(kit::kInk.WithAlpha(0.3f)).SetRadius(26);
  claimed.At(Anchor::Right, -56, 0).Icon("icons/check", 76);
}

void LiveOpsCollectionEventController::Build(Node& root) {
  const kit::Overlay screen(root);
  // The backdrop, the pattern and the pointer area are created before the controls, which makes
  // them earlier siblings. Keep them first when adding to this screen.
  m_Background = screen.Stretched().Child("Backdrop").Add<Image>(kWhite);
  screen.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.12f)).SetTiled({200, 200});
  screen.Stretched().Child("Shield").Add<PointerArea>();

  m_Title = screen.At(0, 660).Icon({}, 150);
  m_TitleText = screen.At(0, 545).Sized(600, 116).Ribbon({}, kit::Tone::Gold).Caption();
  m_TimeRemainText = screen.At(0, 455).TimerTag().Caption();
  m_ExitButton = screen.Pinned(Anchor::TopRight, -22, -22).CloseButton(&LiveOpsCollectionEventController::OnKeyBack);
  m_TutorialButton = screen.Pinned(Anchor::TopLeft, 22, -22)
                         .Named("Tutorial")
                         .RoundButton("icons/question", &LiveOpsCollectionEventController::OnTutorialTap);

  const kit::Box count = screen.At(0, 360).Sized(400, 80).Row(80, 10);
  m_CupImage = count.Icon({}, 80);
  m_ProgressText = count.Label({}, kit::Outlined(44));

  const kit::Box bar = screen.At(0, kBarY).Child("Bar", {kBarWidth, 44});
  m_FilledProgress = kit::Box(bar).Stretched().Meter(kit::Tone::Build);
  // The progress number has its own label beside the cup picture, so the meter's built-in caption
  // is switched off.
  m_FilledProgress->Caption().node.SetActive(false);
  m_ProgressContainer = kit::Box(bar).Stretched().Child("Points");
  const ParticleEffect sparks{
      .colors = {kWhite, kit::kGold}, .burst = 12, .size = {18, 32}, .speed = {120, 240}, .drag = 3};
  // Each pass adds one point and one milestone row, so the same index in m_ProgressPointList and
  // m_ItemList belongs to the same milestone. All kMostItems pairs are made up front and stay
  // hidden. The points get a size here but no position along the bar.
  for (int i = 0; i < kMostItems; ++i) {
    const kit::Box point = kit::Box(*m_ProgressContainer).Hidden().Child(Format("Point {0}", i + 1), Vec2(kPointSize));
    point.Stretched().Child("Disc").Add<Image>(kit::kWood).SetRadius(kPointSize / 2);
    // The ring is the part of the disc that the fill leaves free: the disc has radius 58 / 2 = 29,
    // and the fill, inset by 6 on each side, has radius 23, so both stay round.
    point.Stretched(kPointRing).Child("Fill").Add<Image>(kit::kPaper).SetRadius(kPointSize / 2 - kPointRing);
    point.Named("Reached").Hidden().Icon("icons/check", 46);
    point.node.Child("Sparks").Add<CanvasParticles>(sparks);
    m_ProgressPointList.push_back(point.node);

    // Rows go downwards in steps of 112 + 12 = 124: the first is at 120, the second at -4, the
    // third at -128.
    const float y = kFirstItemY - float(i) * (kItemHeight + kItemSpacing);
    const kit::Box item = screen.At(0, y).Hidden().Child(Format("Milestone {0}", i + 1), {640, kItemHeight});
    m_ItemList.push_back(item.node.Build<LiveOpsCollectionEventItem>(i));
  }

  m_PlayButton = screen.At(0, -600).MainButton(LocalizedKey::BUTTON_PLAY, &LiveOpsCollectionEventController::GoToGame,
                                               kit::Tone::Video);
  // Shares its place with the play button and starts hidden, so the two must not be shown
  // together. It closes through the same handler as the exit button.
  m_EndedCloseButton = screen.At(0, -600)
                           .Named("EndedClose")
                           .Hidden()
                           .MainButton("BUTTON_CLOSE", &LiveOpsCollectionEventController::OnKeyBack, kit::Tone::Video);
}

void LiveOpsCollectionEventIntroController::Build(Node& root) {
  // The ribbon tone matters to the next statement, which dereferences popup.ribbon to get the
  // title's caption.
  const kit::Popup popup(root, {}, &LiveOpsCollectionEventIntroController::OnKeyBack, {.ribbon = kit::Tone::Gold});
  m_TitleText = popup.ribbon->Caption();
  const kit::Box well = popup.Well(460);
  m_Background = well.Stretched(8, 8, 8, 8).Child("Backdrop").Add<Image>(kWhite).SetRadius(28);
  well.At(0, 50).Sparkles(380, 6);
  m_TitleImage = well.At(-40, 70).Hero({}, 230);
  m_ItemImage = well.At(150, 20).Icon({}, 120);
  // Works on the picture's node, so it has to come after m_ItemImage is set.
  kit::Bob(m_ItemImage->node, 6);
  // Inside the well's backdrop, with room for three lines.
  m_DesciptionText = well.At(0, -150).Sized(500, 124).Label(
      {}, kit::Wrapped(kit::Outlined(LiveOpsCollectionEventIntroController::kDescriptionSize)));
  m_PlayButton =
      popup.MainButton(LocalizedKey::BUTTON_PLAY, &LiveOpsCollectionEventIntroController::OpenLiveOpsCollectionEvent);
}

}  // namespace velmora
