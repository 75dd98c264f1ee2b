#pragma once

#include "core/localized_key.h"
#include "core/prelude.h"

namespace velmora {

enum class PopupType { OK, YES_NO };

// What a message popup shows and does. The callbacks run once it has closed, and only after a tap on their button.
struct PopupData {
  std::string title;
  std::string message;
  PopupType type = PopupType::OK;
  Callback onOk;
  Callback onCancel;
};

// Base of the popups that are answered with OK or Cancel.
class BasePopupController : public Component {
 public:
  virtual void Init(PopupData data) { m_BasePopupData = std::move(data); }
  virtual void OkButtonTap();
  virtual void CancelButtonTap();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Answer { None, Ok, Cancel };

  PopupData m_BasePopupData;
  Answer m_OkTapped = Answer::None;
};

// Adds a title, which is hidden when it is empty, and a message.
class MessagePopupController : public BasePopupController {
 public:
  void Init(PopupData data) override;

 protected:
  // The title's plate, and its label.
  Handle<Node> m_TitlePlate;
  Handle<Label> m_Title;
  Handle<Label> m_Message;
};

// The game's plain message or question.
class PopupController : public MessagePopupController {
 public:
  static constexpr std::string_view NAME = "Popup";
  static constexpr std::string_view POPUP_SCREEN_NAME = NAME;

  // Queues it with the usual animations and shield.
  static void Open(PopupData data);
  // The same for two texts of the table and an OK button.
  static void Open(const TextId& title, const TextId& message, Callback onOk = {});

  void Build(Node& root);
  void Init(PopupData data) override;

 private:
  Handle<Node> m_OkButton;
  Handle<Node> m_YesButton;
  Handle<Node> m_NoButton;
};

}  // namespace velmora
