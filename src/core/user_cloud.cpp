#include "core/user.h"

namespace velmora {

Async<User::CloudReport> User::LoadFromCloud() {
  Load();
  co_return CloudReport{};
}

}  // namespace velmora
