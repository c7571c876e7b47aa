#pragma once
// A small girder for editor tests: an elevation plane "模板" (view type
// "立面布置") 10 m long and 1 m deep, end lines "左端线" at x 0 and
// "右端线" at x 10000, edges "底缘线" at y 0 and "顶缘线" at y 1000; a
// section plane "断面" with its bottom slab line "底板" from (0, 0) to
// (1000, 0); points located by type 0; the bar materials "HRB400" and
// "HPB300". The stepped variant's "底缘线" drops by 200 at x 4000.
#include <vector>

#include "platform/arcs/CQVCSLine2.h"
#include "support/rebar/RebarEditor.h"

inline CGeneralConstructionLine SteelEditorPolyline(const char* name, int direction,
                                                    const std::vector<CDblPoint>& points) {
    CGeneralConstructionLine line;
    line.SetName(name);
    line.SetTrendType(direction);
    CQVCurve curve;
    for (size_t i = 1; i < points.size(); ++i)
        curve.AddCurveSegment(new CQVCSLine2(name, points[i - 1], points[i]), name, 1);
    line.SetCurve(curve);
    return line;
}

inline CReferencePlaneGroup SteelEditorGroup(bool steppedBottom = false) {
    const std::vector<CDblPoint> bottom = steppedBottom
                                              ? std::vector<CDblPoint>{{0, 0}, {4000, 0}, {4000, -200}, {10000, -200}}
                                              : std::vector<CDblPoint>{{0, 0}, {10000, 0}};
    CReferencePlaneGroup group;
    group.AddReferencePlane("模板", {RebarTestLine("左端线", 1, {0, bottom.front().y}, {0, 1000}),
                                     RebarTestLine("右端线", 1, {10000, bottom.back().y}, {10000, 1000}),
                                     RebarTestLine("顶缘线", 2, {0, 1000}, {10000, 1000}),
                                     SteelEditorPolyline("底缘线", 2, bottom)});
    group.AddProfileReferencePlane("断面", {RebarTestLine("底板", 2, {0, 0}, {1000, 0})}, {},
                                   CReferencePlaneItem::RP_SECTION);
    return group;
}

struct SteelEditorFixture : RebarEditor {
    explicit SteelEditorFixture(bool steppedBottom = false, bool kangJian = false)
        : RebarEditor(kangJian, SteelEditorGroup(steppedBottom)) {
        document->SetPointLocateType(0);
    }
    CString AddElevationViewport(const char* name = "立面") { return AddViewport(name, "立面布置", "模板"); }
    CString AddSectionViewport(const char* name = "断面") { return AddViewport(name, "断面布置", "断面"); }

    std::vector<CString> materials{"HRB400", "HPB300"};
};
