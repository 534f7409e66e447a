/*
 * Gives numbers decimal text from one process-wide set, shared by both overloads under a lock.
 */
#include "engine/core/EnumNames.h"

#include <mutex>
#include <set>
#include <string>

namespace engine::detail {
namespace {

std::string_view Intern(std::string text) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> texts;  // Nodes never move, so the views stay valid.
    const std::lock_guard lock(mutex);
    // Inserting a text already present returns the existing node, so repeated values do not grow
    // the set.
    return *texts.insert(std::move(text)).first;
}

}  // namespace

std::string_view InternedNumber(std::int64_t value) {
    return Intern(std::to_string(value));
}

std::string_view InternedNumber(std::uint64_t value) {
    return Intern(std::to_string(value));
}

}  // namespace engine::detail
