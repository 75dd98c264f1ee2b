/*
 * Creates the node trees of the version-1 screen, its milestone rows, its themed object and the
 * event's progress button. The Build methods make widgets, bind taps and keep handles; pictures
 * and texts that depend on the theme start empty and are filled by later setup calls. The
 * controller's Build runs the Build of the themed object and of each row, so their handles exist
 * once it returns.
 */
#include "collection/collect_token/live_ops_collect_token_button.h"
#include "collection/collect_token/live_ops_collect_token_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kThumbSize = 440;
// Also places the token at the bar's left end, so a new width moves both.
constexpr float kBarWidth = 540;
constexpr float kBarY = -330;
constexpr float kRowSize = 104;
// Build makes this many rows up front, whatever number of milestones the theme has.
constexpr int kMostRows = 5;

ParticleEffect Burst(int count) {
  return {.colors = {kWhite, kit::kGold}, .burst = count, .size = {22, 40}, .speed = {160, 320}, .drag = 3};
}

}  // namespace

void LiveOpsCollectTokenButton::Build(Node& root) {
  BuildProgressButton(root, {}, {}, &LiveOpsCollectTokenButton::LiveOpsCollectTokenTap);
}

// The index only names the node here, counted from one: index 0 gives "Milestone 1". The milestone
// itself arrives through Setup.
void LiveOpsCollectTokenItem::Build(Node& root, int index) {
  root.Sized(Vec2(kRowSize));
  const kit::Box row(root);
  row.Named(Format("Milestone {0}", index + 1)).Stretched().TapArea(&LiveOpsCollectTokenItem::OnClickRewardButton);
  m_Icon = row.Icon({}, kRowSize);
  m_Checkmark = row.At(Anchor::BottomRight, -14, 18).Hidden().Icon("icons/check", 56).node;
  m_Condition = row.At(0, -166).Sized(120, 44).Label({}, kit::Outlined(30));
  m_ClaimParticle = root.Child("Sparks").Add<CanvasParticles>(Burst(14)).Emitter();
}

// The glow and the question mark go into the list of extras, apart from the parts, so that they
// can be hidden together. Bob takes the last entry, so it has to follow the question mark's push.
void ThumbObject::Build(Node& root) {
  const kit::Box thumb(root);
  m_OtherObjectList.push_back(thumb.At(0, 0).Glow(kThumbSize, kit::kGold.WithAlpha(0.45f)).node);
  m_OtherObjectList.push_back(thumb.At(Anchor::TopRight, -70, -70).Icon("icons/question", 84).node);
  kit::Bob(m_OtherObjectList.back(), 6);
  m_Parts = thumb.Stretched().Child("Parts");
  m_Sparks = root.Child("Sparks").Add<CanvasParticles>(Burst(24)).Emitter();
}

// Can run again for another theme: the old nodes are destroyed while the list still holds their
// handles, and only then is the list cleared. Each part is stretched over the same parent, so the
// pictures lie over one another in list order instead of side by side.
void ThumbObject::SetupParts(const std::vector<std::string>& parts) {
  for (const auto& part : m_ThumbObjectList) part->node.Destroy();
  m_ThumbObjectList.clear();
  for (size_t i = 0; i < parts.size(); ++i) {
    Node& part = kit::Box(*m_Parts).Stretched().Child(Format("Part {0}", i + 1));
    m_ThumbObjectList.push_back(part.Add<Image>(Picture(parts[i])).SetKeepAspect());
  }
}

void LiveOpsCollectTokenController::Build(Node& root) {
  const kit::Overlay screen(root);
  m_BackgroundTheme = screen.Stretched().Child("Backdrop").Add<Image>(kWhite);
  m_ForegroundTheme = screen.Stretched().Child("Foreground").Add<Image>(Picture{}, kWhite.WithAlpha(0.16f));
  m_ForegroundTheme->SetTiled({150, 150});
  screen.Stretched().Child("Shield").Add<PointerArea>();

  m_TitleImage = screen.At(0, 650).Hero({}, 170);
  m_Title = screen.At(0, 530).Sized(600, 120).Ribbon({}, kit::Tone::Alert).Caption();
  m_TimeRemainText = screen.At(0, 440).TimerTag().Caption();
  m_ExitButton = screen.Pinned(Anchor::TopRight, -22, -22).CloseButton(&LiveOpsCollectTokenController::OnKeyBack);
  m_TutorialButton = screen.Pinned(Anchor::TopLeft, 22, -22)
                         .Named("Tutorial")
                         .RoundButton("icons/question", &LiveOpsCollectTokenController::OnTutorialTap);

  m_ThumbObjectParent = screen.At(0, 190).Child("ThumbObject", Vec2(kThumbSize));
  m_ThumbObject = kit::Box(*m_ThumbObjectParent).Stretched().Child("Thumb").Build<ThumbObject>();
  m_PackOfferButtonContainer = screen.At(Anchor::Right, -100, 300).Child("Offer", Vec2(150));

  m_ProcessingText = screen.At(0, -95).Sized(620, 110).Label({}, kit::Wrapped(kit::Outlined(36)));
  const kit::Box bar = screen.At(30, kBarY).Sized(kBarWidth, 56).Child("Bar", {kBarWidth, 56});
  m_FilledProgress = kit::Box(bar).Stretched().Meter(kit::Tone::Build);
  m_ProgressTextMidleBar = m_FilledProgress->Caption();
  // The x is 30 - 270 - 34 = -274, which is 34 left of the bar's left end at -240.
  m_Token = screen.At(30 - kBarWidth / 2 - 34, kBarY).Icon({}, 96);
  m_RewardContainer = kit::Box(bar).Stretched().Child("Milestones");
  // The rows all start hidden at the same spot, and their order in the list is the order of their
  // indexes.
  for (int i = 0; i < kMostRows; ++i) {
    Node& row = kit::Box(*m_RewardContainer).At(0, 96).Hidden().Child(Format("Row {0}", i + 1));
    m_RewardList.push_back(row.Build<LiveOpsCollectTokenItem>(i));
  }

  m_PlayButton = screen.At(0, -570).MainButton(LocalizedKey::BUTTON_PLAY, &LiveOpsCollectTokenController::GoToGame);
  // Inside the button's left end, clear of its label.
  m_TokenInPlayButton = kit::Box(m_PlayButton->Face()).At(Anchor::Left, 58, 4).Icon({}, 68);
  kit::Pulse(m_PlayButton->node, 0.03f);
  // Shares the play button's position, so only one of the two may be shown at a time; this one
  // starts hidden.
  m_EndedCloseButton = screen.At(0, -570)
                           .Named("EndedClose")
                           .Hidden()
                           .MainButton("BUTTON_CLOSE", &LiveOpsCollectTokenController::OnKeyBack, kit::Tone::Video);
}

}  // namespace velmora
