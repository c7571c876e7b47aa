#include "rebardesk/objects/CLMSteelRefDataObject.h"

#include <algorithm>
#include <cmath>

#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/arcs/CQVCurveServices.h"
#include "modelkeeper/core/RecordFields.h"
#include "editor/inputdesk/CP0Data.h"
#include "editor/inputshell/PrintEx.h"
#include "editor/inputshell/SVTool.h"
#include "rebardesk/drawing/SteelEntityBuilder.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"

IMPLEMENT_SERIAL(CLMSteelRefDataObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

const int CLMSteelRefDataObject::m_sArchiveVersion = 1;

namespace {

using record_fields::Field;
using record_fields::Fields;

// The bar's shape curve by the curve's own archive form.
struct BarCurveArchive {
    static void Archive(CArchive& ar, CQVCurve& curve) { qv::Serialize(ar, curve); }
};

// The fields after the framework part and the version, in stored order.
const auto& LMSteelStoredFields() {
    using B = CLMSteelRefDataObject;
    static const auto table = Fields(
        Field("m_dDiameter", &B::m_dDiameter), Field("m_strGrade", &B::m_strGrade),
        Field("m_nFirstAttribute", &B::m_nFirstAttribute), Field("m_nSecondAttribute", &B::m_nSecondAttribute),
        Field("m_nXieJin", &B::m_nXieJin), Field("m_nSide", &B::m_nSide), Field("m_nItemTag", &B::m_nItemTag),
        Field("m_nControlPointIndex", &B::m_nControlPointIndex), Field("m_vecSectionItemID", &B::m_vecSectionItemID),
        Field("m_vecSpacing", &B::m_vecSpacing), Field("m_vecControlPoint", &B::m_vecControlPoint),
        Field("m_Curve", &B::m_Curve).StoredAs<BarCurveArchive>());
    return table;
}

// Copied with the stored ones, never stored: the layout marks and the
// dimension groups that data in rebuilds from the model.
const auto& LMSteelCopiedFields() {
    using B = CLMSteelRefDataObject;
    static const auto table = Fields(
        Field("m_nIgnore", &B::m_nIgnore), Field("m_nBentUp", &B::m_nBentUp),
        Field("m_strTemplateName", &B::m_strTemplateName), Field("m_nLinkState", &B::m_nLinkState),
        Field("m_nCircleLayout", &B::m_nCircleLayout), Field("m_dCircleSpacing", &B::m_dCircleSpacing),
        Field("m_nCircleCount", &B::m_nCircleCount), Field("m_vecDimGroup", &B::m_vecDimGroup));
    return table;
}

}  // namespace

void CLMSteelRefDataObject::Serialize(CArchive& ar) {
    CDrawableObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_sArchiveVersion;
        record_fields::ArchiveFieldsInPlace(ar, *this, LMSteelStoredFields());
        return;
    }
    int version = 0;
    ar >> version;
    if (version != m_sArchiveVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    // Read into a scratch object first, so that a damaged archive leaves
    // this one as it was.
    CLMSteelRefDataObject read;
    record_fields::ArchiveFieldsInPlace(ar, read, LMSteelStoredFields());
    record_fields::MoveFields(*this, read, LMSteelStoredFields());
}

void CLMSteelRefDataObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(source);
    if (!bar || bar == this) return;
    record_fields::CopyFields(*this, *bar, LMSteelStoredFields());
    record_fields::CopyFields(*this, *bar, LMSteelCopiedFields());
}

CP0Data* CLMSteelRefDataObject::Document() const { return dynamic_cast<CP0Data*>(GetP0Data()); }

void CLMSteelRefDataObject::SetControlPoints(const std::vector<CRefLinePoint>& points) {
    m_vecControlPoint = points;
    CP0Data* document = Document();
    for (CRefLinePoint& point : m_vecControlPoint) {
        point.SetOwner(document, GetRefPlaneKey());
        point.Update();
    }
}

void CLMSteelRefDataObject::SetControlPointsFromPoints(const std::vector<CDblPoint>& points) {
    CP0Data* document = Document();
    m_vecControlPoint.clear();
    for (const CDblPoint& at : points) {
        CRefLinePoint point;
        point.SetOwner(document, GetRefPlaneKey());
        point.SetPoint(at, CString(), CString());
        m_vecControlPoint.push_back(point);
    }
}

void CLMSteelRefDataObject::GetControlPoints(std::vector<CDblPoint>& points) const {
    points.clear();
    for (const CRefLinePoint& point : m_vecControlPoint) points.push_back(point.GetPoint());
}

void CLMSteelRefDataObject::SnapToVertical(CRefLinePoint& point) const {
    // Type 5: the vertical lines that inclined bars hang from.
    point.RebindX(5);
}

void CLMSteelRefDataObject::SetControlPoint(int index, const CDblPoint& at) {
    if (index < 0 || index >= static_cast<int>(m_vecControlPoint.size())) return;
    CRefLinePoint& point = m_vecControlPoint[index];
    point.SetOwner(Document(), GetRefPlaneKey());
    point.SetPoint(at, CString(), CString());
    if (IsStraightXieJin()) SnapToVertical(point);
}

void CLMSteelRefDataObject::SetItemTag(int tag) {
    m_nItemTag = tag;
    CP0DataBase* document = GetP0Data();
    if (!document || m_vecSectionItemID.empty()) return;
    document->BeginTransaction();
    for (unsigned id : m_vecSectionItemID) {
        auto* item = dynamic_cast<CSteelSectionItemRefObject*>(document->Open(id));
        if (!item) continue;
        item->m_Instance.SetLayoutFlag(tag);
        document->Close(nullptr, item, true);
    }
    document->Commit();
}

int CLMSteelRefDataObject::IsRising() const {
    if (m_vecControlPoint.size() < 2) return 0;
    CDblPoint left = m_vecControlPoint[0].GetPoint();
    CDblPoint right = m_vecControlPoint[1].GetPoint();
    if (right.x < left.x) std::swap(left, right);
    const double angle = std::atan2(right.y - left.y, right.x - left.x);
    return SVTool::IsLittler(angle, 0) ? 0 : 1;
}

void CLMSteelRefDataObject::RemoveZeroEntries() {
    for (size_t i = m_vecSpacing.size(); i-- > 1;) {
        if (SVTool::IsEqual(m_vecSpacing[i], 0)) m_vecSpacing.erase(m_vecSpacing.begin() + static_cast<long>(i));
    }
}

bool CLMSteelRefDataObject::GetXRange(double& left, double& right) const {
    left = right = 0;
    std::vector<CDblPoint> points;
    if (!m_Curve.IsEmpty()) {
        const CDblRect extent = qv::Extent(m_Curve);
        left = extent.left;
        right = extent.right;
        return true;
    }
    GetControlPoints(points);
    if (points.empty()) {
        printEx(0, "查询钢筋 %s 曲线X坐标范围失败", GetName().GetString());
        return false;
    }
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const CDblPoint& a, const CDblPoint& b) { return a.x < b.x; });
    left = low->x;
    right = high->x;
    return true;
}

void CLMSteelRefDataObject::GetItemInstanceMap(std::map<unsigned, SteelBarInstance>& instances) const {
    instances.clear();
    const CP0DataBase* document = GetP0Data();
    if (!document) return;
    for (unsigned id : m_vecSectionItemID) {
        const auto* item = dynamic_cast<const CSteelSectionItemRefObject*>(document->Find(id));
        if (!item) continue;
        SteelBarInstance instance = item->m_Instance;
        instance.SetLayoutFlag(m_nItemTag);
        instances.emplace(id, instance);
    }
}

void CLMSteelRefDataObject::GetSectionInstances(std::vector<SteelBarInstance>& instances) const {
    std::map<unsigned, SteelBarInstance> byID;
    GetItemInstanceMap(byID);
    for (unsigned id : m_vecSectionItemID) {
        const auto found = byID.find(id);
        if (found != byID.end()) instances.push_back(found->second);
    }
}

void CLMSteelRefDataObject::UpdateDraw() {
    const bool straight = IsStraightXieJin();
    GetDefaultBarGrade(straight ? 1 : 0).Set(m_dDiameter, static_cast<int>(m_vecSectionItemID.size()), m_strGrade);
    if (straight) BuildDimGroups();
}

void CLMSteelRefDataObject::UpdateDraw(CQVPreDesktopPlane* plane, CP0DataBase* document) {
    UpdateDraw();
    SteelEntityBuilder builder(this, dynamic_cast<CGeneralSteelP0Data*>(document));
    SteelEntityBuilder::EntityList entities, dimensions;
    if (builder.BuildLMSteel(entities, dimensions)) AddBuiltEntities(plane, *this, entities, dimensions);
}

SteelBarDefaults& GetDefaultBarGrade(int kind, const CP0DataBase* document) {
    static SteelBarDefaults defaults[4];
    SteelBarDefaults& record = defaults[kind == 0 || kind == 1 || kind == kSteelBarDefaultsStirrup ? kind : 2];
    if (document && record.m_strGrade.IsEmpty()) {
        if (const CVnSteelBar* steel = FindSteelData(document->GetSteelPath())) {
            std::vector<CString> names;
            steel->GetMaterialNameVec(names);
            if (!names.empty()) record.m_strGrade = names.front();
        }
    }
    return record;
}
