/*
 * Lays out the play button with its level caption and a corner badge for doubled rewards. Two
 * flags drive the badge's clips, and TogglePlayButtonX2Decoration sets them from the user record.
 * SetWidth resizes the component's node and the button together, within the limits of the caption.
 */
#include "home/buttons/play_button.h"

#include "core/localize_elements.h"
#include "core/user.h"
#include "home/static.h"
#include "ui/kit/kit.h"
#include "ui/rewards/flight.h"

namespace velmora {
namespace {

constexpr Vec2 kSize{420, 146};
using kit::kTypeFloor;
// The margins that the kit leaves a main button's caption, a share of the button's height.
constexpr float kCaptionMargins = 2 * 0.24f * kSize.y;
constexpr char kArriving[] = "isGettingX2Reward";
constexpr char kIdling[] = "isPlayingIdle";

}  // namespace

void PlayButton::Build(Node& root) {
  const kit::Box stage = root.Sized(kSize).Child("Stage").Stretched();
  kit::Pulse(stage, 0.03f, 1.8f);
  auto& button = stage.Named(std::string(Flight::kPlayButton)).Sized(kSize.x, kSize.y).MainButton({}, Static::GoToGame);
  m_Button = button;
  m_PlayText = button.Caption().node.Add<LocalizedKeyText>();

  const kit::Box corner = kit::Box(button.Face()).Named("X2").Hidden().At(Anchor::TopRight, -30, -10).Child("X2");
  m_PlayButtonX2Decoration = corner;
  corner.Rays(170, kit::kGold);
  Node& sticker = corner.Sticker(kit::Plain("x2"), 104).node;
  sticker.Get<kit::Plate>()->Caption().SetFontSize(42);

  m_Animation = corner.node.Add<ClipMachine>();
  m_Animation->Add("Arrive", 0.7f).Scale(corner, {{0, 0}, {0.3f, 0}, {0.7f, 1, Ease::OutBack}});
  m_Animation->Add("Idle", 1.6f).Looping().Scale(corner, {{0, 1}, {0.8f, 1.1f}, {1.6f, 1}});
  m_Animation->PlayOnEnable("Arrive");
  // A badge that was already showing leaves the entrance at once; a new one first plays it to the
  // end.
  m_Animation->From("Arrive").To("Idle").When(kIdling);
  m_Animation->From("Arrive").To("Idle").When(kArriving).AtEnd();
}

void PlayButton::SetLevel(int level) { m_PlayText->SetText(LocalizedKey::LEVEL_NUMBER_FORMAT, level); }

void PlayButton::SetWidth(float width) {
  // The caption's line shrinks to the face, less its margins.
  const Label& caption = m_Button->Caption();
  const float line = caption.node.Parent()->Size().x;
  // A line of 300 at type size 60, with a floor of 30, could shrink to 150; about 70 for the
  // margins makes 220. Type already below the floor is not counted as shrinking.
  const float least = line * kTypeFloor / std::max(caption.Style().size, kTypeFloor) + kCaptionMargins;
  // The inner min keeps the lower bound from passing the upper one, which std::clamp does not
  // allow.
  width = std::clamp(width, std::min(least, kSize.x), kSize.x);
  if (node.Size().x == width) return;
  node.Sized(width, kSize.y);
  m_Button->node.Sized(width, kSize.y);
}

void PlayButton::TogglePlayButtonX2Decoration() {
  const bool isDoubled = User::data->is_in_double_reward_time;
  // Read before SetActive below, after which a new badge could not be told from an old one.
  const bool wasShown = m_PlayButtonX2Decoration->IsActiveSelf();
  m_Animation->SetBool(kIdling, isDoubled && wasShown);
  m_Animation->SetBool(kArriving, isDoubled && !wasShown);
  m_PlayButtonX2Decoration->SetActive(isDoubled);
}

}  // namespace velmora
