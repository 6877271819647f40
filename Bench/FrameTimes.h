#pragma once
// Per-frame timings of a benchmark, reported as p50, p99 and max (a mean hides the rare heavy frames: a
// clear's resolution, a rebuild).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Velmora::Bench {

class FrameTimes {
public:
    // Times one call of fn as one frame.
    template <class F>
    void Time(F&& fn) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        m_us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    double Percentile(double p) {
        if (m_us.empty()) return 0;
        std::sort(m_us.begin(), m_us.end());
        size_t i = static_cast<size_t>(p * static_cast<double>(m_us.size() - 1) + 0.5);
        return m_us[std::min(i, m_us.size() - 1)];
    }
    void Report(benchmark::State& state) {
        state.counters["p50_us"] = Percentile(0.50);
        state.counters["p99_us"] = Percentile(0.99);
        state.counters["max_us"] = Percentile(1.0);
    }

private:
    std::vector<double> m_us;
};

} // namespace Velmora::Bench
