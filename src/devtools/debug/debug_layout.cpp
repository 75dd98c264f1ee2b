/*
 * Builds the debug screen from top to bottom: a card of values, a row with two inputs, a status
 * line and a grid of buttons. The handles to labels and inputs are stored on the controller, so
 * its other methods need Build to have run first. The screen's own buttons come from a local table
 * and the features' from DebugEntries, and both go through one lambda that gives them the same
 * look and the same redraw. The registered buttons are read once here, so one added afterwards
 * appears only at the next Build.
 */
#include "devtools/debug/debug_controller.h"
#include "devtools/debug/debug_entries.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Three to a row, so that every button fits on one screen with room for the features' own.
constexpr Vec2 kButtonCell{216, 90};
constexpr Vec2 kLabelCell{200, 40};
// Six labels in three columns make two rows: 2 × 40 plus a gap of 8 is 88, which fits in this
// height. A seventh label would start a third row and need 136.
constexpr float kValuesHeight = 130;
constexpr int kColumns = 3;
constexpr float kCaptionSize = 26;

using kit::Plain;
using kit::Tone;

// The strings are literals in the table below, so bare pointers stay valid.
struct Entry {
  const char* name;
  const char* label;
  kit::Action action;
  Tone tone;
};

// The label starts empty; OnStart calls Refresh to fill it.
Label& AddValue(const kit::Box& grid, const char* name) { return grid.Named(name).Label({}, kit::Inked(kCaptionSize)); }

TextInput& AddInput(const kit::Box& row, const char* label, const char* name, float width, const char* hint) {
  row.Label(Plain(label), kit::Inked(28));
  // A width of 0 stands for the room left in the row: the level field stretches, while the seed
  // field is fixed at 180.
  const kit::Box place = width > 0 ? row.Named(name).Sized(width) : row.Named(name).Flexible();
  return place.Field().SetPlaceholder(hint);
}

}  // namespace

void DebugController::Build(Node& root) {
  const kit::Page page(root, Plain("Debug"), &DebugController::OnKeyBack);
  page.close->node.SetName("OnKeyBack");
  const kit::Box column = page.Pinned(Anchor::Top, 0, -16).Column(14);

  const kit::Box values = column.Named("Balances").Card(kValuesHeight).Grid(kLabelCell, kColumns, 8);
  m_CoffeeTokenText = AddValue(values, "m_CoffeeTokenText");
  m_CoinText = AddValue(values, "m_CoinText");
  m_PiggyText = AddValue(values, "m_PiggyText");
  m_BannerText = AddValue(values, "m_BannerText");
  m_InterText = AddValue(values, "m_InterText");
  m_RewardText = AddValue(values, "m_RewardText");

  const kit::Box inputs = column.Row(84, 12);
  m_LevelInput = AddInput(inputs, "Level", "m_TestLevelIndex", 0, "number or name");
  // OnInputLevel copies each change into m_TestLevelIndex. The seed field has no such listener, so
  // its text stays in the field.
  m_LevelInput->onChanged.Add(this, &DebugController::OnInputLevel);
  m_SeedText = AddInput(inputs, "Seed", "m_SeedText", 180, "seed");
  m_StatusText = column.Named("m_StatusText").Label({}, kit::Inked(kCaptionSize, kit::kAlert));

  // Row order is grid order. The 22 entries fill seven rows of three and put one in the eighth,
  // where the features' buttons carry on.
  const Entry entries[] = {
      {"OnAddCoinButtonTap", "+1000 coins", &DebugController::OnAddCoinButtonTap, Tone::Go},
      {"OnAddCoffeeTokenButtonTap", "+100 tokens", &DebugController::OnAddCoffeeTokenButtonTap, Tone::Go},
      {"OnAddHeartButtonTap", "+1 life", OnAddHeartButtonTap, Tone::Go},
      {"AddUndo", "+5 undo", AddUndo, Tone::Go},
      {"OnAddPiggyCoinButton", "+999 piggy", &DebugController::OnAddPiggyCoinButton, Tone::Go},
      {"OnAddChallengeTicket", "+10 tickets", OnAddChallengeTicket, Tone::Go},
      {"OnAddCollectionStarShop", "+1000 stars", OnAddCollectionStarShop, Tone::Go},
      {"OnEndInfiLiveButtonTap", "End unlimited lives", OnEndInfiLiveButtonTap, Tone::Build},
      {"OnEndLeagueTap", "End the league", OnEndLeagueTap, Tone::Build},
      {"OnGoToLevelButtonTap", "Play that level", &DebugController::OnGoToLevelButtonTap, Tone::Video},
      {"OnHomeButtonTap", "Go home", OnHomeButtonTap, Tone::Video},
      {"OnWinButtonTap", "Win this level", OnWinButtonTap, Tone::Video},
      {"OnTurnOnLOETap", "Events from today", OnTurnOnLOETap, Tone::Video},
      {"OnRemoteButtonTap", "Remote groups", OnRemoteButtonTap, Tone::Video},
      {"OnFpsButtonTap", "Show FPS", OnFpsButtonTap, Tone::Video},
      {"OnBannerButtonTap", "Show banner", OnBannerButtonTap, Tone::Purple},
      {"OnInterstitialButtonTap", "Interstitial", OnInterstitialButtonTap, Tone::Purple},
      {"OnRewardButtonTap", "Rewarded video", OnRewardButtonTap, Tone::Purple},
      {"OnSendAnalyticsTap", "Send save events", OnSendAnalyticsTap, Tone::Purple},
      {"OnCrashButtonTap", "Crash report", OnCrashButtonTap, Tone::Alert},
      {"OnClearAllData", "Clear data, quit", OnClearAllData, Tone::Alert},
      {"LoadCloudData", "Cloud copy, quit", &DebugController::LoadCloudData, Tone::Alert},
  };
  const kit::Box buttons = column.Grid(kButtonCell, kColumns, 12);
  // Every tap redraws the balances, whichever button it was.
  const auto add = [&](const std::string& name, const std::string& label, const kit::Action& action, Tone tone) {
    auto& button = buttons.Named(name).Button(Plain(label), action, tone);
    button.Caption().SetFontSize(kCaptionSize);
    // Attached after the action, since a redraw that ran first would show the old balances.
    button.onClick.Add(this, &DebugController::Refresh);
  };
  for (const Entry& entry : entries) add(entry.name, entry.label, entry.action, entry.tone);
  // A registered button carries no tone, so these share Teal, which no entry of the table uses.
  for (const DebugEntries::Button& entry : DebugEntries::Buttons())
    add(entry.name, entry.label, entry.action, Tone::Teal);
}

}  // namespace velmora
