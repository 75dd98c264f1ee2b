/*
 * Runs one diggable cell from tap to rubble. A tap only posts the block itself as an event;
 * whoever listens decides and calls BreakBlock, which hides the block at once or after a pickaxe
 * swing and then posts that it is broken. The shadow and the pickaxe may live under other parents,
 * so the block clears them up itself when it is destroyed.
 */
#include "daily/digging/digging_block.h"

#include "core/event_dispatcher.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kSwingTime = 0.22f;
constexpr float kRaisedAngle = 50;
constexpr float kHitAngle = -25;
constexpr float kPickaxeLinger = 0.15f;
// A share of the picture's size: a picture 100 wide and 100 high throws its shadow 3 to the right
// and 3 down.
constexpr float kShadowShift = 0.03f;
constexpr float kBurstScale = 1.6f;

}  // namespace

void DiggingBlock::Build(Node& root) {
  m_ShadowRect = kit::Box(root).Child("Shadow");
  m_ShadowRect->Add<Image>("digging/shadow");
  // Stretched over the root, so the size that InitBlock gives the node also sets the tap area,
  // while the picture and shadow have a size of their own.
  m_Button = kit::Box(root).Stretched().BareButton(Vec2(0), &DiggingBlock::OnBlockSelected);
  m_Button->node.Stretched();
  m_BlockImage = kit::Box(m_Button->Face()).Child("Picture").Add<Image>("digging/block");
}

void DiggingBlock::InitBlock(int x, int y, float sizeX, float sizeY, float imageSizeX, float imageSizeY) {
  BlockIndexX = x;
  BlockIndexY = y;
  node.SetName(fmt::format("Block {},{}", x, y));
  m_Button->node.SetName(node.Name());
  node.Sized(sizeX, sizeY);
  m_BlockImage->node.Sized(imageSizeX, imageSizeY);
  m_ShadowRect->Sized(imageSizeX, imageSizeY);
  m_ShadowRect->SetAnchoredPosition({kShadowShift * imageSizeX, -kShadowShift * imageSizeY});
  // A chequer, so that the player can count the cells.
  if ((x + y) % 2 == 0) m_BlockImage->SetTint(kGridColor);
}

// From here on the shadow no longer follows the block's node, which is why BreakEffect and
// OnDestroy deal with it separately.
void DiggingBlock::SetShadowParent(Node& parent) { m_ShadowRect->SetParent(Handle<Node>(&parent)); }

void DiggingBlock::OnBlockSelected() {
  EventDispatcher::instance->PostEvent(EventID::DiggingBlockSelected, Handle(this));
}

void DiggingBlock::BreakBlock(bool usePickaxe) {
  m_Button->SetInteractable(false);
  if (!usePickaxe) return BreakEffect();
  // The pickaxe swings above every screen, and strikes the block's middle.
  Node& pickaxe = ScreenManager::Top().Child("Pickaxe");
  // Kept so that OnDestroy can remove the pickaxe if the block goes in the middle of a swing.
  m_PickaxeRect = pickaxe;
  pickaxe.Sized(node.Size() * 1.2f).Pivoted({0.8f, 0.2f});
  pickaxe.Add<Image>("icons/pickaxe");
  pickaxe.SetPosition(node.Position() + Vec3(node.Size().x * 0.3f, 0, 0));
  pickaxe.SetLocalEuler({0, 0, kRaisedAngle});
  Tweens().RotateLocal(pickaxe, Vec3(0, 0, kHitAngle), kSwingTime).Eased(Ease::InBack).OnComplete([this] {
    BreakEffect();
    if (m_PickaxeRect) m_PickaxeRect->Destroy(kPickaxeLinger);
  });
}

void DiggingBlock::BreakEffect() {
  // Only the button with its picture is hidden; the node stays active.
  m_Button->node.SetActive(false);
  if (m_ShadowRect) m_ShadowRect->SetActive(false);
  // The crumbs live on the top screen, and go by themselves.
  Node& crumbs = ScreenManager::Top().Child("BreakEffect");
  crumbs.SetPosition(node.Position());
  kit::Burst(crumbs, node.Size().x * kBurstScale);
  crumbs.Destroy(1);
  EventDispatcher::instance->PostEvent(EventID::DiggingBlockBroken);
}

void DiggingBlock::OnDestroy() {
  if (m_PickaxeRect) m_PickaxeRect->Destroy();
  if (m_ShadowRect) m_ShadowRect->Destroy();
}

}  // namespace velmora
