// Buttons and the other controls.

#include "core/audio_manager.h"
#include "ui/kit/box.h"
#include "ui/kit/skin.h"
#include "ui/widgets/button_effects.h"
#include "ui/widgets/switch_toggle_velmora.h"

namespace velmora::kit {
namespace {

constexpr float kMinHitSize = 72;
constexpr Vec2 kMainButtonSize{440, 126};
constexpr Vec2 kButtonSize{360, 100};
// Shares of a button's height. Its face lies above its middle, on the lip.
constexpr float kFaceRaise = 0.075f;
// On a button 100 high the letters are 38, an icon 52, the side margin 24, and the face is raised
// by 7.5.
constexpr float kLetterSize = 0.38f;
constexpr float kIconSize = 0.52f;
constexpr float kSideMargin = 0.24f;

// "BUTTON_PLAY_ON" gives "PlayOn", and "icons/gear" gives "Gear".
std::string ControlName(std::string_view id) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so nothing is removed.
  id.remove_prefix(id.rfind('/') + 1);
  if (constexpr std::string_view kPrefix = "BUTTON_"; id.starts_with(kPrefix)) id.remove_prefix(kPrefix.size());
  std::string name;
  bool startsWord = true;
  // The letters are read as unsigned because toupper and tolower are undefined for negative
  // values. An underscore is dropped and makes the next letter a capital.
  for (const unsigned char letter : id) {
    if (letter != '_') name += char(startsWord ? std::toupper(letter) : std::tolower(letter));
    startsWord = letter == '_';
  }
  // A text without an id ends up here, so such buttons share one name unless they are given
  // another.
  return name.empty() ? "Button" : name;
}

// A nine-slice whose corners and lip keep their proportion to its height.
Image& AddSlab(Node& node, Picture picture) {
  // A slab lower than its picture scales its borders down in proportion; a taller one scales them
  // up to 1.15 at most.
  constexpr float kLargestScale = 1.15f;
  return node.Add<Image>(picture).SetBorderScale(std::min(node.Size().y / picture.NativeSize().y, kLargestScale));
}

}  // namespace

// The root takes the taps and its place in the layout, while all that is seen goes on the Face
// child. The press effect scales only the face, so the root keeps its size under the finger.
PushButton& Box::Pressable(std::string name, Vec2 size, const Action& action) const {
  const BuildScope scope;
  Node& root = Child(std::move(name), size);
  auto& button = root.Add<PushButton>();
  button.SetMinHitSize(kMinHitSize);
  root.Add<ButtonAudio>();
  action.Connect(button.onClick, root);
  button.m_Face = root.Child("Face").Stretched();
  button.m_Face->Add<ButtonTweenScale>().scaleFactor = 0.93f;
  return button;
}

PushButton& Box::TextButton(const Text& text, const Action& action, Tone tone, Vec2 size) const {
  // The default width gives way to a narrow box: a 440 wide button in a box with 360 inside
  // becomes 360. A width given by Sized is not limited this way.
  auto& button = Pressable(ControlName(text.id.name), {std::min(size.x, Width()), size.y}, action);
  // Read back from the node, since Sized may have replaced the default height, and all the
  // proportions below follow from it.
  const float height = button.node.Size().y;
  button.m_Background = AddSlab(button.Face(), Skin::Of(tone).button);
  const Box line = button.Face().Child("Line").At(0, height * kFaceRaise).Sized(0, height);
  // The row layout has to be there before the caption is added: Label looks for it to choose a
  // single line as wide as its text.
  line.node.Add<RowLayout>(height * 0.08f).FitContent();
  line.node.Add<ShrinkToFit>(height * kSideMargin);
  button.m_Caption = line.Named("Caption").Label(text, Skin::Lettering(tone, height * kLetterSize));
  return button;
}

PushButton& Box::MainButton(const Text& text, const Action& action, Tone tone) const {
  return TextButton(text, action, tone, kMainButtonSize);
}

PushButton& Box::Button(const Text& text, const Action& action, Tone tone) const {
  return TextButton(text, action, tone, kButtonSize);
}

PushButton& Box::Button(Picture icon, const Text& text, const Action& action, Tone tone) const {
  auto& button = TextButton(text, action, tone, {kMainButtonSize.x, kButtonSize.y});
  // The caption's parent is the row inside the face, so the icon lines up with the text. It is
  // added after the caption and then has to move in front of it.
  button.m_Icon = Box(*button.Caption().node.Parent()).Icon(icon, button.node.Size().y * kIconSize);
  button.Icon().node.MoveToFirst();
  return button;
}

PushButton& Box::VideoButton(const Text& text, const Action& action) const {
  return Button("icons/video", text, action, Tone::Video);
}

PushButton& Box::PriceButton(const Text& text, const Action& action, Picture currency) const {
  auto& button = TextButton(text, action, Tone::Go, kMainButtonSize);
  const Box line = *button.Caption().node.Parent();
  // Added after the caption, so the row reads text, currency, price. The price starts empty, in
  // the caption's style, for the caller to write.
  button.m_Icon = line.Icon(currency, button.node.Size().y * kIconSize * 0.9f);
  button.m_Price = line.Named("Price").Label({}, button.Caption().Style());
  return button;
}

PushButton& Box::PictureButton(Picture icon, const Action& action, Picture background, float size) const {
  // Slightly higher than wide, to leave room for the lip: at size 96 the button is 101.76 high and
  // its icon is raised by 7.2.
  auto& button = Pressable(ControlName(icon.Name()), {size, size * 1.06f}, action);
  button.m_Background = AddSlab(button.Face(), background);
  button.m_Icon = Box(button.Face()).At(0, size * 0.075f).Icon(icon, size * 0.62f);
  return button;
}

PushButton& Box::IconButton(Picture icon, const Action& action, Tone tone, float size) const {
  auto& button = PictureButton(icon, action, Skin::Of(tone).button, size);
  // Tighter corners than a text button's, or it would be nearly a disc.
  button.Background().SetBorderScale(size / 135);
  return button;
}

PushButton& Box::RoundButton(Picture icon, const Action& action, Tone tone, float size) const {
  return PictureButton(icon, action, Skin::Of(tone).disc, size);
}

PushButton& Box::CloseButton(const Action& action) const {
  auto& button = Pressable("Close", {88, 93.5f}, action);
  button.m_Background = button.Face().Add<Image>("kit/close");
  return button;
}

PushButton& Box::FeatureButton(Picture icon, const Text& text, const Action& action) const {
  auto& button = Pressable(ControlName(icon.Name()), {128, 140}, action);
  const Box face = button.Face();
  button.m_Background = face.Pinned(Anchor::Top).Sized(116, 123).Sprite(Skin::Of(Tone::Neutral).disc);
  // The middle of the icon is 52 below the top and that of the disc 61.5, so the picture sits a
  // little high, clear of the tag. The tag covers the bottom 40 of 140, overlapping the disc,
  // which ends at 123, by 23.
  button.m_Icon = face.At(Anchor::Top, 0, -52).Icon(icon, 96);
  const Box tag = face.Pinned(Anchor::Bottom).Child("Tag", {128, 40});
  AddSlab(tag.node, "kit/tag");
  button.m_Caption = tag.Stretched(10, 2, 10, 2).Label(text, Inked(24, kWhite));
  return button;
}

PushButton& Box::BareButton(Vec2 size, const Action& action) const { return Pressable("Button", size, action); }

engine::Button& Box::TapArea(const Action& action) const {
  // A description that places the area is kept; otherwise it is stretched over the whole box. It
  // skips Pressable, and with it the sound and the face.
  auto& button = (IsPlaced() ? *this : Stretched()).Child("TapArea").Add<engine::Button>();
  action.Connect(button.onClick, button.node);
  return button;
}

Toggle& Box::Switch(std::function<void(bool)> onChanged) const {
  const BuildScope scope;
  // The switch is only 64 high, so the minimum hit size of 72 matters here.
  Toggle& toggle = Child("Switch", {132, 64}).Build<SwitchToggleVelmora>().toggle->SetMinHitSize(kMinHitSize);
  if (onChanged) toggle.onChanged.Add(&toggle, std::move(onChanged));
  return toggle;
}

TabBar& Box::Tabs(const std::vector<Text>& titles, std::function<void(int)> onSelected) const {
  const BuildScope scope;
  const Box row = Panel("Tabs", "kit/well_dark", 96, 0);
  row.node.Add<RowLayout>().SetPadding(8, 8, 8, 4).StretchChildren();
  auto& bar = row.node.Add<TabBar>();
  auto& group = row.node.Add<ToggleGroup>();
  for (const Text& title : titles) {
    // Taken before the tab is appended, so it is the tab's own position, counted from 0.
    const int index = int(bar.m_Tabs.size());
    const Box tab = row.Flexible().Child(ControlName(title.id.name));
    // Each title is made twice, once plain and once on the raised picture, and the toggle is given
    // both as its marks.
    auto& idle = tab.Stretched(16, 4, 16, 12).Label(title, Inked(30, kTable));
    const Box raised = tab.Stretched().Sprite("kit/tab_on").node;
    raised.Stretched(16, 4, 16, 16).Label(title, Skin::Lettering(Tone::Build, 32));
    auto& toggle = tab.node.Add<Toggle>(index == 0).SetMarks(raised.node, idle).SetGroup(group);
    tab.node.Add<ToggleAudio>();
    toggle.onChanged.Add(&bar, [&bar, index](bool on) {
      // A change of tab turns one toggle off and another on; passing on just the second reports it
      // once, with the new index.
      if (on) bar.onSelected(index);
    });
    bar.m_Tabs.emplace_back(toggle);
  }
  if (onSelected) bar.onSelected.Add(&bar, std::move(onSelected));
  return bar;
}

TextInput& Box::Field() const { return Panel("Field", "kit/field", 84, 0).node.Add<TextInput>(Inked(36), 28); }

engine::Dropdown& Box::Dropdown() const {
  const Box field = Panel("Dropdown", "kit/field", 84, 0);
  const TextStyle style = Aligned(Inked(32), TextAlign::Left);
  // The right margin of 72 keeps long captions clear of the arrow, which is 40 wide around a point
  // 44 from the edge and so reaches 64 in.
  auto& caption = field.Stretched(28, 4, 72, 4).Label({}, style);
  field.At(Anchor::Right, -44).Icon("icons/arrow", 40);
  const DropdownStyle list{.text = style, .background = kPaper, .frame = kSoftInk, .highlight = kTable};
  return field.node.Add<engine::Dropdown>(list).SetCaption(caption);
}

}  // namespace velmora::kit
