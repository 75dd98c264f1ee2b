/*
 * Builds the nodes of the build panel and fills the handles that its other methods use, so `Build`
 * has to run before them. The ribbon, total meter, gift and close button go to the top, the token
 * meter and the hold button to the bottom, and the tutorial over them. The fireworks, the landing
 * sparkles and the map's completion burst hang from the home controller's node instead of the
 * panel's root, since they play in the world around the map. The panel is left hidden until
 * `Show`.
 */
#include "home/home_controller.h"
#include "home/maps/build_button.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_tutorial.h"
#include "home/maps/map_holder_controller.h"
#include "home/widgets/move_ui.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

using Direction = MoveUI::Direction;

constexpr float kTopHeight = 320;
constexpr float kBottomHeight = 430;
constexpr Vec2 kBuildButtonSize{420, 146};
// Shared by the button, the token meter and the tutorial. At 150 the meter is placed at 320 and
// the tutorial's hint at 400, so moving the button moves them all.
constexpr float kBuildButtonY = 150;
// Above the map, where the fireworks burst, and where around it the shells go off.
constexpr Vec3 m_OriginalFireWork = Vec3(0, 5.5f, 0) * MapHolderController::kMapScale;
// Offsets from the fireworks' own node. Each shell takes the colour with the same index, so a
// shell added here needs a colour added below.
constexpr Vec3 kShells[] = {{0, 0.6f, 0},         {3.2f, 0.2f, -3.2f}, {-3.2f, -0.4f, 3.2f}, {2.4f, 1.8f, 2.4f},
                            {-2.4f, 1.4f, -2.4f}, {0.8f, -1.2f, 3.4f}, {-0.8f, 2.2f, -0.6f}};
constexpr Color kShellColors[] = {Color::Hex(0xffc929), Color::Hex(0xf04343), Color::Hex(0x3fb950),
                                  Color::Hex(0x3f9cf5), Color::Hex(0xff8fc4), Color::Hex(0x9a5cf0),
                                  Color::Hex(0xff8a3d)};
// Every shell has burnt out before the fireworks are put away.
constexpr float kShellInterval = 0.12f;

// One shell: a ball of coloured stars that sag and shrink, with white glints that flash among them.
ParticleEffect Shell(Color color, float delay) {
  // The stars leave fast and the drag soon slows them, which holds the ball together while gravity
  // makes it sag. The second colour is the first one moved 35% towards white.
  return {.picture = "shape:star",
          .colors = {color, Lerp(color, kWhite, 0.35f)},
          .burst = 36,
          .delay = delay,
          .duration = 0.1f,
          .lifetime = {0.8f, 1.1f},
          .size = {0.45f, 0.8f},
          .speed = {5, 7.5f},
          .gravity = {0, -3.5f, 0},
          .drag = 2.2f,
          .spin = {-200, 200},
          .endScale = 0.3f};
}

// The glints start 0.05 s after their shell, when the ball has begun to open: a shell delayed by
// 0.24 s has its glints at 0.29 s. They also die sooner, after 0.8 s at most.
ParticleEffect Glints(float delay) {
  return {.colors = {kWhite, Color::Hex(0xfff3b0)},
          .additive = true,
          .burst = 14,
          .delay = delay + 0.05f,
          .duration = 0.1f,
          .lifetime = {0.5f, 0.8f},
          .size = {0.5f, 0.9f},
          .speed = {3, 5.5f},
          .drag = 2.5f,
          .spin = {-90, 90},
          .endScale = 0.2f};
}

// Where a token lands: a pop of sparkles, gold and white.
ParticleEffect TokenLanding() {
  // Small and brief because a held button sends tokens every 0.03 s: at 7 sparks each, some 230
  // sparks a second can be born.
  return {.colors = {Color::Hex(0xffc929), kWhite, Color::Hex(0x5fe3dc)},
          .burst = 7,
          .duration = 0.05f,
          .lifetime = {0.35f, 0.55f},
          .size = {0.3f, 0.55f},
          .speed = {2.5f, 4.5f},
          .gravity = {0, -4, 0},
          .drag = 2.5f,
          .spin = {-300, 300},
          .endScale = 0.2f};
}

}  // namespace

void BuildPanel::Build(Node& root, Handle<MapHolderController> mapHolder) {
  BuildPanelRoot(root);
  m_MapHolderController = mapHolder;

  // The position is only a start: `SetMapItemProgressPosition` moves the label to the part, and
  // sets its text too.
  m_BuildMapItemProgress = kit::Box(root).Named("PartLabel").At(0, 0).Tag(kit::Plain(""));
  m_BuildMapItemProgress->Caption().SetFontSize(34);
  // It stands on the point that climbs the part, over what is already built below it.
  m_BuildMapItemProgress->node.Pivoted(Anchor::Bottom);
  BuildTop(root.Child("Top"));
  BuildBottom(root.Child("Bottom"));
  BuildFireWork(m_HomeController->node);
  m_BuildTutorial = root.Child("Tutorial").Build<BuildTutorial>(Handle<BuildPanel>(this), Vec2(0, kBuildButtonY));
  root.SetActive(false);
}

void BuildPanel::BuildTop(Node& root) {
  const kit::Box top = root.Pinned(Anchor::Top).Sized(0, kTopHeight).StretchedX();
  root.Add<MoveUI>(Direction::Up);
  kit::Plate& ribbon = top.At(Anchor::Top, 0, -95).Sized(540, 120).Ribbon(kit::Plain(""), kit::Tone::Build);
  // The title is the ribbon's own caption, so the scale and fade of the ribbon at a map change
  // carry the name along.
  m_RibbonImage = ribbon.node;
  m_Title = ribbon.Caption().node;

  const kit::Box progress = top.Named("Progress").At(Anchor::Top, -30, -205).Sized(440, 64).Area(64);
  // The group holds both the meter and the gift, so the tutorial hides the two with one call.
  m_ProgressGroup = progress.node;
  m_TotalProgress = progress.Sized(380, 56).Meter(kit::Tone::Go);
  m_Gift = progress.At(Anchor::Right, 20, 0)
               .Named("Gift")
               .IconButton("icons/gift_red", &BuildPanel::ShowBuildReward, kit::Tone::Build, 88)
               .node;
  m_CloseButton = top.Pinned(Anchor::TopRight, -16, -40).CloseButton(&BuildPanel::ClosePanel);
}

void BuildPanel::BuildBottom(Node& root) {
  const kit::Box bottom = root.Pinned(Anchor::Bottom).Sized(0, kBottomHeight).StretchedX();
  root.Add<MoveUI>(Direction::Down);
  m_BrickProgress =
      bottom.Named("Tokens").Pinned(Anchor::Bottom, 0, kBuildButtonY + 170).Sized(360, 56).Meter(kit::Tone::Teal);

  // The sparkles and the button share this box as siblings. The sparkles start hidden, and the
  // button component gets their node to control.
  const kit::Box spot =
      bottom.Named("BuildSpot").Pinned(Anchor::Bottom, 0, kBuildButtonY).Sized(kBuildButtonSize.x, kBuildButtonSize.y);
  Node& particle = spot.Named("HoldSparkles").Hidden().Sparkles(520, 10);
  m_BuildButtonControl = spot.Named("Build").MainButton("BUTTON_BUILD", {}, kit::Tone::Build);
  // Tokens set off from a node under the home controller, outside the panel, as they fly through
  // the world to the part.
  m_BuildButton = m_BuildButtonControl->node.Add<BuildButton>(Handle<BuildPanel>(this), particle,
                                                              m_HomeController->node.Child("GemHolder"));
  // Building follows the hold, so the press and the release are wired separately instead of a
  // single click.
  m_BuildButtonControl->onPressed.Add(&*m_BuildButton, &BuildButton::OnPointerDown);
  m_BuildButtonControl->onReleased.Add(&*m_BuildButton, &BuildButton::OnPointerUp);
}

void BuildPanel::BuildFireWork(Node& world) {
  // Hidden until `PlayFireWork` turns it on. That method searches the children for emitters, so
  // the glints nested in each shell are played as well.
  m_FireWork = world.Child("FireWork").At(m_OriginalFireWork).Hidden();
  for (size_t i = 0; i < std::size(kShells); ++i) {
    // The last of the seven shells starts at 6 * 0.12 = 0.72 s. With 0.1 s of emission and a life
    // of up to 1.1 s it is gone by 1.92 s, inside the 2 s after which the node is hidden. More
    // shells or a longer interval would need a longer show.
    const float delay = kShellInterval * float(i);
    Node& shell = m_FireWork->Child("Shell").At(kShells[i]);
    shell.Add<ParticleEmitter>(Shell(kShellColors[i], delay));
    shell.Child("Glints").Add<ParticleEmitter>(Glints(delay));
  }
  // One emitter serves every landing: `PlayTokenLanding` moves it to the part and plays it again,
  // so unlike the fireworks it is not hidden.
  m_TokenLanding = world.Child("TokenLanding");
  m_TokenLanding->Add<ParticleEmitter>(TokenLanding());
  m_CompleteParticle =
      world.Child("MapCompleteParticle").At(Vec3(0, 1.5f, 0) * MapHolderController::kMapScale).Hidden();
  m_CompleteParticle->Add<ParticleEmitter>(ParticleEffect{.colors = {kWhite, Color::Hex(0xffc929)},
                                                          .additive = true,
                                                          .burst = 60,
                                                          .duration = 1,
                                                          .lifetime = {0.8f, 1.4f},
                                                          .size = {0.4f, 0.9f},
                                                          .speed = {3, 7},
                                                          .area = {7, 1, 7},
                                                          .gravity = {0, -2, 0},
                                                          .drag = 1.5f});
}

}  // namespace velmora
