#include "rebardesk/objects/CGuJinRefObj.h"

#include <algorithm>
#include <cstdlib>

#include "platform/afx/CArchive.h"
#include "platform/cellview/CExpressionCaculator.h"
#include "editor/inputdesk/CP0Data.h"
#include "editor/inputshell/SVTool.h"
#include "platform/numerics/CLine2.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/RefLineTools.h"
#include "rebardesk/objects/DistributedRowArchive.h"
#include "modelkeeper/core/RecordFields.h"
#include "rebardesk/dialogs/CGJJiaMiDlg.h"
#include "rebardesk/dialogs/CLayotSimplyDlg.h"
#include "rebardesk/dialogs/CSimpleInputDialogEx.h"
#include "rebardesk/drawing/SteelEntityBuilder.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/DistributedLayoutTools.h"
#include "rebardesk/objects/DistributedObjectEdit.h"

IMPLEMENT_SERIAL(CGuJinRefObj, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

namespace {

// A zone bound: a plain number, or a formula of the end lines L and R.
bool GuJinZoneBound(const CString& text, const CExpressionCaculator& calculator, double& value) {
    if (text.Find('L') < 0 && text.Find('R') < 0) {
        value = std::atof(text.GetString());
        return true;
    }
    CString message;
    return calculator.Calculate(text, value, message);
}

// The stirrup's own layout fields, in stored order.
const auto& GuJinOwnFields() {
    using record_fields::Field;
    using L = GuJinLayoutData;
    static const auto table = record_fields::Fields(
        Field("m_diameter", &L::m_diameter), Field("m_legCount", &L::m_legCount), Field("m_grade", &L::m_grade),
        Field("m_kind", &L::m_kind), Field("m_hDiameter", &L::m_hDiameter), Field("m_hLegCount", &L::m_hLegCount),
        Field("m_subSection", &L::m_subSection));
    return table;
}

// The layout in the archive: its own fields, then the part every row shares.
struct GuJinLayoutTable {
    static const auto& Of() {
        static const auto table = std::tuple_cat(GuJinOwnFields(), DistributedLayoutTail<GuJinLayoutData>());
        return table;
    }
};

}  // namespace

CGuJinRefObj::CGuJinRefObj() { SetUniqueID(SVTool::CreateGUIDTag()); }

void CGuJinRefObj::Serialize(CArchive& ar) {
    CDrawableObject::Serialize(ar);
    SerializeDistributedRow<GuJinLayoutTable>(ar, *this);
}

void CGuJinRefObj::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CGuJinRefObj*>(source);
    if (!other || other == this) return;
    CopyDistributedRow<GuJinLayoutTable>(*this, *other);
}

BOOL CGuJinRefObj::Translate(double dx, double dy) {
    m_layout.Translate(dx, dy);
    return TRUE;
}

BOOL CGuJinRefObj::Offset(double distance) {
    m_layout.Translate(distance, 0);
    return TRUE;
}

BOOL CGuJinRefObj::Stretch(const CDblPoint& from, const CDblPoint& to) {
    m_layout.Translate(to.x - from.x, to.y - from.y);
    return TRUE;
}

BOOL CGuJinRefObj::Mirror(const CLine2& axis) {
    m_layout.Mirror(axis.m_pt1.x, axis.m_pt1.y, axis.m_pt2.x, axis.m_pt2.y);
    return TRUE;
}

void CGuJinRefObj::RefreshLayout() {
    RefreshDistributedLayout(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_end, m_layout.m_values,
                             m_groups);
}

void CGuJinRefObj::CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const {
    CollectDistributedPositions(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_values, positions);
}

int CGuJinRefObj::CollectGroupPoints(std::vector<CDblPoint>& points) const {
    return CollectDistributedGroupPoints(m_groups, points);
}

bool CGuJinRefObj::SameValueLists(const std::vector<double>& first, const std::vector<double>& second, bool ordered) {
    if (first.size() != second.size()) return false;
    if (ordered) return first == second;
    std::vector<bool> matched(second.size(), false);
    for (double value : first) {
        size_t i = 0;
        while (i < second.size() && (matched[i] || second[i] != value)) ++i;
        if (i == second.size()) return false;
        matched[i] = true;
    }
    return true;
}

void CGuJinRefObj::UpdateDraw() {
    SteelBarDefaults& defaults = GetDefaultGuJinGrade(nullptr);
    defaults.Set(m_layout.m_diameter, m_layout.m_legCount, m_layout.m_grade);
}

void CGuJinRefObj::UpdateDraw(CQVPreDesktopPlane* plane, CP0DataBase* document) {
    UpdateDraw();
    SteelEntityBuilder builder(this, dynamic_cast<CGeneralSteelP0Data*>(document));
    SteelEntityBuilder::EntityList entities, dimensions;
    if (builder.BuildGuJin(entities, dimensions)) AddBuiltEntities(plane, *this, entities, dimensions);
}

BOOL CGuJinRefObj::OnDimEditImp(CQVPreDataBaseDialog* dialog) {
    if (!DistributedEditAllowed(*this, m_linkState)) return FALSE;
    if (const auto* property = dynamic_cast<const CLayotSimplyDlg*>(dialog)) return ApplyPropertyDialog(property);
    if (const auto* input = dynamic_cast<const CSimpleInputDialogEx*>(dialog)) return ApplySpacingEdit(input);
    if (const auto* densify = dynamic_cast<const CGJJiaMiDlg*>(dialog)) return ApplyDensification(densify);
    return FALSE;
}

int CGuJinRefObj::ApplyPropertyDialog(const CLayotSimplyDlg* dialog) {
    if (!dialog) return 0;
    return EditDistributedObject(*this, [dialog](CGuJinRefObj& stirrup) {
        GuJinLayoutData& layout = stirrup.m_layout;
        layout.m_diameter = dialog->m_dDiameter;
        layout.m_legCount = dialog->m_nLegCount;
        layout.m_grade = dialog->m_strGrade;
        layout.SetTypeByName(dialog->m_strKind);
        layout.m_hDiameter = dialog->m_dHorizontalDiameter;
        layout.m_hLegCount = dialog->m_nHorizontalLegCount;
        layout.m_subSection = dialog->m_strSubSection;
    });
}

int CGuJinRefObj::ApplySpacingEdit(const CSimpleInputDialogEx* dialog) {
    if (!dialog) return 0;
    const CString& text = dialog->m_strResult.IsEmpty() ? dialog->m_strInput : dialog->m_strResult;
    std::vector<double> values = m_layout.m_values;
    if (!EditDistributedSpacing(values, m_layout.m_end, m_groups, dialog->m_nEditTag, text)) return 0;
    return EditDistributedObject(*this, [&values](CGuJinRefObj& stirrup) {
        stirrup.m_layout.m_values = values;
        stirrup.m_layout.UpdateEndPoint();
    });
}

int CGuJinRefObj::ApplyDensification(const CGJJiaMiDlg* dialog) {
    const auto* document = dynamic_cast<const CP0Data*>(GetP0Data());
    CGeneralConstructionLine left;
    CGeneralConstructionLine right;
    if (!document || !document->FindRefLine(GetRefPlaneKey(), RefLineCodeToName("L", true), left) ||
        !document->FindRefLine(GetRefPlaneKey(), RefLineCodeToName("R", true), right) || !dialog)
        return 0;
    CExpressionCaculator calculator;
    CString number;
    number.Format("%g", left.GetStartPoint().x);
    calculator.SetVariable("L", number);
    number.Format("%g", right.GetStartPoint().x);
    calculator.SetVariable("R", number);
    double zoneStart = 0;
    double zoneEnd = 0;
    if (!GuJinZoneBound(dialog->m_strZoneStart, calculator, zoneStart) ||
        !GuJinZoneBound(dialog->m_strZoneEnd, calculator, zoneEnd))
        return 0;
    const double spacing = std::atof(dialog->m_strSpacing.GetString());
    std::vector<double> values = m_layout.m_values;
    if (!DensifyDistributedValues(m_layout.m_start.GetPoint().x, values, zoneStart, zoneEnd, spacing)) return 0;
    return EditDistributedObject(*this, [&values](CGuJinRefObj& stirrup) {
        stirrup.m_layout.m_values = values;
        stirrup.m_layout.UpdateEndPoint();
    });
}

void UnbindGuJinPoints(CGuJinRefObj* object) {
    if (!object) return;
    CRefLinePoint& start = object->m_layout.m_start;
    CRefLinePoint& end = object->m_layout.m_end;
    start.SetPoint(start.GetPoint(), CString(), CString());
    end.SetPoint(end.GetPoint(), CString(), CString());
}

SteelBarDefaults& GetDefaultGuJinGrade(const CP0DataBase* document) {
    return GetDefaultBarGrade(kSteelBarDefaultsStirrup, document);
}
