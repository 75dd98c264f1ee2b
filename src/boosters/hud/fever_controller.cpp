/*
 * Shows a word of praise when trays are finished close together, a stronger one as the combo
 * grows. `FeverController::Build` makes a hidden `Fever` for each entry of `kPraises`;
 * `CheckFever`, called once per finished tray, counts the combo and picks the word. A `Fever`
 * plays its clip and a star burst side by side.
 */
#include "boosters/hud/fever_controller.h"

#include "ui/kit/kit.h"

namespace velmora {
namespace {

/// The longest gap between two trays of one combo, in seconds.
constexpr double kComboTime = 2;

struct Praise {
  std::string_view textId;
  Color color;
};

// In order of combo length: the second tray earns the first word, and from the sixth tray on the
// last word repeats.
constexpr std::array<Praise, 5> kPraises{{{"PRAISE_NICE", Color::Hex(0x8be85a)},
                                          {"PRAISE_COOL", Color::Hex(0x5fd4ff)},
                                          {"PRAISE_GREAT", Color::Hex(0xffc929)},
                                          {"PRAISE_AWESOME", Color::Hex(0xff8fc4)},
                                          {"PRAISE_EPIC", Color::Hex(0xc28bff)}}};

}  // namespace

void Fever::Build(Node& root, std::string_view textId, Color color) {
  m_particleSystem = root.Child("Stars")
                         .Add<CanvasParticles>(ParticleEffect{.picture = "shape:star",
                                                              .colors = {color, kWhite, kit::kGold},
                                                              .burst = 18,
                                                              .duration = 0.1f,
                                                              .size = {22, 48},
                                                              .speed = {250, 620},
                                                              .area = {240, 20, 0},
                                                              .gravity = {0, -500, 0},
                                                              .drag = 3,
                                                              .spin = {-240, 240},
                                                              .endScale = 0.3f})
                         .Emitter();
  Label& word = kit::Box(root).Sized(640, 140).Hidden().Label(TextId(textId), kit::Outlined(96, color));
  m_Word = word.node;
  m_Anim = root.Add<ClipPlayer>();
  // The `Active` track switches the word on at the start and off at 1.2 s, so a clip that runs to
  // its end needs no `Hide`.
  m_Anim->Add("Show", 1.2f)
      .Active(word, {{0, true}, {1.2f, false}})
      .Scale(word, {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {1.2f, 1.1f}})
      .Rotation(word, Axis::Z, {{0, -14}, {0.3f, 4, Ease::OutBack}})
      .Anchored(word, Axis::Y, {{0.5f, 0}, {1.2f, 50, Ease::InQuad}})
      .Alpha(word, {{0.9f, 1}, {1.2f, 0}});
}

void Fever::Show() {
  m_Anim->Play("Show");
  m_particleSystem->Play();
}

void Fever::Hide() {
  // A stopped clip does not reach its last key, so the word is switched off separately.
  m_Anim->Stop();
  m_Word->SetActive(false);
  m_particleSystem->Clear();
}

void FeverController::Build(Node& root) {
  root.Anchored({0.5f, 0.47f});
  for (const Praise& praise : kPraises)
    m_Fevers.emplace_back(root.Child("Fever").Build<Fever>(praise.textId, praise.color));
}

void FeverController::CheckFever() {
  // `std::exchange` stores the time of this tray and gives that of the one before. With trays at
  // 10, 11.5, 13 and 16 s, the first earns nothing, the next two earn Nice and Cool, and the gap
  // of 3 s starts the count over.
  if (Time::Now() - std::exchange(timePackDone, Time::Now()) > kComboTime) countPackComplete = 0;
  const int earlier = countPackComplete++;
  if (earlier == 0) return;
  const size_t index = std::min<size_t>(earlier, m_Fevers.size()) - 1;
  // The word before lasts 1.2 s and may still be on screen.
  if (index > 0) m_Fevers[index - 1]->Hide();
  m_Fevers[index]->Show();
}

}  // namespace velmora
