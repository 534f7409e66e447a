// Waiting for several tasks at once.
#pragma once

#include <vector>

#include "engine/async/Task.h"

namespace engine {

/// Completes when every task has; the others run on after one fails, and then the first failure in list order is
/// rethrown.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <typename... Tasks>
Task<> WhenAll(Tasks&&... tasks) {
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}

}  // namespace engine
