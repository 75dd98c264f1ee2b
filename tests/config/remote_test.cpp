/*
 * Sets remote values as raw text and checks what the typed getters of RemoteManager make of them.
 * Besides parsing, the tests follow which source wins: a forced group, a monetization profile or
 * the single key. Some values are set before the start and others while the game runs, because a
 * profile can change on a purchase, by country or by what the next video earns. The analytics
 * events sent along the way show when a switch was counted.
 */
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "platform/billing.h"
#include "services/ads/ads_manager.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;
using RemoteTest = BootedTest;
using enum MonetizationProfile;

TEST_F(RemoteTest, AValueThatDoesNotParseGivesTheDefault) {
  StartAtLevel(2);
  struct Case {
    const char* text;
    int number;
    std::optional<bool> flag;
  };
  // A whole number is read as a declared one, whose default is 3.
  const RemoteInt& declared = RemoteInts::kNoAdsPopupPeriod;
  // An empty flag means the text is no boolean, so GetBool must hand back its fallback. The two
  // readings are independent: " TRUE " is a flag but no number and gives 3, while "2" is a number
  // but no flag.
  for (const auto& [text, number, flag] : std::initializer_list<Case>{{"", 3, {}},
                                                                      {"true", 1, true},
                                                                      {"false", 0, false},
                                                                      {" TRUE ", 3, true},
                                                                      {"1", 1, true},
                                                                      {"0", 0, false},
                                                                      {"2", 2, {}},
                                                                      {"yes", 3, {}},
                                                                      {"99999999999", 3, {}}}) {
    SCOPED_TRACE(text);
    SetRemote(std::string(declared.key), text);
    EXPECT_EQ(RemoteManager::GetInt(declared), number);
    // With one fallback alone, a text that failed to parse could pass for a parsed true or false.
    for (const bool fallback : {false, true})
      EXPECT_EQ(RemoteManager::GetBool(declared.key, fallback), flag.value_or(fallback));
  }
  // The part that is no number is dropped, and the rest of the list stays.
  EXPECT_THAT(RemoteManager::StringToIntList("1, 2,x,3"), ElementsAre(1, 2, 3));

  for (const char* text : {R"({"store_status":null})", R"({"store_status":""})", "[1]", "{"}) {
    SetRemote("whale_user", text);
    EXPECT_EQ(RemoteManager::GetStoreStaus(), "normal_store") << text;
  }
  SetRemote("whale_user", R"({"store_status":"rich_store"})");
  EXPECT_EQ(RemoteManager::GetStoreStaus(), "rich_store");
}

TEST_F(RemoteTest, AForcedGroupNeverSeesRemoteValues) {
  SetRemote("third_revive", "true");
  StartAtLevel(2, [](UserData& record) { record.a_b_group = "B"; });
  EXPECT_EQ(RemoteManager::GetInterstitialStartLevel(), 30);
  EXPECT_FALSE(RemoteManager::ThirdRevive());

  // The group is worked out in SetupCurrentGroup, so it is run again after the record's group is
  // cleared.
  User::data->a_b_group.reset();
  RemoteManager::instance->SetupCurrentGroup();
  EXPECT_EQ(RemoteManager::GetInterstitialStartLevel(), 20);
  EXPECT_TRUE(RemoteManager::ThirdRevive());
  EXPECT_TRUE(RemoteManager::GetSevenSlotsMode()) << "The earlier group's values stay.";
}

TEST_F(RemoteTest, AProfileHidesTheSingleKeysAndSwitchesOnAPurchase) {
  SetRemote("rv_limit_amount", "9");
  SetRemote("default_monetization_profile", "IAP_PAYING_SWITCH");
  // "sideways" is no slot mode, so after the switch the mode falls back while the limit of 1
  // beside it is still taken.
  SetRemote("monetization_profile_value", R"({"PAYING":{"rv_limit_amount":1,"tray_slot_mode":"sideways"}})");
  Set("purchaseOutcome", R"("completed")");
  StartAtLevel(2);
  // The 9 of the single key is not seen: the RV profile gives 4.
  EXPECT_EQ(RemoteManager::GetRvLimitAmount(), 4);
  EXPECT_FALSE(RemoteManager::GetContinueRV());
  EXPECT_EQ(SOManager::instance->eCPMData, "");

  Billing::Get().Purchase(Const::LIVE_PACK, [](PurchaseResult) {});
  Step(2);
  EXPECT_EQ(RemoteManager::GetRvLimitAmount(), 1);
  EXPECT_EQ(RemoteManager::GetTraySlotMode(), TraySlotMode::coinImmediately);
  // The second push sends nothing, as the list below holds one event.
  for (int i = 0; i < 2; ++i) RemoteManager::PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch::Purchase);
  EXPECT_THAT(Sent("monetizationProfile"),
              ElementsAre(R"({"missionID":2,"defaultProfile":"RV","previousProfile":"RV","newProfile":"PAYING",)"
                          R"("reason_switch":"iap_purchase"})"));

  SetRemote("default_monetization_profile", "iap");
  EXPECT_EQ(RemoteManager::GetRvLimitAmount(), 6) << "A mode that does not parse is RV.";
}

TEST_F(RemoteTest, OneCountrySwitchesByWhatVideosEarn) {
  SetRemote("default_monetization_profile", "RV_IAP_ECPM_SWITCH");
  StartAtLevel(2);
  EXPECT_EQ(RemoteManager::GetMonetizationProfile(), RV);
  User::data->country_id = 181;
  // The boundary lies above 0.01 and no higher than 0.02.
  for (const auto& [revenue, profile] : {std::pair(0.05, RV), {0.01, IAP}, {0.02, RV}}) {
    AdsManager::nextRVeCPM = revenue;
    EXPECT_EQ(RemoteManager::GetMonetizationProfile(), profile) << revenue;
  }
  // The revenue is still 0.02, which gave RV a moment ago, so this IAP comes from the missing
  // advert.
  Set("advertsReady", "false");
  EXPECT_EQ(RemoteManager::GetMonetizationProfile(), IAP);
  // RV to IAP at 0.01, back at 0.02, and to IAP again without adverts; the first reading at 0.05
  // changed nothing.
  EXPECT_THAT(Sent("monetizationProfile"), SizeIs(3));
}

}  // namespace
}  // namespace velmora
