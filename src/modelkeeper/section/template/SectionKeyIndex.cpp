#include "modelkeeper/section/template/SectionKeyIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Coordinates beyond this are compared with every key: their sums would
// carry rounding near the cell size.
constexpr double kSectionKeyIndexLargestCoordinate = 1e9;

// The cell of value for cells of size width; false when it has none.
bool SectionKeyIndexCell(double value, double width, std::int64_t& cell) {
    if (!std::isfinite(value)) return false;
    const double scaled = std::floor(value / width);
    if (std::fabs(scaled) > 1e15) return false;
    cell = static_cast<std::int64_t>(scaled);
    return true;
}

}  // namespace

bool SectionKeyIndex::CellOf(const VnSectionFeatureParameters& key, Cell& cell) {
    const double tolerance = VnSectionFeatureParameters::ShapeTolerance();
    cell.triangles = key.m_nTriangleNum;
    cell.points = key.m_vecPoint.size();
    // A key of numbers only: equal keys differ by less than the tolerance
    // in the first two.
    if (key.m_vecPoint.empty())
        return SectionKeyIndexCell(key.m_dParam1, 2 * tolerance, cell.first) &&
               SectionKeyIndexCell(key.m_dParam2, 2 * tolerance, cell.second);
    double lowY = key.m_vecPoint.front().y, highY = lowY, sumX = 0;
    for (const CDblPoint& point : key.m_vecPoint) {
        if (!(std::fabs(point.x) <= kSectionKeyIndexLargestCoordinate) ||
            !(std::fabs(point.y) <= kSectionKeyIndexLargestCoordinate))
            return false;
        lowY = std::min(lowY, point.y);
        highY = std::max(highY, point.y);
        sumX += point.x;
    }
    // Equal keys have each point within the tolerance of its counterpart:
    // their lowest and highest points differ by at most the tolerance, and
    // their x sums by at most the point count times it, half a cell at most.
    // The extremes tell apart outlines that differ in a few points only,
    // such as the depths of a haunch.
    const double sumWidth = 2 * tolerance * static_cast<double>(cell.points);
    return SectionKeyIndexCell(lowY, 2 * tolerance, cell.first) &&
           SectionKeyIndexCell(highY, 2 * tolerance, cell.second) && SectionKeyIndexCell(sumX, sumWidth, cell.third);
}

std::size_t SectionKeyIndex::CellHash::operator()(const Cell& cell) const {
    std::size_t hash = std::hash<int>()(cell.triangles);
    for (const std::size_t part : {cell.points, static_cast<std::size_t>(cell.first), static_cast<std::size_t>(cell.second),
                                   static_cast<std::size_t>(cell.third)})
        hash = hash * 1000003u ^ std::hash<std::size_t>()(part);
    return hash;
}

void SectionKeyIndex::Add(const VnSectionFeatureParameters& key) {
    Cell cell;
    if (CellOf(key, cell)) m_cells[cell].push_back(m_count);
    else m_unfiled.push_back(m_count);
    ++m_count;
}

std::vector<const std::vector<std::size_t>*> SectionKeyIndex::Candidates(const Cell& cell) const {
    std::vector<const std::vector<std::size_t>*> lists;
    if (!m_unfiled.empty()) lists.push_back(&m_unfiled);
    for (std::int64_t first = -1; first <= 1; ++first) {
        for (std::int64_t second = -1; second <= 1; ++second) {
            for (std::int64_t third = -1; third <= 1; ++third) {
                Cell near = cell;
                near.first += first;
                near.second += second;
                near.third += third;
                const auto found = m_cells.find(near);
                if (found != m_cells.end()) lists.push_back(&found->second);
            }
        }
    }
    return lists;
}

void SectionKeyIndex::Clear() {
    m_cells.clear();
    m_unfiled.clear();
    m_count = 0;
}
