#include "home/home_rules.h"

#include "core/user.h"

namespace velmora {

void KeepHomeSetUp() { User::Save(); }

}  // namespace velmora
