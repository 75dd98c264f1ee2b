#pragma once

#include <optional>

#include "ui/popups/information_data.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// What an opener replaces for one showing. Whatever is empty or missing stays as the table has it.
struct InformationOptions {
  Picture customTitleSprite;
  // The text of the title's ribbon, in place of the entry's: the theme's own name.
  std::optional<std::string> customTitle;
  // 3 or 4.
  int numOfItem = 3;
  // One for each step.
  std::vector<Picture> customSpriteArray;
  // The subtitle, then one for each step, then the small print.
  std::vector<std::optional<std::string>> customTextArray;
};

// Explains a feature in three or four pictured steps. A tap anywhere closes it.
class InformationController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "Information";

  void Build(Node& root);
  void Init(InformationType informationType, const InformationOptions& options = {});
  void OnKeyBack() override;

 private:
  void Show(const InformationData& data, const InformationOptions& options);
  void OnShowTutorial();
  void OnTutorialDone();

  Handle<Node> m_Steps;
  Handle<Label> m_TapToContinueText;
};

// Makes the Button on its node open the explanation of a feature.
class InformationButton : public Component {
 public:
  explicit InformationButton(InformationType type) : m_InformationType(type) {}

  void OpenInformation();

 private:
  void OnWake() override { node.Get<Button>()->onClick.Add(this, &InformationButton::OpenInformation); }

  InformationType m_InformationType;
};

}  // namespace velmora
