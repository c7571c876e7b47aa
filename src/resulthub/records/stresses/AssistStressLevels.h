#pragma once
// The levels that the torsion, warping and self-stress records share: an
// end section's map of stress point id to the point's stresses, the impact
// factors of an element's two ends, and the block's map of element id to
// the element.
//
// Stored forms: a section is its point count (unsigned 64-bit), then per
// point its id (32-bit) and the point's own values; the impact factors are
// their count (unsigned 64-bit), then the doubles; a block is its element
// count, then per element its id (32-bit) and the element.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/stresses/VnPointAssistStress.h"

namespace VnData::assiststress {

// A copy of the point; false, out unchanged, when absent.
template <class Point>
bool FindPoint(const std::map<int, Point>& points, int pointId, Point& out) {
    const auto found = points.find(pointId);
    if (found == points.end()) return false;
    out = found->second;
    return true;
}

// The point of each end into its output, each unchanged where its end
// lacks the point; true when either end holds it.
template <class Point>
bool FindPointAtEnds(const std::map<int, Point>& left, const std::map<int, Point>& right, int pointId,
                     Point& atLeft, Point& atRight) {
    const bool inLeft = FindPoint(left, pointId, atLeft);
    const bool inRight = FindPoint(right, pointId, atRight);
    return inLeft || inRight;
}

// An empty section becomes a copy of the other; otherwise the points both
// hold add up and the points only the other holds are copied in.
template <class Point>
void AddPoints(std::map<int, Point>& points, const std::map<int, Point>& other) {
    AddAssistMap(points, other, [](Point& held, const Point& added) { held += added; });
}

template <class Point>
void WritePoints(CVnBlockFile* file, const std::map<int, Point>& points) {
    vncontainer::WriteValueMap(file, points, [file](const Point& point) { point.Write(file); });
}

// valueBytes is the stored size of one point's values, so that a corrupted
// count fails before anything is sized.
template <class Point>
bool ReadPoints(CVnBlockFile* file, std::map<int, Point>& points, std::size_t valueBytes) {
    return vncontainer::ReadValueMap(file, points, sizeof(std::int32_t) + valueBytes,
                                     [file](Point& point) { return point.Read(file); });
}

// printPoint prints one point's line from its id and stresses.
template <class Point, class PrintPoint>
void PrintPoints(const std::map<int, Point>& points, PrintPoint printPoint) {
    VnPrint("<应力点 nCount=\"%d\">\n", static_cast<int>(points.size()));
    for (const auto& [id, point] : points) printPoint(id, point);
    VnPrint("</应力点>\n");
}

// The factor of the end: the first or second of exactly two factors, else 1.
inline double ImpactFactor(const std::vector<double>& factors, bool left) {
    if (factors.size() != 2) return 1.0;
    return left ? factors[0] : factors[1];
}

template <class Map>
void WriteElements(CVnBlockFile* file, const Map& elements) {
    vncontainer::WriteValueMap(file, elements, [file](const auto& element) { element.Write(file); });
}

// All or nothing: elements read whole replace those held; a block that does
// not hold its elements whole, or whose counts are larger than its bytes can
// hold, changes nothing. elementBytes is the smallest stored size of one
// element with its id.
template <class Map>
void ReadElements(CVnBlockFile* file, Map& elements, std::size_t elementBytes) {
    Map read;
    if (vncontainer::ReadValueMap(file, read, elementBytes,
                                  [file](typename Map::mapped_type& element) { return element.Read(file); })) {
        elements = std::move(read);
    }
}

// The block's report: the element count in the opening tag, then each
// element in its own Element tag.
template <class Map>
void PrintElements(const char* tag, const Map& elements) {
    VnPrint("<%s nCount=\"%d\">\n", tag, static_cast<int>(elements.size()));
    for (const auto& [id, element] : elements) {
        VnPrint("<Element ID=\"%d\">\n", static_cast<int>(id));
        element.Print();
        VnPrint("</Element>\n");
    }
    VnPrint("</%s>\n", tag);
}

}  // namespace VnData::assiststress
