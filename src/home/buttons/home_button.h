#pragma once

#include <utility>

#include "ui/kit/box.h"

namespace velmora {

/// Base of the buttons in the main panel's two columns. Each starts hidden and decides for itself when to show; the
/// panel calls the three hooks whether it is shown or not.
///
///   void TipJarButton::Build(Node& root) { BuildButton(root, "tip_jar/jar", "TIP_JAR", &TipJarButton::Open); }
///   void TipJarButton::Redraw() { node.SetActive(User::data->level_to_show >= Const::LEVEL_UNLOCK_TIP_JAR); }
class HomeButton : public Component {
 public:
  /// Each time the home tab is shown.
  virtual void Redraw() {}
  /// Once for each visit to the home scene, after the first Redraw: the place to queue a greeting.
  virtual void OnHomeEntered() {}
  /// After that, and again when the last ended event has been shown. See EventLifeCycle.
  virtual void RefreshEvent() {}

  void SetNotify(bool notify) { m_Notify->SetActive(notify); }

 protected:
  /// The control takes the root's name.
  void BuildButton(Node& root, Picture icon, const kit::Text& text, const kit::Action& onTap);
  /// Counts down on the tag, which was built with no text, and then says that the event has finished and calls
  /// OnTimeUp. It follows the clock, so time in the background counts.
  void CountDownTo(DateTime end);
  virtual void OnTimeUp() {}

  /// Marks a refresh of this button as under way while it lives, and reads false when one already was: showing a
  /// button enables it, and a button that refreshes as it is enabled would refresh again inside its own refresh. The
  /// mark goes with the scope, however the refresh leaves it.
  ///
  ///   const RefreshScope refreshing(*this);
  ///   if (!refreshing) return;
  class RefreshScope {
   public:
    explicit RefreshScope(HomeButton& button)
        : m_Mark(std::exchange(button.m_IsRefreshing, true) ? nullptr : &button.m_IsRefreshing) {}
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;
    ~RefreshScope() {
      if (m_Mark) *m_Mark = false;
    }
    explicit operator bool() const { return m_Mark != nullptr; }

   private:
    bool* m_Mark;
  };

  Handle<kit::PushButton> m_Button;

 private:
  void RedrawCountdown();

  Handle<Node> m_Notify;
  DateTime m_End;
  bool m_IsRefreshing = false;
};

}  // namespace velmora
