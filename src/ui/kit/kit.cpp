/*
 * Builds the bases of screens: the framed popup, the full page, the bare overlay and the card of
 * an explanation step. Popup and Page derive from Box, so helper functions build their nodes in
 * the initializer list and hand over the one that will hold the content. The constructor bodies
 * then add the title and, if there is an action for it, the close button.
 */
#include "ui/kit/kit.h"

namespace velmora::kit {
namespace {

constexpr Padding kFramePadding{52, 88, 52, 72};
constexpr float kAwningHeight = 88;

Node& BuildFrame(Node& root, const PopupStyle& style) {
  // The height of 0 is only a start: the column below fits the frame to its contents.
  Node& frame = root.Stretched().Child("Frame").Sized(style.width, 0);
  frame.Add<Image>("kit/frame");
  frame.Add<PointerArea>();
  frame.Add<ColumnLayout>(style.spacing)
      .SetPadding(kFramePadding.left, kFramePadding.top, kFramePadding.right, kFramePadding.bottom)
      .FitContent();
  return frame;
}

Node& BuildPageBody(Node& root, const PageStyle& style) {
  const Box page = root.Stretched();
  page.Stretched().Child("Backdrop").Add<Image>(kWhite).SetGradient(style.top, style.bottom).node.Add<PointerArea>();
  page.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.3f)).SetTiled({200, 200});
  // The body starts at 138, reaching 12 under the header so that no gap shows between them.
  return root.Child("Body").Sized(kContentWidth, 0).StretchedY(Page::kHeaderHeight - 12, 0);
}

Node& BuildPageHeader(Node& root, const PageStyle& style) {
  if (style.awning) {
    // Added before the header, which therefore covers its top 24 units; the other 64 hang below.
    Node& awning = root.Child("Awning").Pinned(Anchor::Top).At(0, 24 - Page::kHeaderHeight);
    awning.Sized(0, kAwningHeight).StretchedX().Add<Image>("kit/awning").SetTiled({160, kAwningHeight});
  }
  Node& header = root.Child("Header").Pinned(Anchor::Top).Sized(0, Page::kHeaderHeight).StretchedX();
  header.Add<Image>("kit/wood_bar");
  // Its contents are centred on the plank, above the lip and the shadow.
  return header.Child("Plank").Stretched(0, 0, 0, 24);
}

}  // namespace

Popup::Popup(Node& root, const Text& title, const Action& onClose, const PopupStyle& style)
    : Box(BuildFrame(root, style), kFramePadding.left) {
  // The default width of 648 leaves 560, the most that Ribbon takes, so a wider popup does not get
  // a wider ribbon.
  ribbon = At(Anchor::Top, 0, -10).Sized(style.width - 88).Ribbon(title, style.ribbon);
  // Without an action `close` stays an empty handle, to be checked before use.
  if (onClose) close = At(Anchor::TopRight, -26, -30).CloseButton(onClose);
}

Page::Page(Node& root, const Text& title, const Action& onClose, const PageStyle& style)
    : Box(BuildPageBody(root, style)), header(BuildPageHeader(root, style)) {
  this->title = header.Named("Title").Sized(440, 80).Label(title, Outlined(52));
  if (onClose) close = header.Pinned(Anchor::Right, -22, -2).CloseButton(onClose);
}

void Overlay::Wash(Color top, Color bottom) const {
  Stretched().Child("Wash").Add<Image>(kWhite.WithAlpha(0.72f)).SetGradient(top, bottom);
}

engine::Label& Overlay::TapToContinue(const Action& action) const {
  // Added before the hint, so that the hint lies over the tap area.
  Named("Continue").TapArea(action);
  auto& hint = Named("Hint").At(0, -640).Label(LocalizedKey::TAP_TO_COUNTINUE, Outlined(40));
  Pulse(hint);
  return hint;
}

Box StepCard(const Box& place, Picture picture, float height, float side) {
  const float disc = height * 1.2f;
  const Box card = place.Named("Step").Sized(580).Card(height);
  // The medal sticks out 44 past the card's end. For a height of 150 and `side` -1, the disc is
  // 180 wide with its middle 46 inside the left end, so it covers the card up to 136; the room
  // returned below starts at 150.
  const Box medal = card.At({0.5f + side / 2, 0.5f}, -side * (disc / 2 - 44), 4).Child("Medal", Vec2(disc));
  medal.At(0, -disc * 0.05f).Icon("kit/disc_video", disc * 1.06f);
  Bob(medal.Icon(picture, disc * 0.68f), 4);
  const float pictureSide = disc - 30;
  return card.Stretched(side < 0 ? pictureSide : 24, 14, side < 0 ? 24 : pictureSide, 24).Area();
}

}  // namespace velmora::kit
