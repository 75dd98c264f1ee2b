#pragma once

#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

namespace engine {

class Image;
class Label;

struct DropdownOption {
  std::string text;
  Picture picture;
};

// The look of a dropdown's open list.
struct DropdownStyle {
  TextStyle text{.minSize = 20, .color = kBlack, .align = TextAlign::Left};
  Color background = kWhite;
  Color frame = Color::Hex(0x808080);
  Color highlight = Color::Hex(0xdddddd);
  float rowHeight = 76;
  // A part of a row shows that the list scrolls.
  float visibleRows = 6.5f;
};

// A choice of one option. A tap opens the list over everything else, below the node or, without room, above it; a tap
// anywhere else closes it. The rows' nodes are named after their texts.
class Dropdown : public Control<Dropdown> {
 public:
  explicit Dropdown(const DropdownStyle& style = {}) : m_Style(style) {}

  Signal<int> onChanged;

  const std::vector<DropdownOption>& Options() const { return m_Options; }
  Dropdown& SetOptions(std::vector<DropdownOption> options);
  // The index of the chosen option.
  int Value() const { return m_Value; }
  Dropdown& SetValue(int index);
  Dropdown& SetValueSilently(int index);
  // Where the chosen option is shown. Either may be empty.
  Dropdown& SetCaption(Handle<Label> text, Handle<Image> picture = {});

  bool IsOpen() const { return bool(m_List); }
  void Open();
  void Close();

 private:
  void OnClick() override { Open(); }
  void OnDisable() override { Close(); }
  Rect ListRect() const;
  void AddRow(Node& list, int index);

  DropdownStyle m_Style;
  std::vector<DropdownOption> m_Options;
  int m_Value = 0;
  Handle<Label> m_CaptionText;
  Handle<Image> m_CaptionPicture;
  Handle<Node> m_List;
};

}  // namespace engine
