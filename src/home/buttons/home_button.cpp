#include "home/buttons/home_button.h"

#include "core/localizes.h"
#include "ui/kit/effects.h"

namespace velmora {

void HomeButton::BuildButton(Node& root, Picture icon, const kit::Text& text, const kit::Action& onTap) {
  m_Button = kit::Box(root).Named(root.Name()).FeatureButton(icon, text, onTap);
  root.Sized(m_Button->node.Size()).Hidden();
  m_Notify = kit::Box(m_Button->Face()).Named("Notify").Hidden().At(Anchor::TopRight, -18, -16).Badge().node;
  kit::Pulse(m_Notify, 0.14f);
}

void HomeButton::Refresh() {
  if (m_IsRefreshing) return;
  m_IsRefreshing = true;
  // A refresh that throws is logged and the frame goes on; the next one must still run.
  struct Done {
    bool& isRefreshing;
    ~Done() { isRefreshing = false; }
  } done{m_IsRefreshing};
  RefreshEvent();
}

void HomeButton::CountDownTo(DateTime end) {
  m_Countdown.Start(*this, end, *m_Button,
                    {.finished = Localizes::Get(LocalizedKey::FINISH_TEXT), .onEnd = Bind(&HomeButton::OnTimeUp)});
}

}  // namespace velmora
