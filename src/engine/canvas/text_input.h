#pragma once

#include <string>

#include "engine/canvas/pointer.h"
#include "engine/render/text_layout.h"

namespace engine {

class Image;
class Label;

// One line that the player edits at its end. A tap starts the editing with the whole text selected, so that typing
// replaces it and Backspace clears it; Return, or a press elsewhere, ends it. It makes its own label, selection and
// caret inside the node, and never reads the text as markup.
class TextInput : public Control<TextInput> {
 public:
  explicit TextInput(const TextStyle& style = {}, float sideMargin = 20);

  Signal<const std::string&> onChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Text() const { return m_Text; }
  // Drops control characters, and whatever is over the limit.
  TextInput& SetText(std::string_view text);
  TextInput& SetTextSilently(std::string_view text);
  // Shown faintly while the text is empty.
  TextInput& SetPlaceholder(std::string text);
  // In characters; 0 for none.
  TextInput& SetCharacterLimit(int limit);

  bool IsEditing() const { return m_Editing; }
  // The whole text, until the next key or typed text.
  bool IsSelected() const { return m_Selected; }
  void BeginEditing();
  void EndEditing();
  // Whether keys are going to some input, and so are no shortcuts.
  static bool AnyIsEditing();

 private:
  void OnClick() override { BeginEditing(); }
  void OnUpdate() override;
  void OnDisable() override { EndEditing(); }
  void ReadKeys();
  void Redraw();
  void PlaceCaret();

  std::string m_Text;
  std::string m_Placeholder;
  int m_Limit = 0;
  bool m_Editing = false;
  bool m_Selected = false;
  double m_BlinkStart = 0;
  Handle<Label> m_Label;
  Handle<Image> m_Caret;
  Handle<Image> m_Selection;
};

}  // namespace engine
