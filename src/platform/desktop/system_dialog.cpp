/*
 * Shows one dialog over the game and delivers its answer. Open builds the node, lets the caller's
 * layout fill the panel and plays the opening; Ask is a ready-made layout on top of it. Accept and
 * Decline both end in Close, where m_Answer doubles as the mark that the dialog is still open.
 */
#include "platform/desktop/system_dialog.h"

#include "engine/host/back_key.h"

namespace velmora {
namespace {

// As a screen shield: the scene stays faintly visible.
constexpr Color kShade = Color::Hex(0x1e0f08).WithAlpha(0.82f);
constexpr float kOpenTime = 0.25f;

}  // namespace

SystemDialog& SystemDialog::Open(std::string name, const std::function<void(Node&)>& layout, Answer answer) {
  const BuildScope scope;
  Node& root = Node::Create(std::move(name));
  root.KeepAcrossScenes();
  root.Add<Canvas>(kSortingOrder);
  auto& dialog = root.Add<SystemDialog>();
  dialog.m_Answer = std::move(answer);
  // Goes through Decline, so that after AcceptAnyway the back key accepts too.
  InterceptBackKey(dialog, [&dialog] { dialog.Decline(); });

  root.Child("Shade").Stretched().Add<Image>(kShade).node.Add<PointerArea>();
  Node& panel = root.Child("Panel").Stretched();
  layout(panel);
  panel.SetLocalScale(0.85f);
  // Real time, because an advert sets the time scale to 0 before it opens its dialog.
  dialog.Tweens().Scale(panel, 1, kOpenTime).Eased(Ease::OutBack).OnRealTime();
  return dialog;
}

void SystemDialog::Ask(std::string name, const kit::Text& title, Picture picture, const kit::Text& message,
                       const kit::Text& button, Answer answer) {
  const auto layout = [&](Node& panel) {
    auto popup = kit::Popup(panel, title, &SystemDialog::Decline, {.ribbon = kit::Tone::Video});
    popup.Well(260).Hero(picture, 180);
    popup.Label(message);
    popup.MainButton(button, &SystemDialog::Accept);
  };
  Open(std::move(name), layout, std::move(answer));
}

void SystemDialog::Close(bool accepted) {
  // An empty answer means already closed, so a second press does nothing. Open therefore needs a
  // callable answer, even one that does nothing.
  if (!m_Answer) return;
  node.SetActive(false);
  node.Destroy();
  // The member is emptied before the call, so an answer that closes the dialog again cannot run
  // twice.
  std::exchange(m_Answer, {})(accepted);
}

}  // namespace velmora
