/*
 * Numbers services from a process-wide counter, incremented before use, so the first serial is 1.
 */
#include "common/platform/prefs/PreferencesService.h"

namespace common {

namespace {
std::uint64_t nextSerial = 0;
}

PreferencesService::PreferencesService(engine::Preferences& store) : _store(&store), _serial(++nextSerial) {}

}  // namespace common
