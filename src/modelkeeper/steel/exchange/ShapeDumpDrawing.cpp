#include "modelkeeper/steel/exchange/ShapeDumpDrawing.h"

#include <memory>
#include <numeric>

#include "modelkeeper/steel/base/CVnLayoutObject.h"
#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/ShapeData.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/arcs/QVMonitor.h"

namespace {

void ShapeDrawingShowCurve(const CQVCurve& curve, const CString& label, int colour) {
    qv::Monitor(curve, 0, 1e-4, 1);
    MonitorAddText2(curve.StartPoint(), label, 0, 0, colour);
}

// The points of the shape marked at (z, y) in the colour.
void ShapeDrawingMarkAt(const ShapeData& shape, double x, unsigned id, int colour) {
    CDblPoint3 point;
    if (!GetSpatialPoint(shape.GetUsedCurve2(), shape.GetUsedCurve1(), x, point)) return;
    CString text;
    text.Format("%d", static_cast<int>(id));
    MonitorAddPoint2(CDblPoint(point.z, point.y), text, colour);
}

}  // namespace

void ShapeDumpDrawLines(const ConstructionLineMap& lines, double dx, double dy) {
    for (const auto& [name, line] : lines) {
        CQVCurve curve = line.m_Curve;
        curve.SelfMove(dx, dy);
        ShapeDrawingShowCurve(curve, name, 0);
    }
}

void ShapeDumpDrawShape(const std::vector<CDblPoint>& points, const CString& label, int colour) {
    if (points.size() < 2) return;
    std::unique_ptr<CQVCurve> curve(NewPolylineCurve(points));
    if (curve) ShapeDrawingShowCurve(*curve, label, colour);
}

void ShapeDumpDrawSection(const CVnSteel& object, const std::vector<const CVnLayoutObject*>& objects) {
    std::vector<double> lengths;
    object.GetCompLenVec(lengths);
    const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    double start = 0;
    double end = total;
    ShapeDumpDrawLines(object.GetDMRefPlaneList(start), 0, 0);
    ShapeDumpDrawLines(object.GetDMRefPlaneList(end), 0, 0);
    for (const CVnLayoutObject* layoutObject : objects)
        for (const CVnLayoutItem& layout : layoutObject->GetLayout()) {
            const ShapeData* found = layoutObject->FindItemShape(layout.m_nInstanceID);
            if (!found) continue;
            const ShapeData& shape = *found;
            const bool hasPoints = !shape.m_vecPointA.empty() || !shape.m_vecPointB.empty();
            const double x = hasPoints ? shape.GetUsedCurve2().StartPoint().x : 0;
            ShapeDrawingMarkAt(shape, x, layout.m_nInstanceID, 255);
            ShapeDrawingMarkAt(shape, total, layout.m_nInstanceID, 65280);
        }
}
