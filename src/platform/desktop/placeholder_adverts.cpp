#include "platform/desktop/placeholder_adverts.h"

#include "platform/desktop/system_dialog.h"

namespace velmora::PlaceholderAdverts {
namespace {

constexpr float kVideoLength = 2;

kit::Popup AdvertPopup(Node& panel) {
  auto popup = kit::Popup(panel, "TITLE_ADVERT", &SystemDialog::Decline, {.ribbon = kit::Tone::Video});
  auto picture = popup.Well(360);
  picture.Rays(340, kit::kGold);
  Node& cup = picture.Icon("platform/coffee_break", 300).node;
  cup.SetLocalEuler({0, 0, -3});
  // The cup swings from -3 to 3 degrees and back without end, 0.9 seconds each way.
  picture.node.FindInParents<SystemDialog>()
      ->Tweens()
      .RotateLocal(cup, Vec3(0, 0, 3), 0.9f)
      .Eased(Ease::InOutSine)
      .Looped(-1, LoopMode::Yoyo)
      .OnRealTime();
  popup.Label("MESSAGE_ADVERT", kit::Wrapped(kit::kHeading));
  popup.Label("MESSAGE_ADVERT_PLACEHOLDER", kit::kNote);
  return popup;
}

SystemDialog& OpenAdvert(const std::function<void(Node&)>& layout, SystemDialog::Answer answer) {
  // The scale found here travels with the answer and is restored before the caller hears of it, so
  // a game running at 0.5 goes on at 0.5, not at 1.
  const float timeScale = Time::Scale();
  Time::SetScale(0);
  return SystemDialog::Open("Advert", layout, [timeScale, answer = std::move(answer)](bool accepted) {
    Time::SetScale(timeScale);
    answer(accepted);
  });
}

}  // namespace

void ShowVideo(std::function<void(bool)> onClosed) {
  Handle<kit::MeterBar> progress;
  Handle<kit::PushButton> collect;
  // Capturing by reference is sound because SystemDialog::Open runs the layout before it returns;
  // that also fills both handles before they are used below.
  const auto layout = [&](Node& panel) {
    auto popup = AdvertPopup(panel);
    progress = popup.Meter(kit::Tone::Video);
    collect = popup.MainButton(LocalizedKey::BUTTON_COLLECT, &SystemDialog::Accept).SetAvailable(false);
  };
  SystemDialog& dialog = OpenAdvert(layout, std::move(onClosed));
  // For the first two seconds the collect button is unavailable, and the close button or the back
  // key answers false. Once the bar is full, every way out answers true.
  dialog.Tweens().Fill(progress, 1, kVideoLength).Eased(Ease::Linear).OnRealTime().OnComplete([&dialog, collect] {
    dialog.AcceptAnyway();
    collect->SetAvailable(true);
  });
}

void ShowInterstitial(Callback onClosed) {
  // The flag is dropped: continuing, closing and the back key all lead to the same onClosed.
  OpenAdvert([](Node& panel) { AdvertPopup(panel).MainButton(LocalizedKey::BUTTON_CONTINUE, &SystemDialog::Accept); },
             [onClosed = std::move(onClosed)](bool) { onClosed(); });
}

Node& MakeBanner() {
  const BuildScope scope;
  Node& root = Node::Create("Banner");
  root.KeepAcrossScenes();
  // One below the dialogs, 999 against 1000, so that a dialog or a full-view advert covers the
  // banner.
  root.Add<Canvas>(SystemDialog::kSortingOrder - 1);
  Node& strip = root.Child("Strip").Pinned(Anchor::Bottom).Sized(0, kBannerHeight).StretchedX();
  strip.Add<Image>(kit::kSoftInk);
  strip.Add<PointerArea>();
  strip.Child("Paper").Stretched(6).Add<Image>(kit::kPaper).SetRadius(20);
  const kit::Box box(strip);
  box.At(-280, 0).Icon("platform/coffee_break", 84);
  box.At(44, 0).Sized(540, 80).Label("MESSAGE_ADVERT", kit::Inked(32));
  return root;
}

}  // namespace velmora::PlaceholderAdverts
