/*
 * Edits a single line of text, drawn by a label with a caret and a selection box. One shared
 * handle names the field being edited, so beginning in one field ends the edit in another. While
 * editing, each update first checks whether to stop, then applies keys and places the caret. Text
 * enters through one cleaning step, and Redraw brings the parts in line with the state.
 */
#include "engine/canvas/text_input.h"

#include "engine/base/immortal.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/frame.h"
#include "engine/host/input.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kSmallestSizeShare = 0.5f;
constexpr float kSelectionAlpha = 0.3f;

Handle<TextInput>& Editor() { return Immortal<Handle<TextInput>>(); }

// In UTF-8, every byte of a character but the first.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

std::string Cleaned(std::string_view text, int limit) {
  std::string cleaned;
  int characters = 0;
  for (const char byte : text) {
    // The cast matters where char is signed: bytes of non-ASCII characters would be negative and
    // be dropped as control characters.
    if (static_cast<unsigned char>(byte) < ' ' || byte == '\x7f') continue;
    // Counts first bytes only, so no character is cut in half: a limit of 3 turns "héllo" into
    // "hél", 4 bytes. A limit of 0 or less means none.
    if (!ContinuesCharacter(byte) && ++characters > limit && limit > 0) break;
    cleaned += byte;
  }
  return cleaned;
}

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  // The loop has removed the trailing bytes; this takes the first byte of the same character.
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

TextInput::TextInput(const TextStyle& style, float sideMargin) {
  Node& line = node.Child("Text").Stretched(sideMargin, 0, sideMargin, 0);
  m_Selection = line.Child("Selection")
                    .Pinned(Anchor::Left)
                    .Sized(0, style.size)
                    .Hidden()
                    .Add<Image>(style.color.WithAlpha(kSelectionAlpha));
  m_Label = line.Add<Label>("", style).SetLiteral().SetWrap(false);
  if (style.minSize <= 0) m_Label->SetShrinkToFit(style.size * kSmallestSizeShare);
  m_Caret = line.Child("Caret").Pinned(Anchor::Left).Sized(kCaretWidth, style.size).Hidden().Add<Image>(style.color);
}

TextInput& TextInput::SetText(std::string_view text) {
  const std::string before = m_Text;
  SetTextSilently(text);
  // Passes a copy, so a listener may set the text again without changing what it was given.
  if (m_Text != before) onChanged(std::string(m_Text));
  return *this;
}

TextInput& TextInput::SetTextSilently(std::string_view text) {
  // The cleaned string is complete before m_Text is replaced, so `text` may be a view of m_Text
  // itself.
  m_Text = Cleaned(text, m_Limit);
  Redraw();
  return *this;
}

TextInput& TextInput::SetPlaceholder(std::string text) {
  m_Placeholder = std::move(text);
  Redraw();
  return *this;
}

TextInput& TextInput::SetCharacterLimit(int limit) {
  m_Limit = limit;
  return SetText(m_Text);
}

void TextInput::BeginEditing() {
  if (m_Editing || !IsUsable()) return;
  // Must come before this field claims the handle, since EndEditing empties it.
  if (Editor()) Editor()->EndEditing();
  Editor() = this;
  m_Editing = true;
  // Existing text starts out selected, so the first key replaces it.
  m_Selected = !m_Text.empty();
  Redraw();
}

void TextInput::EndEditing() {
  // Makes repeated calls harmless, as OnUpdate calls this whether or not an edit is on.
  if (!std::exchange(m_Editing, false)) return;
  m_Selected = false;
  Editor() = nullptr;
  Redraw();
  onEndEdit(std::string(m_Text));
}

bool TextInput::AnyIsEditing() { return bool(Editor()); }

void TextInput::OnUpdate() {
  // A press on this field has already marked it pressed, since the pointer is dispatched before
  // updates.
  if (!IsInteractable() || (Input::PointerDown() && !IsPressed())) EndEditing();
  if (m_Editing) ReadKeys();
  // Tested again, because ReadKeys may have ended the edit.
  if (m_Editing) PlaceCaret();
}

void TextInput::ReadKeys() {
  // Within one frame's input, keys come before text. A selection goes with the first of them.
  if (Input::KeyDown("Backspace")) SetText(std::exchange(m_Selected, false) ? "" : WithoutLastCharacter(m_Text));
  if (Input::KeyDown("Return")) return EndEditing();
  if (!Input::TypedText().empty()) {
    SetText((std::exchange(m_Selected, false) ? "" : m_Text) + Input::TypedText());
  }
}

void TextInput::Redraw() {
  const bool hints = m_Text.empty() && !m_Editing;
  m_Label->SetText(hints ? m_Placeholder : m_Text).SetAlpha(hints ? kPlaceholderAlpha : 1);
  m_Caret->node.SetActive(m_Editing);
  m_Selection->node.SetActive(m_Editing && m_Selected);
  // Restarts the blink, so the caret is lit right after each change.
  m_BlinkStart = Time::RealNow();
  if (m_Editing) PlaceCaret();
}

void TextInput::PlaceCaret() {
  const TextStyle& style = m_Label->Style();
  const Vec2 room = m_Label->node.Size();
  const float width = m_Text.empty() ? 0 : FitText(m_Text, style, room).extent.x;
  // The share of the free room that lies left of the text.
  const float before = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
  // With a room of 200 and centered text of 80, the text starts at 60 and the caret stands at 140.
  m_Caret->node.At((room.x - width) * before + width, 0);
  m_Caret->SetAlpha(std::fmod(Time::RealNow() - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
  m_Selection->node.At((room.x - width) * before, 0).Sized(width, style.size);
}

}  // namespace engine
