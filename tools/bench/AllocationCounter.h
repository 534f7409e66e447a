// Counts every heap allocation of a benchmark program, so a benchmark can report how many a frame makes.
// Include it in exactly one source file of the program: it replaces the global allocation functions.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long> allocations{0};

/// Runs `frame` once per benchmark iteration and reports the allocations it made on average.
template <typename Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
    const long before = allocations.load();
    for (auto _ : state) frame();
    state.counters["allocations_per_frame"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

}  // namespace bench

void* operator new(std::size_t size) {
    ++bench::allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
