/*
 * Drives the settings screen by taps, over a level and over the home, and checks what it changes
 * at once and what outlives the run. A test of persistence plays a first run inside InEarlierRun
 * and ends it with Kill, then calls Start again and looks at the stored switches or the captions.
 * OpenSettings and ChooseLanguage wait for each button before they tap it, so they work from any
 * scene where that button comes up.
 */
#include "core/localizes.h"
#include "core/user_settings.h"
#include "economy/level_end_fixture.h"

namespace velmora {
namespace {

class SettingsScreenTest : public LevelEndFixture {
 protected:
  void OpenSettings() {
    WaitUntil("the settings button", [&] { return CanTap("Settings"); });
    Tap("Settings");
    UntilScreen("Settings");
  }

  // The button goes by the language's own name, while the record keeps the English one: choosing
  // "Italiano" stores "Italian". The closing Step lets a frame pass before the caller reads the
  // texts.
  void ChooseLanguage(std::string_view name) {
    Tap("Language");
    WaitUntil(name, [&] { return CanTap(name); });
    Tap(name);
    Step();
  }
};

// The buttons that lead out of a level's settings, in turn; none of them for a run that is killed over the screen.
class SwitchesTest : public SettingsScreenTest, public testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(SwitchesTest, OutlastEveryWayOutOfALevel) {
  const std::vector<const char*> way = GetParam();
  InEarlierRun([&] {
    StartAt(2);
    // The quit button is there only once a tray has been sent.
    const bool quits = !way.empty() && std::string_view(way.front()) == "Quit";
    Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
    if (quits) Send(0);
    OpenSettings();
    // Each switch is tapped once, so the checks after the restart expect both volumes at 0,
    // haptics off and the colour-blind mode on.
    for (const char* toggle : {"Sound", "Music", "Vibration", "ColorBlind"}) Tap(toggle);
    for (const char* button : way) {
      WaitUntil(button, [&] { return CanTap(button); });
      Tap(button);
    }
    // An empty way taps nothing that leaves the level, so a wait for the home would not be met.
    if (!way.empty()) UntilScene("Home");
    Kill();
  });
  Start();
  UntilScene("Home");
  EXPECT_EQ(UserSettings::data->SfxVolume, 0);
  EXPECT_EQ(UserSettings::data->BgmVolume, 0);
  EXPECT_FALSE(UserSettings::data->IsOnHaptic);
  EXPECT_TRUE(UserSettings::data->IsOnColorBlind);
}

INSTANTIATE_TEST_SUITE_P(, SwitchesTest,
                         testing::Values(std::vector<const char*>{"Home"}, std::vector<const char*>{"Quit", "Leave"},
                                         std::vector<const char*>{}));

TEST_F(SettingsScreenTest, ALanguageRelabelsWhatIsOpenAtOnceAndIsKept) {
  InEarlierRun([&] {
    StartAt(2);
    OpenSettings();
    ChooseLanguage("Français");
    for (const char* text : {"Réglages", "Sons", "Français", "Niveau 2", "Accueil"}) EXPECT_TRUE(Shows(text)) << text;
    for (const char* text : {"Settings", "Sound", "Level 2"}) EXPECT_FALSE(Shows(text)) << text;
    Kill();
  });
  Start();
  // No language has been chosen in this run yet, so a French caption here comes from the stored
  // choice.
  WaitUntil("the play button", [&] { return CanTap("PlayButton"); });
  EXPECT_TRUE(Shows("Niveau 2"));
  Tap("PlayButton");
  UntilReady();
  OpenSettings();
  EXPECT_TRUE(Shows("Pause"));
  ChooseLanguage("Italiano");
  for (const char* text : {"Pausa", "Suoni", "Livello 2"}) EXPECT_TRUE(Shows(text)) << text;
  EXPECT_FALSE(Shows("Niveau 2"));
  EXPECT_EQ(User::data->user_language, "Italian");
}

TEST_F(SettingsScreenTest, ALanguageRelabelsTheHomeBehindTheScreenMapNamesIncluded) {
  StartAt(3);
  WaitUntil("the play button", [&] { return CanTap("PlayButton"); });
  EXPECT_TRUE(Shows("Street Cart"));
  const Json lookBefore = Look();
  const Json& before = lookBefore["texts"];
  OpenSettings();
  ChooseLanguage("Français");
  Back();
  UntilNoScreen();
  EXPECT_TRUE(Shows("Chariot de rue"));
  // What is shown in English in both languages, like the numbers, may stay; nothing else of before.
  const Json look = Look();
  for (const Json& text : look["texts"].Items()) {
    const std::string shown = text.AsString();
    // A text fails when all the conditions hold together: it stood there before the switch,
    // HasString does not know it, it has a letter and it is longer than three bytes. "120" passes
    // for want of a letter, "Lv3" for its length.
    const bool wasShown = std::ranges::count(before.Items(), text) > 0;
    EXPECT_FALSE(wasShown && !Localizes::HasString(TextId(shown)) && std::ranges::any_of(shown, ::isalpha) &&
                 shown.size() > 3 && shown != "You")
        << shown;
  }
}

}  // namespace
}  // namespace velmora
