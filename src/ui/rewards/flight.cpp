/*
 * Makes the objects that fly to a counter or button, moves them with tweens, and lifts the target
 * widget above the screens meanwhile. Objects go to the top layer unless a parent is given, and
 * the tweens that carry them remove them through OnKill. Because objects and widgets can vanish in
 * mid-flight, callbacks and routines hold handles and test them before use.
 */
#include "ui/rewards/flight.h"

#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kSprayRadius = 25;
constexpr float kSprayTime = 1.05f;
constexpr float kCoinGrowTime = 0.3f;
constexpr float kNumberRise = 100;
constexpr char kNumberName[] = "RewardNumber";

// Holds a handle, not a reference, because the node may already be gone when the tween is killed.
Callback Remover(Node& node) {
  return [node = Handle(node)] {
    if (node) node->Destroy();
  };
}

// On a widget while it is above the screens. A stand-in of its size keeps its place in the layout that it left.
class LiftedWidget : public Component {
 public:
  void Lift() {
    // Only the first Lift moves the widget; later ones just count. Two flights to one counter
    // therefore need two PutBacks before it returns.
    if (m_Lifts++ > 0) return;
    // Kept apart because CopyRectangle does not carry the scale, which PutBack has to restore.
    m_Scale = node.LocalScale();
    m_StandIn = node.Parent()->Child("Lifted");
    CopyRectangle(node, *m_StandIn);
    if (const auto item = node.Get<LayoutItem>()) m_StandIn->Add<LayoutItem>().SetIgnored(item->IsIgnored());
    m_StandIn->SetSiblingIndex(node.SiblingIndex());

    // Measured before the move: under a new parent, with other anchors and another pivot, the same
    // rectangle would give a different size and place.
    const Vec2 size = node.Size();
    const Vec3 middle = node.ToWorld(Vec3(node.LocalRect().Center(), 0));
    node.SetParent(ScreenManager::Top());
    // Flights aim at the pivot, and punches grow from it.
    node.Pinned(Anchor::Center).Sized(size).SetPosition(middle);
  }

  void PutBack() {
    // A PutBack without a Lift does nothing, and while other lifts are open it only lowers the
    // count.
    if (m_Lifts == 0 || --m_Lifts > 0) return;
    // The place it left went with its old parent, so there is nowhere to return to.
    if (!m_StandIn) return node.Destroy();
    node.SetParent(m_StandIn->Parent());
    node.SetSiblingIndex(m_StandIn->SiblingIndex());
    CopyRectangle(*m_StandIn, node.Scaled(m_Scale));
    m_StandIn->Hidden().Destroy();
  }

 private:
  static void CopyRectangle(const Node& from, Node& to) {
    to.Anchored(from.AnchorMin(), from.AnchorMax()).Pivoted(from.Pivot());
    to.Sized(from.SizeDelta()).At(from.AnchoredPosition());
  }

  void OnLateUpdate() override {
    if (m_Lifts > 0 && !m_StandIn) node.Destroy();
  }

  Handle<Node> m_StandIn;
  Vec3 m_Scale = kOne;
  int m_Lifts = 0;
};

}  // namespace

Template Flight::Icon(Picture picture, float size) {
  return [=](Node& root) { root.Sized(size, size).Add<Image>(picture).SetKeepAspect(); };
}

Node& Flight::CreateRewardObject(const Template& reward, Vec3 position, Quat rotation, Vec3 localScale, NodeRef parent,
                                 SiblingType siblingType) {
  Node& object = Templates::Make(reward, "Reward", parent ? *parent : ScreenManager::Top());
  if (siblingType == SiblingType::First) object.MoveToFirst();
  object.SetPosition(position);
  object.SetRotation(rotation);
  object.SetLocalScale(localScale);
  return object;
}

// The label grows from scale 0 in 0.2 s, then rises and fades together for 1 s; the late easing of
// the fade keeps it readable for most of the climb. Only a positive amount gets a sign added: 250
// gives "+250", -5 stays "-5".
Tween Flight::RaiseNumber(Component& owner, Vec3 origin, int amount) {
  const auto number = [amount](Node& root) {
    root.Sized(400, 90).Add<Label>(fmt::format("{}{}", amount > 0 ? "+" : "", amount), kit::Outlined(64));
  };
  Node& label = CreateRewardObject(number, origin, kNoRotation, kZero, {}, SiblingType::Last);
  label.SetName(kNumberName);
  const Tweener tweens = owner.Tweens();
  return tweens.Chain()
      .Append(tweens.Scale(label, 1, 0.2f).Eased(Ease::Linear))
      .Append(tweens.Move(label, Axis::Y, origin.y + kNumberRise * Canvas::PixelsPerUnit(), 1).Eased(Ease::Linear))
      .Join(tweens.Fade(label.Get<Label>(), 0, 1).Eased(Ease::InExpo))
      .OnKill(Remover(label));
}

Tween Flight::SprayCoin(Component& owner, Vec3 origin, Vec3 target) {
  const float radius = kSprayRadius * Canvas::PixelsPerUnit();
  const Vec3 offset{Random::Range(-radius, radius), Random::Range(-radius, radius), 0};
  const Vec3 start = origin + offset;
  // Bends the path outward on the side where the coin starts: with an offset of 10 it starts 10
  // right of the origin and passes 30 right of it, halfway to the target's height.
  const Vec3 bend(start.x + 2 * offset.x, (start.y + target.y) / 2, start.z);
  Node& coin = CreateRewardObject(Icon("icons/coin", kCoinSize), start, kNoRotation, kZero);
  // Over the lifted counter, and under the number.
  coin.MoveToLast();
  if (const auto number = ScreenManager::Top().FindChild(kNumberName)) number->MoveToLast();
  auto& image = coin.Get<Image>()->SetAlpha(0);
  const Tweener tweens = owner.Tweens();
  return tweens.Chain()
      .Append(tweens.Path(coin, {bend, target}, kSprayTime, PathShape::CatmullRom).Eased(Ease::InExpo))
      .Join(tweens.Scale(coin, 1, kCoinGrowTime))
      .Join(tweens.Fade(image, 1, kCoinGrowTime))
      .OnKill(Remover(coin));
}

// The shrink follows the move, so the object lands after `time` and is gone 0.1 s later.
Tween Flight::Dart(Component& owner, Node& reward, Vec3 target, float time) {
  const Tweener tweens = owner.Tweens();
  return tweens.Chain()
      .Append(tweens.Move(reward, target, time).Eased(Ease::InBack))
      .Append(tweens.Scale(reward, 0, 0.1f))
      .OnKill(Remover(reward));
}

Routine Flight::CoFade(Handle<Node> reward, float delay, Ease ease) {
  constexpr float kFadeTime = 0.2f;
  co_await Seconds(delay);
  // The object may have gone during the delay. The routine then ends at once, without waiting out
  // the fade.
  const auto image = reward ? reward->Get<Image>() : nullptr;
  if (!image) co_return;
  image->Tweens().Fade(image, 0.25f, kFadeTime).Eased(ease);
  co_await Seconds(kFadeTime);
}

Tween Flight::Punch(Component& owner, Node& target) {
  Tween& punch = target.GetOrAdd<DestroyManager>()->punch;
  // Killing the old punch sets the scale back to 1 first, so quick hits in a row do not build on a
  // half-grown target.
  punch.Kill();
  punch = owner.Tweens().PunchScale(target, Vec3(0.2f), 0.25f).OnKill([target = Handle(target)] {
    if (target) target->SetLocalScale(1);
  });
  return punch;
}

void Flight::Aura(Vec3 position, NodeRef parent) {
  kit::Burst(parent ? *parent : ScreenManager::Top()).SetPosition(position);
}

void Flight::Lift(Node& widget) { widget.GetOrAdd<LiftedWidget>()->Lift(); }

void Flight::PutBack(NodeRef widget) {
  if (widget) widget->GetOrAdd<LiftedWidget>()->PutBack();
}

}  // namespace velmora
