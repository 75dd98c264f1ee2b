/*
 * Pops up one reward with its sound and burst, and later counts its amount up. Build prepares
 * everything unseen, Setup fills in the number and plays the clip, and RunX2Effect then counts on
 * from a value already shown. Setup may be called again, as after a video.
 */
#include "economy/win/reward.h"

#include "core/audio_manager.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kSwellTime = 0.25f;
constexpr float kCountTime = 0.5f;
constexpr float kPulseTime = 0.5f;
constexpr float kBurstSize = 260;

}  // namespace

void Reward::Build(Node& root, Picture icon, std::string sound) {
  audioName = std::move(sound);
  // Two layers are hidden: activating the root reserves the place in the row, while the content
  // stays unseen until Setup.
  const kit::Box content = kit::Box(root.Hidden()).Hidden().Stretched().Child("Content");
  objReward = content;
  content.At(0, 22).Glow(270, kit::kGold.WithAlpha(0.55f));
  m_Icon = content.At(0, 22).Icon(icon, 140);
  kit::Bob(m_Icon, 4);
  m_TextValue = content.At(0, -72).Sized(root.Size().x).Label({}, kit::Outlined(52));

  m_Animation = root.Add<ClipPlayer>();
  m_Animation->Add("Appear", 0.45f)
      .Scale(content, {{0, 0}, {0.22f, 1.25f, Ease::OutQuad}, {0.45f, 1}})
      .Rotation(content, Axis::Z, {{0, -18}, {0.45f, 0, Ease::OutBack}})
      .Event(0.08f, [this] {
        PlaySfx();
        kit::Burst(node, kBurstSize);
      });
}

void Reward::Setup(int value, Picture icon) {
  // A count still running would go on writing its own numbers over the new value.
  m_Count.Kill();
  Show(value);
  if (icon) m_Icon->SetPicture(icon);
  objReward->SetActive(true);
  m_Animation->Play("Appear");
}

void Reward::RunX2Effect(int value, int newValue) {
  PlaySfx();
  kit::Burst(node, kBurstSize);
  Tweens()
      .Chain()
      .Append(Tweens().Scale(m_TextValue, 1.3f, kSwellTime).Eased(Ease::InBounce))
      .Append(Tweens().Scale(m_TextValue, 1, kSwellTime).Eased(Ease::InBounce));
  // Runs beside the swelling, which also takes 0.25 + 0.25 = 0.5 seconds. The endless pulse waits
  // for the last number.
  m_Count = Tweens().Count(value, newValue, kCountTime, [this](int shown) { Show(shown); }).OnComplete([this] {
    Tweens().Fade(m_TextValue, 0.5f, kPulseTime).Eased(Ease::Linear).Looped(kForever, LoopMode::Yoyo);
  });
}

void Reward::PlaySfx() const { AudioManager::PlaySfx(audioName); }

void Reward::Show(int value) { m_TextValue->SetText(fmt::format("x{}", value)); }

}  // namespace velmora
