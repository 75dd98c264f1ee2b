/*
 * Drives the message popup, the event intro and the information screen by taps, the back key and
 * waiting, and checks what they show, what they report and which screens remain. Each test opens
 * its screen through the stage fixture, lets the timed openings and closings run, and then looks
 * at the texts or at the stack. The last test needs no popup: it checks how text is put in
 * capitals.
 */
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "engine/base/enum_names.h"
#include "stage_test.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_intro_controller.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using PopupsTest = StageTest;

TEST_F(PopupsTest, AnAnswerIsReportedOnceAfterThePopupHasClosed) {
  struct Case {
    PopupType type;
    std::string button, heard;
  };
  for (const Case& test : {Case{PopupType::OK, "Ok", "ok"}, Case{PopupType::YES_NO, "Yes", "ok"},
                           Case{PopupType::YES_NO, "No", "cancel"}, Case{PopupType::YES_NO, "", ""}}) {
    // Callbacks append instead of assigning, so an answer given twice would read "okok" and fail.
    std::string heard;
    PopupController::Open({"Title", "Message", test.type, [&] { heard += "ok"; }, [&] { heard += "cancel"; }});
    UntilScreen("Popup");
    EXPECT_EQ(CanTap("Ok"), test.type == PopupType::OK);
    EXPECT_EQ(CanTap("No"), test.type == PopupType::YES_NO);
    // The case without a button leaves by the back key, which closes the popup without calling
    // either callback.
    test.button.empty() ? Back() : Tap(test.button);
    // Nothing may be heard straight after the tap: the answer waits for the popup to close, which
    // the second below allows for.
    EXPECT_EQ(heard, "");
    Wait(1);
    EXPECT_EQ(heard, test.heard);
    EXPECT_THAT(Screens(), ElementsAre());
  }
}

TEST_F(PopupsTest, TheIntroCountsDownAndFinishesOnce) {
  int clicks = 0, finishes = 0;
  OpenScreen<PopupIntroController>([&](auto& intro) {
    intro.Init(
        IntroType::Racing, 3,
        {.onClick = [&] { ++clicks; }, .onFinish = [&] { ++finishes; }, .contentArg = "7", .hideQuitButton = true});
  });
  EXPECT_TRUE(Shows("Beat 7 levels before your rivals to win!"));
  EXPECT_FALSE(CanTap("Close"));
  // With the quit button hidden, the back key must leave the intro open, or there would be no
  // START to tap.
  Back();
  Tap("START");
  // The wait outlasts the countdown of 3, so the button has become CLOSE by then.
  Wait(6);
  EXPECT_TRUE(Shows("Ended"));
  Tap("CLOSE");
  UntilNoScreen();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(PopupsTest, AWaitingIntroClosesItselfAndNoOtherScreen) {
  OpenScreen<PopupIntroController>([](auto& intro) { intro.Init(IntroType::GoldRush, 3, {.waitingNextEvent = true}); });
  EXPECT_FALSE(CanTap("Start"));
  // This popup lies above the intro when the intro's time runs out. The intro must remove itself,
  // not whichever screen is on top.
  ScreenManager::Add<PopupController>({.hideTopScreen = false});
  Wait(5);
  EXPECT_THAT(Screens(), ElementsAre("Popup"));
}

TEST_F(PopupsTest, EveryIntroAndExplanationHasItsTextsAndPictures) {
  // Looping over the enum's values brings any newly added type under this test without a change
  // here.
  for (const IntroType type : EnumValues<IntroType>()) {
    OpenScreen<PopupIntroController>([=](auto& intro) { intro.Init(type, 2); });
    Wait(3);
    Tap("Close");
    UntilNoScreen();
  }
  for (const InformationType type : EnumValues<InformationType>()) {
    const InformationData* data = SOManager::instance->m_InformationDataList->GetInformationData(type);
    ASSERT_TRUE(data) << EnumName(type);
    // The item count comes from the type's own data, so the last text looked for below belongs to
    // an item that was asked for.
    OpenScreen<InformationController>(
        [=](auto& info) { info.Init(type, {.numOfItem = int(data->informationItems.size())}); });
    Wait(2);
    EXPECT_TRUE(Shows(Localizes::Get(data->informationItems.back().localizeKey))) << EnumName(type);
    Tap("Continue");
    UntilNoScreen();
  }
}

TEST_F(PopupsTest, AnOpenerReplacesOnlyTheTextsThatItGives) {
  OpenScreen<InformationController>([](auto& info) {
    // Texts are matched by position: entries 0 and 2 replace the defaults, while the empty entry 1
    // and the absent entry 3 keep "Beat levels" and "Win rewards!".
    info.Init(InformationType::CoffeeRaceTutorial,
              {.numOfItem = 4, .customSpriteArray = {"icons/cup"}, .customTextArray = {"Round 2", {}, "Hurry"}});
  });
  Wait(2);
  for (const char* text : {"Round 2", "Beat levels", "Hurry", "Win rewards!"}) EXPECT_TRUE(Shows(text)) << text;
}

TEST_F(PopupsTest, CapitalsFollowTheLanguage) {
  EXPECT_EQ(Localizes::ToCapitals("играть, fermé, bitir"), "ИГРАТЬ, FERMÉ, BITIR");
  // Turkish pairs i with İ and ı with I, so the same "bitir" that gave BITIR above now gives
  // BİTİR.
  Localizes::SetLanguage("Turkish");
  EXPECT_EQ(Localizes::ToCapitals("bitir, katıl"), "BİTİR, KATIL");
}

}  // namespace
}  // namespace velmora
