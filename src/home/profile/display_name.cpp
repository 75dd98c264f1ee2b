/*
 * Shows the player's name as a label and swaps it for a text input while it is being edited. A
 * pencil tap fills and opens the input, and its end-of-edit signal brings the text back to the
 * label and to RenamePlayer.
 */
#include "home/profile/display_name.h"

#include "core/user.h"
#include "home/profile/profile_rules.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kPencilSize = 76;

}  // namespace

void DisplayName::Build(Node& root) {
  const kit::Box box = root;
  const float height = root.Size().y;
  // The same margin on both sides keeps the name centred although the pencil stands only on the
  // right: a root 460 wide leaves 460 - 2 * 76 = 308.
  const kit::Box line = box.Stretched(kPencilSize, 0, kPencilSize, 0).Area();
  // A player's name is never read as markup, nor as a format.
  m_NameText = line.Named("Name").Stretched().Label({}, kit::Inked(44)).SetLiteral();
  m_InputField = line.Named("NameInput").Hidden().Sized(0, height).Field();
  m_EditButton = box.Named("EditName")
                     .Pinned(Anchor::Right)
                     .RoundButton("icons/pencil", &DisplayName::EditButtonTap, kit::Tone::Build, kPencilSize)
                     .node;
  m_InputField->onEndEdit.Add(this, &DisplayName::OnEndEdit);
}

void DisplayName::OnStart() { EnterEditMode(false); }

void DisplayName::OnEnable() { m_NameText->SetText(ShownName(User::data->username)); }

void DisplayName::EnterEditMode(bool on) {
  m_InputField->node.SetActive(on);
  m_NameText->node.SetActive(!on);
  m_EditButton->SetActive(!on);
}

void DisplayName::EditButtonTap() {
  EnterEditMode(true);
  m_InputField->SetTextSilently(ShownName(User::data->username));
  m_InputField->BeginEditing();
}

void DisplayName::OnEndEdit(const std::string& text) {
  // Set while the label is still hidden, so it reappears with the new text.
  m_NameText->SetText(text);
  RenamePlayer(text);
  EnterEditMode(false);
}

}  // namespace velmora
