/*
 * Fills the palette with a grid of toggles, one for each element that can be placed. Each cell
 * pairs a Toggle with a Toggle_Pack that remembers a template name and, when switched on, hands it
 * to the manager, which passes it to the pointer. A shared group ties the toggles into one choice.
 */
#include "devtools/builder/element_palette.h"

#include "devtools/builder/create_level_manager.h"
#include "levels/resources_controller.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr Vec2 kCell{124, 96};
constexpr int kColumns = 5;
constexpr float kIconSize = 52;
constexpr float kCaptionSize = 24;

struct Entry {
  std::string_view templateName;
  Picture icon;
  const char* label;
};

// The stack has no template in this game; its entry stands for none.
constexpr std::string_view kStack = "StackPack";

std::vector<Entry> Entries() {
  using namespace ResourcesController;
  // Cells follow this order, five to a row. These fifteen fill the three rows that the dock has
  // room for.
  return {
      {Pack4, "obstacles/tray", "4 cups"},
      {Pack6, "obstacles/tray", "6 cups"},
      {Pack8, "obstacles/tray", "8 cups"},
      {PackHalf8, "obstacles/tray_two_colours", "4 + 4"},
      {PackHalf6, "obstacles/tray_two_colours", "2 + 4"},
      {PackHalf4, "obstacles/tray_two_colours", "2 + 2"},
      {PackED4, "obstacles/tray_express", "Express 4"},
      {PackED6, "obstacles/tray_express", "Express 6"},
      {PackED8, "obstacles/tray_express", "Express 8"},
      {SpawnTray, "obstacles/spawner", "Spawner"},
      {PackGlue4, "obstacles/glue", "Glue 4"},
      {PackGlue6, "obstacles/glue", "Glue 6"},
      {PackGlue8, "obstacles/glue", "Glue 8"},
      {PackRope, "obstacles/rope", "Rope"},
      {kStack, "obstacles/tray", "Stack"},
  };
}

// The last part of a template's name, which names the entry for the driver.
std::string_view ShortName(std::string_view templateName) { return templateName.substr(templateName.rfind('/') + 1); }

}  // namespace

// Must come before OnStart, which uses the toggle.
void Toggle_Pack::Setup(std::string_view templateName, Toggle& toggle) {
  m_Template = templateName;
  m_Toggle = toggle;
}

// From its first frame, and at once when it starts on.
void Toggle_Pack::OnStart() {
  // The handler hears only later changes, so a toggle that is already on has to be reported by
  // hand.
  m_Toggle->onChanged.Add(this, &Toggle_Pack::OnToggle);
  if (m_Toggle->IsOn()) OnToggle(true);
}

void Toggle_Pack::OnToggle(bool isOn) {
  // Switching off is ignored: the toggle that comes on in its place names the new template.
  if (isOn && CreateLevelManager::instance) CreateLevelManager::instance->ChangePointerTemplate(m_Template);
}

void BuildElementPalette(Node& root) {
  root.Add<Image>(kit::kPaper).SetRadius(28);
  root.Add<PointerArea>();
  const kit::Box grid = kit::Box(root).Stretched(16, 16, 16, 16).Named("m_GameElementsTable").Grid(kCell, kColumns, 10);
  auto& group = grid.node.Add<ToggleGroup>();
  for (const Entry& entry : Entries()) {
    // For a name without a slash, such as kStack, rfind gives npos, and adding one wraps it to 0,
    // so the whole name is kept.
    Node& cell = grid.Child(std::string(ShortName(entry.templateName)), kCell);
    cell.Add<Image>(kit::kWell).SetRadius(16);
    // Made before the icon and caption, so that the mark is drawn behind them.
    Node& on = cell.Child("On").Stretched();
    on.Add<Image>(kit::kBuild).SetRadius(16);
    const kit::Box face = kit::Box(cell).Column(2);
    face.Icon(entry.icon, kIconSize);
    face.Sized(kCell.x - 8, 30).Label(kit::Plain(entry.label), kit::Inked(kCaptionSize));
    // Just one entry starts on, which gives the pointer a template before the first tap.
    Toggle& toggle = cell.Add<Toggle>(entry.templateName == ResourcesController::Pack6).SetMarks(on);
    toggle.SetGroup(group);
    cell.Add<Toggle_Pack>().Setup(entry.templateName, toggle);
  }
}

}  // namespace velmora
