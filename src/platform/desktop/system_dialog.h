#pragma once

#include "ui/kit/kit.h"

namespace velmora {

/// What the desktop shows in place of a screen of the phone's. It lies over the whole game, outlives scenes, and takes
/// the pointer and the back key.
class SystemDialog : public Component {
 public:
  using Answer = std::function<void(bool accepted)>;

  static constexpr int kSortingOrder = 1000;

  /// `layout` fills the panel, and binds its buttons to Accept and Decline. The answer comes exactly once.
  static SystemDialog& Open(std::string name, const std::function<void(Node& panel)>& layout, Answer answer);
  /// A picture, a message and one button that accepts.
  static void Ask(std::string name, const kit::Text& title, Picture picture, const kit::Text& message,
                  const kit::Text& button, Answer answer);

  void Accept() { Close(true); }
  /// The close button and the back key.
  void Decline() { Close(m_AcceptsAnyway); }
  /// From now on, leaving counts as accepting.
  void AcceptAnyway() { m_AcceptsAnyway = true; }

 private:
  void Close(bool accepted);

  Answer m_Answer;
  bool m_AcceptsAnyway = false;
};

}  // namespace velmora
