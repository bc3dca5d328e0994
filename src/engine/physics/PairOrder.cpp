// Putting the crowd's pairs in the order in which the tree lists their bodies, so that their
// pushes add up in the same order at every run.

#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <span>

void Physics::OrderPairs(std::span<const CirclePairs::Pair> found)
{
    // Pushes add up in floats, so the order of the pairs is part of the result: the body enabled
    // earlier meets the later ones in the order that the tree lists its leaves, or a wide body in
    // the order they were enabled, and the tree only meets what it holds where its box reaches.
    // Within a body's pairs these ranks differ, so there is one order by the earlier body and then
    // by rank; a few pairs are put in it by comparing, and many by counting.
    constexpr std::size_t fewPairs = 256;
    if (found.size() <= fewPairs)
        OrderFewPairs(found);
    else
        OrderManyPairs(found);
}

bool Physics::IsFound(const CirclePairs::Pair& pair) const
{
    const Filed& body = filed[static_cast<std::size_t>(pair.first)];
    const Filed& other = filed[static_cast<std::size_t>(pair.second)];
    return other.isPlaced &&
        (body.isWide ||
            b2TestOverlap(
                b2AABB{{other.fatLower.x, other.fatLower.y}, {other.fatUpper.x, other.fatUpper.y}},
                b2AABB{{body.lower.x, body.lower.y}, {body.upper.x, body.upper.y}}));
}

void Physics::OrderFewPairs(std::span<const CirclePairs::Pair> found)
{
    const auto isWide = [this](int index) { return filed[static_cast<std::size_t>(index)].isWide; };
    // Sorted by the earlier body by counting, and then each body's few by their ranks.
    pairs.clear();
    pairStarts.assign(spreading.size() + 1, 0);
    for (const CirclePairs::Pair& pair : found) {
        if (IsFound(pair)) {
            pairs.push_back(pair);
            ++pairStarts[static_cast<std::size_t>(pair.first) + 1];
        }
    }
    for (std::size_t i = 1; i < pairStarts.size(); ++i)
        pairStarts[i] += pairStarts[i - 1];
    kept.swap(pairs);
    pairs.resize(kept.size());
    pairEnds.assign(pairStarts.begin(), pairStarts.end() - 1);
    bool needsTree = false;
    for (const CirclePairs::Pair& pair : kept) {
        int& end = pairEnds[static_cast<std::size_t>(pair.first)];
        pairs[static_cast<std::size_t>(end++)] = pair;
        needsTree = needsTree ||
            (end - pairStarts[static_cast<std::size_t>(pair.first)] > 1 && !isWide(pair.first));
    }
    // Without the tree's order no narrow body has two pairs.
    if (needsTree)
        ReadTreeOrder();
    for (std::size_t i = 0; i + 1 < pairStarts.size(); ++i) {
        const auto begin = pairs.begin() + pairStarts[i];
        const auto end = pairs.begin() + pairStarts[i + 1];
        if (end - begin < 2)
            continue;
        if (isWide(static_cast<int>(i)))
            std::ranges::sort(begin, end, {}, &CirclePairs::Pair::second);
        else
            std::ranges::sort(begin, end, {}, [this](const CirclePairs::Pair& pair) {
                return filed[static_cast<std::size_t>(pair.second)].treeOrder;
            });
    }
}

void Physics::OrderManyPairs(std::span<const CirclePairs::Pair> found)
{
    // Two sorts by counting, which never compare: by rank, and then, keeping that, by the earlier
    // body. Both are counted in one pass.
    ReadTreeOrder();
    const Filed* const bodies = filed.data();
    rankStarts.assign(std::max(spreading.size(), solids.size()) + 1, 0);
    pairStarts.assign(spreading.size() + 1, 0);
    int* const rankCounts = rankStarts.data() + 1;
    int* const firstCounts = pairStarts.data() + 1;
    kept.resize(found.size());
    ranks.resize(found.size());
    std::size_t count = 0;
    for (const CirclePairs::Pair& pair : found) {
        if (IsFound(pair)) {
            const std::uint32_t rank = bodies[pair.first].isWide
                ? static_cast<std::uint32_t>(pair.second)
                : bodies[pair.second].treeOrder;
            kept[count] = pair;
            ranks[count++] = rank;
            ++rankCounts[rank];
            ++firstCounts[pair.first];
        }
    }
    kept.resize(count);
    for (std::size_t i = 1; i < rankStarts.size(); ++i)
        rankStarts[i] += rankStarts[i - 1];
    for (std::size_t i = 1; i < pairStarts.size(); ++i)
        pairStarts[i] += pairStarts[i - 1];
    pairs.resize(count);
    int* const rankNext = rankStarts.data();
    CirclePairs::Pair* const byRank = pairs.data();
    for (std::size_t i = 0; i < count; ++i)
        byRank[rankNext[ranks[i]]++] = kept[i];
    int* const firstNext = pairStarts.data();
    CirclePairs::Pair* const byFirst = kept.data();
    for (const CirclePairs::Pair& pair : pairs)
        byFirst[firstNext[pair.first]++] = pair;
    kept.swap(pairs);
}
