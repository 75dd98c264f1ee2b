/*
 * Counts nested reports, so that the saves asked for during them become one, made when the
 * outermost report ends.
 */
#include "core/play_facts.h"

#include "core/user.h"

namespace velmora {
namespace {

int reportDepth = 0;
bool isSaveAsked = false;

}  // namespace

void PlayFacts::SaveAfterReport() {
  if (reportDepth == 0) return User::Save();
  isSaveAsked = true;
}

void PlayFacts::ReportSharedRank(std::string_view holder, Hearer hearer) {
  Log::Error("the hearers \"{}\" and \"{}\" share the rank {}", holder, hearer.name, hearer.rank);
}

void PlayFacts::BeginReport() { ++reportDepth; }

void PlayFacts::EndReport() {
  // An inner report leaves the request standing; the outermost clears it, so the next report
  // starts without one.
  if (--reportDepth > 0 || !std::exchange(isSaveAsked, false)) return;
  User::Save();
}

}  // namespace velmora
