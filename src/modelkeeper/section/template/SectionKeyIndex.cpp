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
    double sumX = 0, sumY = 0;
    for (const CDblPoint& point : key.m_vecPoint) {
        if (!(std::fabs(point.x) <= kSectionKeyIndexLargestCoordinate) ||
            !(std::fabs(point.y) <= kSectionKeyIndexLargestCoordinate))
            return false;
        sumX += point.x;
        sumY += point.y;
    }
    // Equal keys differ by less than the tolerance in the first number and
    // by at most the tolerance in each coordinate, so by at most the point
    // count times it in a sum: half a cell at most.
    const double sumWidth = 2 * tolerance * static_cast<double>(std::max<std::size_t>(cell.points, 1));
    return SectionKeyIndexCell(key.m_dParam1, 2 * tolerance, cell.first) &&
           SectionKeyIndexCell(sumX, sumWidth, cell.x) && SectionKeyIndexCell(sumY, sumWidth, cell.y);
}

std::size_t SectionKeyIndex::CellHash::operator()(const Cell& cell) const {
    std::size_t hash = std::hash<int>()(cell.triangles);
    for (const std::size_t part : {cell.points, static_cast<std::size_t>(cell.first), static_cast<std::size_t>(cell.x),
                                   static_cast<std::size_t>(cell.y)})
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
        for (std::int64_t x = -1; x <= 1; ++x) {
            for (std::int64_t y = -1; y <= 1; ++y) {
                Cell near = cell;
                near.first += first;
                near.x += x;
                near.y += y;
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
