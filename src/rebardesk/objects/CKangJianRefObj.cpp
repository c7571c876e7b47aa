#include "rebardesk/objects/CKangJianRefObj.h"

#include "platform/afx/CArchive.h"
#include "editor/inputshell/SVTool.h"
#include "platform/numerics/CLine2.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/dialogs/CKangJianDlg.h"
#include "rebardesk/dialogs/CSimpleInputDialogEx.h"
#include "rebardesk/drawing/SteelEntityBuilder.h"
#include "rebardesk/objects/DistributedLayoutTools.h"
#include "rebardesk/objects/DistributedObjectEdit.h"
#include "rebardesk/objects/DistributedRowArchive.h"
#include "modelkeeper/core/RecordFields.h"

IMPLEMENT_SERIAL(CKangJianRefObj, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

namespace {

// The connector's own layout fields, in stored order.
const auto& KangJianOwnFields() {
    using record_fields::Field;
    using L = KangJianLayoutData;
    static const auto table = record_fields::Fields(
        Field("m_diameter", &L::m_diameter), Field("m_count", &L::m_count), Field("m_kind", &L::m_kind),
        Field("m_tensileStrength", &L::m_tensileStrength), Field("m_holeDiameter", &L::m_holeDiameter),
        Field("m_elasticModulus", &L::m_elasticModulus), Field("m_subSection", &L::m_subSection),
        Field("m_plateThickness", &L::m_plateThickness), Field("m_plateMaterial", &L::m_plateMaterial),
        Field("m_barMaterial", &L::m_barMaterial));
    return table;
}

// The layout in the archive: its own fields, then the part every row shares.
struct KangJianLayoutTable {
    static const auto& Of() {
        static const auto table = std::tuple_cat(KangJianOwnFields(), DistributedLayoutTail<KangJianLayoutData>());
        return table;
    }
};

}  // namespace

CKangJianRefObj::CKangJianRefObj() { SetUniqueID(SVTool::CreateGUIDTag()); }

void CKangJianRefObj::Serialize(CArchive& ar) {
    CDrawableObject::Serialize(ar);
    SerializeDistributedRow<KangJianLayoutTable>(ar, *this);
}

void CKangJianRefObj::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CKangJianRefObj*>(source);
    if (!other || other == this) return;
    CopyDistributedRow<KangJianLayoutTable>(*this, *other);
}

BOOL CKangJianRefObj::Translate(double dx, double dy) {
    m_layout.Translate(dx, dy);
    return TRUE;
}

BOOL CKangJianRefObj::Offset(double distance) {
    m_layout.Translate(distance, 0);
    return TRUE;
}

BOOL CKangJianRefObj::Stretch(const CDblPoint& from, const CDblPoint& to) {
    m_layout.Translate(to.x - from.x, to.y - from.y);
    return TRUE;
}

BOOL CKangJianRefObj::Mirror(const CLine2& axis) {
    m_layout.Mirror(axis.m_pt1.x, axis.m_pt1.y, axis.m_pt2.x, axis.m_pt2.y);
    return TRUE;
}

void CKangJianRefObj::RefreshLayout() {
    RefreshDistributedLayout(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_end, m_layout.m_values,
                             m_groups);
}

void CKangJianRefObj::CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const {
    CollectDistributedPositions(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_values, positions);
}

int CKangJianRefObj::CollectGroupPoints(std::vector<CDblPoint>& points) const {
    return CollectDistributedGroupPoints(m_groups, points);
}

void CKangJianRefObj::UpdateDraw() {
    KangJianLayoutData& defaults = GetKangJianDefaults();
    defaults = m_layout;
    defaults.m_values.clear();
}

void CKangJianRefObj::UpdateDraw(CQVPreDesktopPlane* plane, CP0DataBase* document) {
    UpdateDraw();
    SteelEntityBuilder builder(this, dynamic_cast<CGeneralSteelP0Data*>(document));
    SteelEntityBuilder::EntityList entities, dimensions;
    if (builder.BuildKangJian(entities, dimensions)) AddBuiltEntities(plane, *this, entities, dimensions);
}

BOOL CKangJianRefObj::OnDimEditImp(CQVPreDataBaseDialog* dialog) {
    if (!DistributedEditAllowed(*this, m_linkState)) return FALSE;
    if (const auto* input = dynamic_cast<const CSimpleInputDialogEx*>(dialog)) return ApplySpacingEdit(input);
    if (const auto* property = dynamic_cast<const CKangJianDlg*>(dialog)) return ApplyPropertyDialog(property);
    return FALSE;
}

int CKangJianRefObj::ApplyPropertyDialog(const CKangJianDlg* dialog) {
    if (!dialog) return 0;
    return EditDistributedObject(*this, [dialog](CKangJianRefObj& connector) {
        KangJianLayoutData& layout = connector.m_layout;
        const bool plates = layout.m_kind != 0;
        layout.m_diameter = plates ? dialog->m_dBarDiameter : dialog->m_dStudDiameter;
        layout.m_count = plates ? dialog->m_nPlateColumns : dialog->m_nStudCount;
        layout.m_tensileStrength = dialog->m_dTensileStrength;
        layout.m_holeDiameter = dialog->m_dHoleDiameter;
        layout.m_elasticModulus = dialog->m_dElasticModulus;
        layout.m_plateThickness = dialog->m_dPlateThickness;
        layout.m_subSection = dialog->m_strSubSection;
        layout.m_plateMaterial = dialog->m_strPlateMaterial;
        layout.m_barMaterial = dialog->m_strBarMaterial;
    });
}

int CKangJianRefObj::ApplySpacingEdit(const CSimpleInputDialogEx* dialog) {
    if (!dialog) return 0;
    const CString& text = dialog->m_strResult.IsEmpty() ? dialog->m_strInput : dialog->m_strResult;
    std::vector<double> values = m_layout.m_values;
    if (!EditDistributedSpacing(values, m_layout.m_end, m_groups, dialog->m_nEditTag, text)) return 0;
    return EditDistributedObject(*this, [&values](CKangJianRefObj& connector) {
        connector.m_layout.m_values = values;
        connector.m_layout.UpdateEndPoint();
    });
}

void UnbindKangJianPoints(CKangJianRefObj* object) {
    if (!object) return;
    CRefLinePoint& start = object->m_layout.m_start;
    CRefLinePoint& end = object->m_layout.m_end;
    start.SetPoint(start.GetPoint(), CString(), CString());
    end.SetPoint(end.GetPoint(), CString(), CString());
}

KangJianLayoutData& GetKangJianDefaults() {
    static KangJianLayoutData defaults;
    return defaults;
}

std::vector<CString> GetSubSecNamesAtKangJian(const CKangJianRefObj& object) {
    return CollectSubSectionNamesAt(object.GetP0Data(), object.GetRefPlaneKey(), object.m_layout.m_start);
}
