/*
 * Checks the list of shipped files against a folder, first in scratch folders and then in the
 * build's own assets.
 */
#include "app/application.h"

#include <gmock/gmock.h>

#include "engine/host/files.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

using namespace testing;

TEST(Application, NamesEachShippedFileThatHasGoneAndTheListWhenItHasGoneItself) {
  const ScratchFolder assets;
  engine::Files::Write(assets / "shipped.txt", "data/products.json\ndata/items.json\nMasterData/LocalizedData.json\n");
  // Only one of the three listed files exists; the other two must be named in the order of the
  // list.
  engine::Files::Write(assets / "data/items.json", "[]");
  EXPECT_THAT(Application::MissingShippedFiles(assets.Path()),
              ElementsAre("data/products.json", "MasterData/LocalizedData.json"));

  const ScratchFolder empty;
  EXPECT_THAT(Application::MissingShippedFiles(empty.Path()), ElementsAre("shipped.txt"));
}

TEST(Application, TheBuildShipsEveryFileOfItsList) {
  engine::Files::SetApplicationName("velmora");
  const std::optional<std::string> list = engine::Files::ReadAsset(Application::kShippedList);
  ASSERT_TRUE(list);
  // An empty list would also leave nothing missing, so a line known to belong there is looked for
  // first.
  EXPECT_THAT(*list, HasSubstr("data/products.json\n"));
  EXPECT_THAT(Application::MissingShippedFiles(engine::Files::AssetFolder()), IsEmpty());
}

}  // namespace
}  // namespace velmora
