#pragma once

#include "ui/kit/box.h"
#include "ui/kit/countdown.h"

namespace velmora {

/// Base of the buttons in the main panel's two columns. Each starts hidden and decides for itself when to show; the
/// panel calls the three hooks whether it is shown or not.
///
///   void TipJarButton::Build(Node& root) { BuildButton(root, "tip_jar/jar", "TIP_JAR", &TipJarButton::Open); }
///   void TipJarButton::Redraw() { node.SetActive(User::data->level_to_show >= LEVEL_UNLOCK_TIP_JAR); }
class HomeButton : public Component {
 public:
  /// Each time the home tab is shown.
  virtual void Redraw() {}
  /// Once for each visit to the home scene, after the first Redraw: the place to queue a greeting.
  virtual void OnHomeEntered() {}
  /// After that, and again when the last ended event has been shown. See EventLifeCycle.
  virtual void RefreshEvent() {}
  /// Whether the button pays its gain on its own, before the others play theirs; the panel then runs PlayGainFirst
  /// under a shield and waits for IsGainPlayed and for the screens that it opened.
  virtual bool PaysGainFirst() const { return false; }
  virtual void PlayGainFirst() {}
  virtual bool IsGainPlayed() const { return true; }
  /// Whether the event has notices to show over the home panel once every gain has played; ShowNotices shows them
  /// one after another, `interval` seconds apart, on `panel`.
  virtual bool HasNotices() const { return false; }
  virtual void ShowNotices(Node& /*panel*/, float /*interval*/) {}
  /// Runs RefreshEvent, but never inside itself: a refresh that shows the button enables it, and a button that
  /// refreshes each time it is enabled again would otherwise refresh halfway through its own refresh.
  void Refresh();

  void SetNotify(bool notify) { m_Notify->SetActive(notify); }

 protected:
  /// The control takes the root's name.
  void BuildButton(Node& root, Picture icon, const kit::Text& text, const kit::Action& onTap);
  /// Counts down on the tag, which was built with no text, and then says that the event has finished and calls
  /// OnTimeUp. It follows the clock, so time in the background counts.
  void CountDownTo(DateTime end);
  virtual void OnTimeUp() {}

  Handle<kit::PushButton> m_Button;
  kit::Countdown m_Countdown;

 private:
  Handle<Node> m_Notify;
  bool m_IsRefreshing = false;
};

}  // namespace velmora
