/*
 * Builds the node trees of the pack and of the reward screen and stores the handles that the
 * animation code moves later. Sibling order matters, since later children lie on top: the pack's
 * cards sit between its back and front, and the card layer lies over the grid. Whatever appears
 * later starts hidden, at scale 0, transparent or off the edge.
 */
#include "collection/cards/collection_card_item.h"
#include "collection/cards/collection_card_reward_screen.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr Vec2 kCell{206, 282};
// SetupGridColumn has its own spacing constant of the same value; keep the two equal, or the cells
// no longer fit the grid's size.
constexpr float kCellSpacing = 18;
constexpr float kGridY = -30;
// The pack pictures lean a little to the right; as shares of the pack's size, where its top strip lies.
constexpr float kPackTilt = -7;
// For the pack's size of 400 this puts the strip about 19 to the right and 46 below the top edge,
// 232 wide and 56 high.
constexpr float kStripShift = 0.047f;
constexpr float kStripDrop = 0.115f;
constexpr float kStripWidth = 0.58f;
constexpr float kStripHeight = 0.14f;

}  // namespace

void PackCollectionCard::Build(Node& root) {
  root.Sized(kSize, kSize);
  m_RedCardEffect = root.Child("RedGlow").Hidden();
  kit::Box(*m_RedCardEffect).Rays(kSize * 1.9f, Color::Hex(0xff7a5a, 0.55f));
  kit::Box(*m_RedCardEffect).Glow(kSize * 1.5f, Color::Hex(0xff4a3a, 0.6f));
  kit::Spin(m_RedCardEffect->ChildAt(0));
  m_BackImg = kit::Box(root).Named("Back").Icon({}, kSize);
  // The darker tint sets the inside of the pack apart from the front, which uses the same picture.
  m_BackImg->SetTint(Color::Hex(0x9a8a80));
  m_CardContainer = root.Child("Cards").Stretched();
  m_BottomImg = kit::Box(root).Named("Bottom").Icon({}, kSize);
  // The strip that the cut takes off, lying along the pack's tilted top.
  m_Top = kit::Box(root)
              .At(Anchor::Top, kSize * kStripShift, -kSize * kStripDrop)
              .Child("Top", {kSize * kStripWidth, kSize * kStripHeight});
  m_Top->Turned(0, 0, kPackTilt);
  m_TopImg = m_Top->Add<Image>("cards/pack_strip");
}

void CollectionCardRewardScreen::Build(Node& root) {
  const kit::Overlay screen(root);
  const kit::Box backdrop = screen.Stretched().Child("Background");
  // Starts transparent; InitRewardScreen fades it in.
  m_BG = backdrop.node.Add<Group>(0);
  backdrop.node.Add<Image>(kWhite).SetGradient(Color::Hex(0x3a2a6e), Color::Hex(0x1a1030));
  backdrop.Stretched().Sprite("kit/pattern", kWhite.WithAlpha(0.05f)).SetTiled({200, 200});
  backdrop.At(0, 120).Rays(1300, Color::Hex(0xb58aff, 0.25f));
  backdrop.Sparkles(760, 12);

  const kit::Box title = screen.At(0, 610).Child("Title");
  m_TitleText = title.node;
  m_TitleLabel = title.Sized(640, 90).Label({}, kit::Outlined(64, kit::kGold));
  m_StartedText = screen.At(0, 520).Child("Started", {640, 60});
  kit::Box(*m_StartedText).Label("MESSAGE_COLLECTION_CARD_START", kit::Outlined(36));
  m_StartedText->SetActive(false);

  // The star counter waits off the right edge.
  const kit::Box bar = screen.At(Anchor::TopRight, 170, -150).Child("StarBar", {250, 92});
  m_StarBarTransform = bar.node;
  // The resting place in view. CoClaim slides the bar here from 170 and later 400 further right,
  // to 250.
  m_StarBarTargetX = -150;
  kit::Box(bar).Stretched().Sprite("kit/capsule", Color::Hex(0x2a1a4a, 0.9f));
  m_StarChestIcon = kit::Box(bar).At(Anchor::Left, 40, 0).Icon("icons/star", 96).node;
  m_StarTargetPoint = m_StarChestIcon;
  m_StarCount = kit::Box(bar).Pinned(Anchor::Right, -20, 0).Sized(140, 70).Label({}, kit::Outlined(44));
  m_StarCount->SetLiteral();

  const float gridWidth = 3 * kCell.x + 2 * kCellSpacing;
  Node& grid = kit::Box(screen).At(0, kGridY).Child("Grid", {gridWidth, 2 * kCell.y + kCellSpacing});
  m_Grid = grid;
  // The cells draw nothing and only mark places; SetupGridColumn moves them for each pack and
  // hides the spare ones.
  for (int i = 0; i < kCells; ++i) grid.Child(fmt::format("Cell{}", i)).Sized(kCell.x, kCell.y);
  m_CardLayer = screen.Child("CardLayer").Stretched();

  // Three empty nodes mark the pack's path: it rises from below to the centre, then drops to the
  // lower one when cut.
  m_PackOriginalTransform = screen.At(0, -1100).Child("PackStart");
  m_PackCenter = screen.At(0, -10).Child("PackCenter");
  m_PackBottom = screen.At(0, -520).Child("PackBottom");
  m_SkipAnimEffect = screen.Hidden().Child("SkipFlash");
  kit::Box(*m_SkipAnimEffect).Glow(1200, Color::Hex(0xffe9a8, 0.35f));

  const kit::Box hint = screen.At(0, -680).Child("Hint");
  // The pulse runs on the parent, so ScaleTapText can kill and restart the label's own scale
  // without stopping it.
  kit::Pulse(hint);
  m_TapText = hint.Sized(640, 70).Label({}, kit::Outlined(44));
  m_TapText->node.Scaled(0);

  m_HiddenButton = screen.Named("Continue").TapArea([this] { OnHiddenButtonTap(); }).node;
  // The label sits inside the skip area, so it appears and disappears together with the tap area.
  const kit::Box skip = screen.Stretched().Child("SkipArea");
  m_SkipAnimHiddenButton = skip.node;
  skip.Named("Skip").TapArea([this] { OnSkipAnimButtonTap(); });
  kit::Box(skip).At(Anchor::TopRight, -110, -70).Tag("SKIP_TEXT");
  m_SkipAnimHiddenButton->SetActive(false);

  m_Animation = root.Add<ClipPlayer>();
  m_Animation->Add("Open", 0.4f).Scale(m_TitleText, {{0, 0}, {0.35f, 1, Ease::OutBack}});
}

}  // namespace velmora
