#pragma once
// Finds, among keys filed in order, the first that IsEqual a wanted key,
// without comparing with every one: a cache of distinct sections (one per
// element end of a haunched girder) would otherwise cost the square of its
// entries. Keys are filed by their triangle count, point count and the
// cells of their lowest and highest point and of the sum of their x
// coordinates (a key without points: of its first two numbers); two keys
// within the shape tolerance lie in the same or neighbouring cells, so the
// candidates always hold every equal key, and the answer is the first
// filed equal one, exactly as a walk in filing order gives. A key with a
// coordinate too large or not finite for cells is compared with every key.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

class SectionKeyIndex {
public:
    static constexpr std::ptrdiff_t kNone = -1;

    // Files key under the next position (0, 1, ...).
    void Add(const VnSectionFeatureParameters& key);
    // The first position p for which keyAt(p).IsEqual(key) and accepted(p);
    // kNone when there is none. keyAt(p) gives the key filed at p.
    template <class KeyAt, class Accepted>
    std::ptrdiff_t First(const VnSectionFeatureParameters& key, const KeyAt& keyAt, const Accepted& accepted) const;
    template <class KeyAt>
    std::ptrdiff_t First(const VnSectionFeatureParameters& key, const KeyAt& keyAt) const {
        return First(key, keyAt, [](std::size_t) { return true; });
    }
    void Clear();
    std::size_t size() const { return m_count; }

private:
    struct Cell {
        int triangles = 0;
        std::size_t points = 0;
        std::int64_t first = 0, second = 0, third = 0;
        bool operator==(const Cell& other) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };
    // False for a key that no cell can hold.
    static bool CellOf(const VnSectionFeatureParameters& key, Cell& cell);
    // The filed positions of the cells around cell, and of the keys that no
    // cell holds, each list in filing order.
    std::vector<const std::vector<std::size_t>*> Candidates(const Cell& cell) const;

    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> m_cells;
    std::vector<std::size_t> m_unfiled;
    std::size_t m_count = 0;
};

template <class KeyAt, class Accepted>
std::ptrdiff_t SectionKeyIndex::First(const VnSectionFeatureParameters& key, const KeyAt& keyAt,
                                      const Accepted& accepted) const {
    const auto matches = [&](std::size_t position) { return keyAt(position).IsEqual(key) && accepted(position); };
    Cell cell;
    if (!CellOf(key, cell)) {
        for (std::size_t position = 0; position < m_count; ++position)
            if (matches(position)) return static_cast<std::ptrdiff_t>(position);
        return kNone;
    }
    std::ptrdiff_t best = kNone;
    for (const std::vector<std::size_t>* list : Candidates(cell)) {
        for (const std::size_t position : *list) {
            if (best != kNone && static_cast<std::ptrdiff_t>(position) >= best) break;
            if (matches(position)) {
                best = static_cast<std::ptrdiff_t>(position);
                break;
            }
        }
    }
    return best;
}
