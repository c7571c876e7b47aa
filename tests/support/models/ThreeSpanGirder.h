#pragma once
// A curve girder "主梁" of spans 30, 40 and 30 m along a straight line
// from (0, 0, 0) to (80000, 60000, 0), installed from its node rows:
// nodes at 0, 10, 30, 40, 50, 60, 70, 90 and 100 m, supports "ZD0" to
// "ZD3" at 0, 30, 70 and 100 m taking the section template "墩顶" over the
// piers and "端截面" at the ends, "跨中" at 50 m taking "端截面", sections
// fitted linearly between. The model supplies the two templates.
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/models/TrussModel.h"

namespace three_span_girder {

// A node row at the position (mm); a feature named "ZD…" is a support.
inline VnCompNodeData GirderRow(const char* position, const char* feature = "", const char* section = "",
                                const char* joint = "") {
    VnCompNodeData row;
    row.m_strPos = position;
    row.m_sFeatureName = feature;
    row.m_strLeftSection = section;
    row.m_strRightSection = section;
    row.m_nFitMode = 1;
    row.m_sConsStageName = joint;
    row.m_sConsStageName2 = joint;
    row.m_bSpanLine = CString(feature).Left(2) == "ZD" ? 1 : 0;
    return row;
}

// The girder, entered in the model's component table and installed; the
// mid-span node is the construction joint named, if any.
inline CVND_CurveComponent* InstallGirder(CVNM_SynModel& model, const char* midSpanJoint = "") {
    auto* girder = truss_model::AddComponent<CVND_CurveComponent>(model, "主梁");
    girder->m_strName = "主梁";
    girder->m_CtrlLine.m_Curve.m_strCurveType = "points";
    girder->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(80000, 60000, 0)});
    girder->m_vecCompNodeDataDefine = {
        GirderRow("0", "ZD0", "端截面"),   GirderRow("10000"), GirderRow("30000", "ZD1", "墩顶"),
        GirderRow("40000"),                GirderRow("50000", "跨中", "端截面", midSpanJoint),
        GirderRow("60000"),                GirderRow("70000", "ZD2", "墩顶"),
        GirderRow("90000"),                GirderRow("100000", "ZD3", "端截面"),
    };
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    girder->Install(options);
    return girder;
}

}  // namespace three_span_girder
