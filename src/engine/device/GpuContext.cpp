/*
 * Numbers the contexts from 1 up; `last` survives `End`, so a new context gets a new number.
 */
#include "engine/device/GpuContext.h"

namespace engine {
namespace {

std::uint32_t current = 0;
std::uint32_t last = 0;

}  // namespace

std::uint32_t GpuContext::Current() {
    return current;
}

void GpuContext::Begin() {
    current = ++last;
}

void GpuContext::End() {
    current = 0;
}

}  // namespace engine
