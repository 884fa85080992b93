// Order statistics of a sample, shared by the benchmarks: min, median, nearest-rank p99, max.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

struct Stats {
    double min = 0.0;
    double median = 0.0;
    double p99 = 0.0;
    double max = 0.0;

    // Takes the sample by value so it can sort its own copy; an empty sample returns all four
    // figures as zero.
    static Stats of(std::vector<double> values)
    {
        Stats s;
        if (values.empty())
            return s;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        s.min = values.front();
        // An even count averages the two middle values: {1, 2, 3, 4} gives 2.5.
        s.median = (n % 2 == 1) ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
        // Nearest rank: for n = 10, ceil(9.9) = 10, so p99 is the tenth sorted value, here the
        // max; the clamp keeps the rank within 1..n.
        const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
        s.p99 = values[std::clamp<std::size_t>(rank, 1, n) - 1];
        s.max = values.back();
        return s;
    }
};
