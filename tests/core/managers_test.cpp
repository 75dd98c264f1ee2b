/*
 * Runs the game's managers on live nodes and checks what they do as frames pass, when copies of
 * them appear, and when their listeners or targets go away. A test makes the manager it needs,
 * calls it, steps time forward and then looks at the shared state: the user's data, the settings,
 * the log or the players that sound. The user's data is loaded anew before each test, so counts of
 * money and play time start from there. Many managers are reached through static calls, which need
 * an instance to have been made first.
 */
#include <gmock/gmock.h>

#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/haptic_manager.h"
#include "core/localize_elements.h"
#include "core/pool_manager.h"
#include "core/refreshable_currency.h"
#include "core/time_manager.h"
#include "core/tween_manager.h"
#include "core/user.h"
#include "core/user_settings.h"
#include "engine/host/files.h"

namespace velmora {
namespace {

using namespace testing;

// GoogleTest builds a new fixture for each test, so the constructor runs before every one of them.
struct ManagersTest : Test {
  ManagersTest() {
    Files::SetApplicationName("velmora");
    User::Load();
  }

  // Puts the manager on a node of its own. A second call for the same type makes a second copy,
  // which the first test relies on.
  template <class T>
  static T& Make() {
    return Node::Create("Manager").Add<T>();
  }

  // Advances time in frames of a sixtieth of a second, rounded to a whole number of frames: 2.5
  // seconds are 150 frames.
  static void Wait(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) Frame::Step(1 / 60.f);
  }
};

TEST_F(ManagersTest, OnlyTheFirstCopyRunsAndItOutlivesTheScene) {
  const Handle<TimeManager> first = Make<TimeManager>();
  // The scene's builder makes a rival copy, as happens when a scene that holds a manager is loaded
  // again.
  Scenes::Register("Next", [] { Make<TimeManager>(); });
  Scenes::Load("Next");
  Wait(2.5f);
  EXPECT_THAT(Scenes::FindAll<TimeManager>(), ElementsAre(first));
  // Two seconds were completed in 2.5. Were both copies counting, the total would be higher, and
  // were the first lost with its scene, the handle above would not match.
  EXPECT_EQ(User::data->total_play_time, 2);
}

TEST_F(ManagersTest, TheTickFollowsRealTimeAndMakesNothingUp) {
  Make<TimeManager>();
  int ticks = 0;
  TimeManager::onASecondPassedOnForeground.Add(&App(), [&] { ++ticks; });
  // A scale of zero stops scaled time, so a tick that still comes must be counted in real time.
  Time::SetScale(0);
  Wait(1.5f);
  EXPECT_EQ(ticks, 1);
  // One frame lasts a whole minute here, as after a long stall. It may bring one more tick but not
  // sixty.
  Frame::Step(60);
  Wait(0.4f);
  EXPECT_LE(ticks, 2);
}

TEST_F(ManagersTest, TheBusDeliversToLivingListenersOfTheEvent) {
  auto& bus = Make<EventDispatcher>();
  Node& screen = Node::Create("Screen");
  std::vector<int> heard;
  bus.RegisterListener(&screen, EventID::OnChestPlaySound,
                       [&](const std::any& index) { heard.push_back(std::any_cast<int>(index)); });
  bus.PostEvent(EventID::OnChestPlaySound, 1);
  bus.PostEvent(EventID::DCNotiChanged, 2);
  screen.Destroy();
  // Frames pass between Destroy and the last post, so this shows nothing about a post made in the
  // same frame as the Destroy.
  Wait(0.1f);
  bus.PostEvent(EventID::OnChestPlaySound, 3);
  EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ManagersTest, APooledObjectComesBackResetAndIsNeverShared) {
  Templates::Register("Things/Token", [](Node& root) { root.Scaled(2); });
  auto& pool = Make<PoolManager>();
  pool.AddTemplate("Things/Token", 1);
  Node& board = Node::Create("Board");

  // The pool is asked by the last part of the template's path, not by the whole path.
  const Handle<Node> token = pool.PullFromPool("Token", board);
  EXPECT_TRUE(token->IsActive() && token->Parent() == &board);
  token->Scaled(5);
  pool.ArchiveToPool(*token);
  // Archiving twice must not list the object twice, or the two pulls below would hand the same
  // token to two users.
  pool.ArchiveToPool(*token);
  EXPECT_FALSE(token->IsActive());

  EXPECT_EQ(pool.PullFromPool("Token", board), token);
  // The scale of 5 set by the last user is gone, and the 2 from the template is back.
  EXPECT_EQ(token->LocalScale(), Vec3(2));
  // With the only token in use, the pool makes another. A name without a template gives an empty
  // handle instead.
  const Handle<Node> second = pool.PullFromPool("Token", board);
  EXPECT_TRUE(second && second != token);
  EXPECT_FALSE(pool.PullFromPool("Coin", board));
}

TEST_F(ManagersTest, KillingAnOwnerStopsOnlyWhatItHadThen) {
  auto& tweens = Make<TweenManager>();
  // Each tween lasts a second and no frame is stepped, so one that is inactive was killed and did
  // not simply end.
  const auto add = [&](TweenOwner owner) { return tweens.AddTween(owner, App().Tweens().After(1, [] {})); };
  const Tween coins = add(TweenOwner::CoinAnimation);
  const Tween digging = add(TweenOwner::DiggingEvent);
  tweens.KillTweenByOwner(TweenOwner::CoinAnimation);
  EXPECT_FALSE(coins.IsActive());
  // A tween added for the same owner after the kill runs: the kill ends present tweens and does
  // not bar the owner.
  EXPECT_TRUE(digging.IsActive() && add(TweenOwner::CoinAnimation).IsActive());
  tweens.KillAllTween();
  EXPECT_FALSE(digging.IsActive());
}

TEST_F(ManagersTest, MusicFadesAcrossAndTheLatestCallWins) {
  const AudioPlayer& music = Make<AudioManager>().BGM();
  // ElementsAre with a single clip also checks that the other one has fallen silent.
  const auto expect = [&](const char* clip, float volume) {
    EXPECT_THAT(music.Sounding(), ElementsAre(clip));
    EXPECT_NEAR(music.Volume(), volume, 1e-4);
  };
  AudioManager::PlayBgm("BGM_Main", 0);
  // This clip is already playing, so there is nothing to fade across and the volume is 0.3 without
  // a frame passing.
  AudioManager::PlayBgmFadeVolume("BGM_Main");
  expect("BGM_Main", 0.3f);

  AudioManager::PlayBgmFadeVolume("BGM");
  Wait(0.1f);
  EXPECT_LT(music.Volume(), 0.2f);
  // The first change is still fading out when this call comes. It must cancel the move to the
  // other clip, which would otherwise take over within the second.
  AudioManager::PlayBgmFadeVolume("BGM_Main");
  Wait(1);
  expect("BGM_Main", 0.3f);

  AudioManager::PlayBgmFadeVolume("BGM");
  Wait(1);
  expect("BGM", 0.3f);

  AudioManager::PlayBgmFadeVolume("BGM_Main");
  Wait(0.5f);
  // The setting changes in the middle of a fade. The rest of the fade must aim at the new volume
  // and not climb back to 0.3.
  UserSettings::data->BgmVolume = 0;
  AudioManager::UpdateVolume();
  Wait(1);
  expect("BGM_Main", 0);
}

TEST_F(ManagersTest, RepeatedPulsesStopAndOnlyTheWeakOneIgnoresTheSwitch) {
  Make<HapticManager>();
  std::vector<std::string> pulses;
  // Each pulse writes a line to the log, which is how the test counts them without a device.
  Log::AddListener([&](LogLevel, std::string_view line) { pulses.emplace_back(line); });
  HapticManager::VibrateRepeat(0.2f, 3);
  // This second request adds no pulses: after 2.3 seconds the total is still the three that the
  // first one asked for.
  HapticManager::VibrateRepeat(0.1f, -1);
  Wait(0.3f);
  EXPECT_EQ(pulses.size(), 1u);
  Wait(2);
  // exchange hands over the lines and empties the list that the listener keeps filling, so the
  // second half counts from zero.
  EXPECT_THAT(std::exchange(pulses, {}), AllOf(SizeIs(3), Each("Vibrate 35 ms")));

  HapticManager::VibrateRepeat();
  HapticManager::VibrateStop();
  UserSettings::data->IsOnHaptic = false;
  HapticManager::Vibrate();
  HapticManager::VibrateRepeat();
  HapticManager::VibrateWeak();
  Wait(1);
  EXPECT_THAT(pulses, ElementsAre("Vibrate 20 ms"));
}

TEST_F(ManagersTest, SpendingSoundsAndRedrawsHiddenCountersToo) {
  struct Counter : RefreshableCurrency {
    void RefreshCurrency() override { shown = User::data->money; }
    int shown = 0;
  };
  const AudioPlayer& effects = Make<AudioManager>().Sfx();
  auto& counter = Make<Counter>();
  // The counter is hidden before the money changes, so it would show an old amount later if only
  // active nodes were redrawn.
  counter.node.SetActive(false);
  User::data->CoinTransaction(50);
  User::data->CoinTransaction(-20);
  EXPECT_EQ(counter.shown, 30);
  // Only the spending leaves a sound; the gain of 50 adds none to the list.
  EXPECT_THAT(effects.Sounding(), ElementsAre("sfx_use_coin"));
}

TEST_F(ManagersTest, TheDevicesLanguageIsFixedAtTheFirstTextAndLabelsFollowAChange) {
  // LANGUAGE is a list in order of preference, and the region is ignored: fr_CA is read as French.
  setenv("LANGUAGE", "fr_CA:en", 1);
  Label& label = Node::Create("Label").Add<Label>("as built");
  auto& text = label.node.Add<LocalizedKeyText>();
  // Adding the component does not touch the label until it is given a key.
  EXPECT_EQ(label.Text(), "as built");
  text.SetText(LocalizedKey::LEVEL_NUMBER_FORMAT, 7);
  EXPECT_EQ(label.Text(), "Niveau 7");

  setenv("LANGUAGE", "zh_CN", 1);
  User::Load();
  EXPECT_EQ(Localizes::CurrentLanguage(), "French");
  Localizes::SetLanguage("");
  // The label is rewritten from the key and the 7 that the component kept, so the caller need not
  // set the text again.
  LocalizeElements::RefreshAll();
  EXPECT_EQ(label.Text(), "Level 7");
}

// In Arabic a price, a time or a count would take its order from the Arabic sentence around it.
TEST_F(ManagersTest, InArabicAValueWithNoArabicLettersIsMarkedToReadLeftToRight) {
  // U+200E is the left-to-right mark. It goes after leading punctuation and spaces, as in ", Bob",
  // but before a currency sign. Text in Arabic or with no letters or digits stays as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"$6.99", "\u200e$6.99"}, {"2h 59m", "\u200e2h 59m"}, {", Bob", ", \u200eBob"}, {"أحمر", "أحمر"}, {"!", "!"},
  };
  Localizes::SetLanguage(SupportedLanguage::Arabic);
  for (const auto& [value, marked] : cases) EXPECT_EQ(Localizes::Argument(value), marked) << value;
  Localizes::SetLanguage(SupportedLanguage::English);
  EXPECT_EQ(Localizes::Argument("$6.99"), "$6.99");
}

// A count picks the form of its sentence that agrees with it, in each language's own way.
TEST_F(ManagersTest, ACountTakesTheFormOfTheTextThatAgreesWithIt) {
  // Russian goes by the last digits: 3 and 22 share a form, while 12 is an exception and goes with
  // the many. Arabic has a form for two, one for 3 to 10 and another from 11, and its number also
  // carries the left-to-right mark. Japanese has one form for all counts.
  const struct {
    const char* language;
    int count;
    const char* text;
  } cases[] = {
      {SupportedLanguage::English, 1, "Spin the lucky wheel 1 time"},
      {SupportedLanguage::English, 3, "Spin the lucky wheel 3 times"},
      {SupportedLanguage::English, 0, "Spin the lucky wheel 0 times"},
      {SupportedLanguage::Russian, 1, "Крутите колесо удачи: 1 раз"},
      {SupportedLanguage::Russian, 3, "Крутите колесо удачи: 3 раза"},
      {SupportedLanguage::Russian, 12, "Крутите колесо удачи: 12 раз"},
      {SupportedLanguage::Russian, 22, "Крутите колесо удачи: 22 раза"},
      {SupportedLanguage::Spanish, 1, "Gira la ruleta 1 vez"},
      {SupportedLanguage::French, 1, "Fais tourner la roue 1 fois"},
      {SupportedLanguage::Arabic, 2, "أدر عجلة الحظ \u200e2 مرتين"},
      {SupportedLanguage::Arabic, 5, "أدر عجلة الحظ \u200e5 مرات"},
      {SupportedLanguage::Arabic, 11, "أدر عجلة الحظ \u200e11 مرة"},
      {SupportedLanguage::Japanese, 1, "ラッキーホイールを1回回す"},
  };
  for (const auto& [language, count, text] : cases) {
    Localizes::SetLanguage(language);
    EXPECT_EQ(Localizes::Get("MISSION_SPIN_WHEEL", count), text) << language << " " << count;
  }
  // A count given as text is only a value.
  Localizes::SetLanguage(SupportedLanguage::English);
  EXPECT_EQ(Localizes::Get("MISSION_SPIN_WHEEL", std::string("1")), "Spin the lucky wheel 1 times");
}

}  // namespace
}  // namespace velmora
