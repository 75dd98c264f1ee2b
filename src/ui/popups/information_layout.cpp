/*
 * Builds the explanation screen in two stages. Build makes the lasting frame: the dark backdrop,
 * an empty node for the steps and the tap hint. Show then fills that node with a title, an
 * optional subtitle, the step cards with arrows between them and optional small print, taking the
 * opener's replacements before the table's values. One clip reveals cards and arrows in turn and
 * triggers the sounds.
 */
#include "core/localizes.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"

namespace velmora {
namespace {

// The heights, from the middle of the screen, of a layout's parts.
struct StepLayout {
  float firstStep, stepDistance, cardHeight, smallPrint, hintUnderSmallPrint;
};
// Three cards sit at 340, 20 and -300; four sit closer, at 390, 128, -134 and -396, and are less
// tall to fit.
constexpr StepLayout kThreeSteps{340, 320, 200, -500, -610};
constexpr StepLayout kFourSteps{390, 262, 170, -580, -700};

constexpr float kSmallPrintWidth = 580, kSmallPrintHeight = 100;

// A title picture with a ribbon under it.
constexpr float kPictureOverRibbon = 130;
constexpr float kPictureOverRibbonY = 700;
constexpr float kRibbonUnderPictureY = 610;

constexpr float kFirstStepTime = 0.35f;
constexpr float kStepTime = 0.35f;

// Writes one text of the entry, or the opener's replacement at customIndex. A list that is too
// short or an empty slot keeps the table's text, while colour and weight come from the item either
// way.
Label& Write(const kit::Box& box, const InformationItemData& item, TextStyle style, const InformationOptions& options,
             std::size_t customIndex) {
  const auto& custom = options.customTextArray;
  const bool replaced = customIndex < custom.size() && custom[customIndex];
  style.color = kit::ParseColor(item.color, style.color);
  style.weight = item.isBold ? TextWeight::Heavy : TextWeight::Medium;
  return box.Label(replaced ? kit::Plain(*custom[customIndex]) : kit::Text(TextId(item.localizeKey)), style);
}

}  // namespace

void InformationController::Build(Node& root) {
  const kit::Overlay screen(root);
  // Darker than the shield alone, since its texts lie straight on the scene.
  screen.Sized(2400, 4400).Glow(0, kBlack.WithAlpha(0.9f));
  m_Steps = screen.Child("Steps");
  m_TapToContinueText = screen.TapToContinue(&InformationController::OnKeyBack);
}

void InformationController::Show(const InformationData& data, const InformationOptions& options) {
  const BuildScope scope;
  const kit::Box page = m_Steps->Child("Layout");
  const StepLayout& layout = options.numOfItem == 4 ? kFourSteps : kThreeSteps;

  // A custom title counts even if the entry has no title text, so it brings the ribbon back under
  // a title picture.
  const bool hasTitleText = options.customTitle || !data.title.localizeKey.empty();
  if (data.useImageForTitle) {
    const Picture title = options.customTitleSprite ? options.customTitleSprite : Picture(data.title.sprite);
    if (!hasTitleText) {
      page.At(0, 640).Sized(600, 220).Icon(title, 0);
    } else {
      // The picture stands on a ribbon that names the event, as every other title does.
      page.At(0, kPictureOverRibbonY).Icon(title, kPictureOverRibbon);
      const kit::Text text =
          options.customTitle ? kit::Plain(*options.customTitle) : kit::Text(TextId(data.title.localizeKey));
      auto& ribbon = page.At(0, kRibbonUnderPictureY).Sized(660, 132).Ribbon(text);
      ribbon.Caption().SetColor(kit::ParseColor(data.title.color, kWhite));
    }
  } else {
    const kit::Text text =
        options.customTitle ? kit::Plain(*options.customTitle) : kit::Text(TextId(data.title.localizeKey));
    auto& ribbon = page.At(0, 650).Sized(660, 132).Ribbon(text);
    ribbon.Caption().SetColor(kit::ParseColor(data.title.color, kWhite));
  }
  if (data.subTitle) Write(page.At(0, 540), *data.subTitle, kit::Outlined(42, kit::kGold), options, 0);

  // The entry may hold fewer steps than were asked for, and indexing past them would be out of
  // bounds.
  const int steps = std::min(options.numOfItem, int(data.informationItems.size()));
  // Three steps start at 0.35, 0.7 and 1.05 and end at 1.4, just when the last card has reached
  // full size.
  const float endTime = kFirstStepTime + float(steps) * kStepTime;
  Clip& clip = page.node.Add<ClipPlayer>().OnRealTime().PlayOnEnable("Steps").Add("Steps", endTime);
  for (int i = 0; i < steps; ++i) {
    const InformationItemData& step = data.informationItems[i];
    const bool replaced = i < std::ssize(options.customSpriteArray) && options.customSpriteArray[i];
    // Even steps get side -1 and are shifted 16 to the right, odd ones side 1 and 16 to the left,
    // so the cards zigzag.
    const float side = i % 2 ? 1 : -1;
    const float y = layout.firstStep - float(i) * layout.stepDistance;
    const float time = kFirstStepTime + float(i) * kStepTime;
    const kit::Box room =
        kit::StepCard(page.At(-side * 16, y), replaced ? options.customSpriteArray[i] : Picture(step.sprite),
                      layout.cardHeight, side);
    // Index 0 belongs to the subtitle, so step i takes text i + 1, though its picture is at i.
    Write(room.Stretched(), step, kit::Wrapped(kit::Inked(36)), options, i + 1);
    clip.Scale(room.node.Parent(), {{time, 0}, {time + kStepTime, 1, Ease::OutBack}});
    clip.Event(time, Bind(&InformationController::OnShowTutorial));
    // An arrow joins a card to the one before it, so the first has none.
    if (i == 0) continue;
    const Picture arrow = data.arrowSprite.empty() ? Picture("kit/step_arrow") : Picture(data.arrowSprite);
    // Half a step distance above this card is midway between the two: with three steps, the second
    // card is at 20 and its arrow at 180.
    const kit::Box joint = page.At(0, y + layout.stepDistance / 2).Child("Arrow");
    // The mirroring is on the icon and the clip scales the joint around it; on one node, the clip
    // would overwrite the negative x scale.
    joint.Icon(arrow, layout.cardHeight * 0.62f).node.Scaled({side, 1, 1});
    // Starts half a step early: the second card's arrow grows from 0.525 to 0.875, while the first
    // card finishes and the second begins.
    clip.Scale(joint, {{time - kStepTime / 2, 0}, {time + kStepTime / 2, 1, Ease::OutBack}});
  }
  // Has to come before the early return below, or an entry without small print would end in
  // silence.
  clip.Event(endTime, Bind(&InformationController::OnTutorialDone));

  if (!data.subText) return;
  // On a plate of its own, since the popup lies over whatever screen opened it, buttons and all.
  const kit::Box note = page.At(0, layout.smallPrint).Sized(kSmallPrintWidth).DarkWell(kSmallPrintHeight);
  Write(note.Stretched(28, 8, 28, 12), *data.subText, kit::Wrapped(kit::Inked(30, kit::kTable)), options,
        options.numOfItem + 1);
  // Moves the hint below the plate; without small print it stays where Build put it.
  m_TapToContinueText->node.At(0, layout.hintUnderSmallPrint);
}

}  // namespace velmora
