#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

/// The value that `share` of them are at or below, for a share from 0 to 1; 0 for none.
inline double Quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The median of the rounds' ratios, which a machine that is busier in some rounds than in others
/// disturbs less than the ratio of the medians.
inline double MedianRatio(const std::vector<double>& ours, const std::vector<double>& theirs)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < std::min(ours.size(), theirs.size()); ++round)
        ratios.push_back(ours[round] / theirs[round]);
    return Median(ratios);
}
