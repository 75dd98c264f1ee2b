#include "soak/soak.h"
namespace velmora {
Tally RunFullDisks(const SoakOptions&) { return {}; }
}  // namespace velmora
