// The drawing of a component's check points: the inclined cracks over its
// elevation and the diagram of the resistances above it, with its supports
// and span lines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "resulthub/records/strengths/ShearStrength.h"
#include "resulthub/results/file/CVnGraphicDxf.h"

namespace VnData {

namespace {

constexpr double kDrawZero = 1e-30;
const char* const kBound = "Bound";
const char* const kCrackLeft = "Crack_Left";
const char* const kCrackRight = "Crack_Right";
const char* const kCrackZero = "Crack_0";
const char* const kSupport = "Support";
const char* const kSpanLine = "SpanLine";
constexpr int kClosed = 1;
constexpr int kOpen = 0;

const std::vector<CheckPointShearStrength>& Points(const CheckPointShearStrengths& component, bool xoz,
                                                   bool maximum) {
    return (xoz ? component.m_vecXOZ : component.m_vecXOY)[maximum ? 0 : 1];
}

// The largest check-point position and the largest section height of
// either side, each at least 0.
struct Extent {
    double length = 0.0;
    double height = 0.0;
};

Extent ExtentOf(const std::vector<CheckPointShearStrength>& points) {
    Extent extent;
    for (const CheckPointShearStrength& point : points) {
        extent.length = std::max(extent.length, point.m_dXi);
        extent.height = std::max({extent.height, point.m_Left.m_dSectHeight, point.m_Right.m_dSectHeight});
    }
    return extent;
}

void AddSegment(CVnGraphicDxf& dxf, double x1, double y1, double x2, double y2, const char* layer) {
    dxf.AddLine(CVnLine2D(CVnPoint2D(x1, y1), CVnPoint2D(x2, y2)), layer);
}

// A crack from the check point to its compressed end: from the tension
// edge to c0 below the compressed one, or a mark of height c0 when the
// point's moment had no sign.
void DrawOneCrack(CVnGraphicDxf& dxf, double x, const CheckSectShearStrength& section, const char* layer) {
    if (section.m_dCompXi <= kDrawZero) return;
    const double height = section.m_dSectHeight;
    const double c0 = section.m_dCompressHeight;
    if (section.m_bUpperCompressed == 1) {
        AddSegment(dxf, x, 0.0, section.m_dCompXi, height - c0, layer);
    } else if (section.m_bUpperCompressed == -1) {
        AddSegment(dxf, x, height, section.m_dCompXi, c0, layer);
    } else {
        AddSegment(dxf, x, 0.0, x, c0, kCrackZero);
    }
}

void DrawBox(CVnGraphicDxf& dxf, double length, double bottom, double top) {
    dxf.AddPLine({CVnPoint2D(0.0, bottom), CVnPoint2D(length, bottom), CVnPoint2D(length, top),
                  CVnPoint2D(0.0, top), CVnPoint2D(0.0, bottom)},
                 kBound, kClosed);
}

void DrawPositions(CVnGraphicDxf& dxf, const CheckPointShearStrengths& component, double base, double depth) {
    for (double support : component.m_vecSupport) AddSegment(dxf, support, base, support, base - depth, kSupport);
    for (double line : component.m_vecSpanLine) AddSegment(dxf, line, base, line, base - depth, kSpanLine);
}

}  // namespace

void CheckPointShearStrengths::AddLayers(CVnGraphicDxf& dxf) {
    dxf.AddLayer(kBound, 9);
    dxf.AddLayer(kCrackLeft, 1);
    dxf.AddLayer(kCrackRight, 1);
    dxf.AddLayer(kCrackZero, 3);
    dxf.AddLayer(kSupport, 4);
    dxf.AddLayer(kSpanLine, 2);
}

void CheckPointShearStrengths::DrawCrack(bool xoz, bool maximum, bool left, bool right, CVnGraphicDxf& dxf) const {
    const std::vector<CheckPointShearStrength>& points = Points(*this, xoz, maximum);
    const Extent extent = ExtentOf(points);
    for (const CheckPointShearStrength& point : points) {
        if (left) DrawOneCrack(dxf, point.m_dXi, point.m_Left, kCrackLeft);
        if (right) DrawOneCrack(dxf, point.m_dXi, point.m_Right, kCrackRight);
    }
    DrawBox(dxf, extent.length, 0.0, extent.height);
    DrawPositions(dxf, *this, 0.0, extent.height);
}

void CheckPointShearStrengths::DrawStrength(bool xoz, bool maximum, CVnGraphicDxf& dxf) const {
    const std::vector<CheckPointShearStrength>& points = Points(*this, xoz, maximum);
    const Extent extent = ExtentOf(points);
    double largest = 0.0;
    for (const CheckPointShearStrength& point : points) largest = std::max(largest, point.m_Left.m_dUltimate);
    // Without any resistance the diagram keeps its values as they are.
    const double scale = largest > kDrawZero ? 0.1 * extent.length / largest : 1.0;
    const double base = std::max(extent.height + 0.1 * extent.length, 6.0 * extent.height);
    std::vector<CVnPoint2D> tops;
    for (const CheckPointShearStrength& point : points) {
        const double top = base + point.m_Left.m_dUltimate * scale;
        AddSegment(dxf, point.m_dXi, base, point.m_dXi, top, kCrackLeft);
        tops.emplace_back(point.m_dXi, top);
    }
    std::stable_sort(tops.begin(), tops.end(),
                     [](const CVnPoint2D& first, const CVnPoint2D& second) { return first.x < second.x; });
    if (!tops.empty()) dxf.AddPLine(tops, kCrackLeft, kOpen);
    DrawBox(dxf, extent.length, base, base + 1.0);
    DrawPositions(dxf, *this, base, extent.height);
}

}  // namespace VnData
