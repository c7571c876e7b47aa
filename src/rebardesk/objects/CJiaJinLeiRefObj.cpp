#include "rebardesk/objects/CJiaJinLeiRefObj.h"

#include "platform/afx/CArchive.h"
#include "editor/inputshell/SVTool.h"
#include "platform/numerics/CLine2.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/dialogs/CJiaJinLeiDlg.h"
#include "rebardesk/dialogs/CSimpleInputDialogEx.h"
#include "rebardesk/drawing/SteelEntityBuilder.h"
#include "rebardesk/objects/DistributedLayoutTools.h"
#include "rebardesk/objects/DistributedObjectEdit.h"
#include "rebardesk/objects/DistributedRowArchive.h"
#include "modelkeeper/core/RecordFields.h"

IMPLEMENT_SERIAL(CJiaJinLeiRefObj, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

namespace {

// A rib plate's fields, in stored order.
const auto& JiaJinLeiPlateFields() {
    using record_fields::Field;
    using P = JiaJinLeiPlateInfo;
    static const auto table = record_fields::Fields(
        Field("m_masterName", &P::m_masterName), Field("m_typeName", &P::m_typeName), Field("m_typeId", &P::m_typeId),
        Field("m_layoutSide", &P::m_layoutSide), Field("m_nValue", &P::m_nValue));
    return table;
}

// The rib plates: their count, then each plate's fields.
struct JiaJinLeiPlatesArchive {
    static void Archive(CArchive& ar, std::vector<JiaJinLeiPlateInfo>& plates) {
        if (ar.IsStoring())
            ar << static_cast<int>(plates.size());
        else
            plates.resize(static_cast<std::size_t>(ReadStoredCount(ar)));
        for (JiaJinLeiPlateInfo& plate : plates) record_fields::ArchiveFieldsInPlace(ar, plate, JiaJinLeiPlateFields());
    }
};

// The rib row's own layout field.
const auto& JiaJinLeiOwnFields() {
    static const auto table = record_fields::Fields(
        record_fields::Field("m_plates", &JiaJinLeiLayoutData::m_plates).StoredAs<JiaJinLeiPlatesArchive>());
    return table;
}

// The layout in the archive: its own fields, then the part every row shares.
struct JiaJinLeiLayoutTable {
    static const auto& Of() {
        static const auto table = std::tuple_cat(JiaJinLeiOwnFields(), DistributedLayoutTail<JiaJinLeiLayoutData>());
        return table;
    }
};

}  // namespace

CJiaJinLeiRefObj::CJiaJinLeiRefObj() { SetUniqueID(SVTool::CreateGUIDTag()); }

void CJiaJinLeiRefObj::Serialize(CArchive& ar) {
    CDrawableObject::Serialize(ar);
    SerializeDistributedRow<JiaJinLeiLayoutTable>(ar, *this);
}

void CJiaJinLeiRefObj::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CJiaJinLeiRefObj*>(source);
    if (!other || other == this) return;
    CopyDistributedRow<JiaJinLeiLayoutTable>(*this, *other);
}

BOOL CJiaJinLeiRefObj::Translate(double dx, double dy) {
    m_layout.Translate(dx, dy);
    return TRUE;
}

BOOL CJiaJinLeiRefObj::Offset(double distance) {
    m_layout.Translate(distance, 0);
    return TRUE;
}

BOOL CJiaJinLeiRefObj::Stretch(const CDblPoint& from, const CDblPoint& to) {
    m_layout.Translate(to.x - from.x, to.y - from.y);
    return TRUE;
}

BOOL CJiaJinLeiRefObj::Mirror(const CLine2& axis) {
    m_layout.Mirror(axis.m_pt1.x, axis.m_pt1.y, axis.m_pt2.x, axis.m_pt2.y);
    return TRUE;
}

void CJiaJinLeiRefObj::RefreshLayout() {
    RefreshDistributedLayout(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_end, m_layout.m_values,
                             m_groups);
}

void CJiaJinLeiRefObj::CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const {
    CollectDistributedPositions(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_values, positions);
}

int CJiaJinLeiRefObj::CollectGroupPoints(std::vector<CDblPoint>& points) const {
    return CollectDistributedGroupPoints(m_groups, points);
}

void CJiaJinLeiRefObj::UpdateDraw() {
    JiaJinLeiLayoutData& defaults = GetJiaJinLeiDefaults();
    defaults = m_layout;
    defaults.m_values.clear();
}

void CJiaJinLeiRefObj::UpdateDraw(CQVPreDesktopPlane* plane, CP0DataBase* document) {
    UpdateDraw();
    SteelEntityBuilder builder(this, dynamic_cast<CGeneralSteelP0Data*>(document));
    SteelEntityBuilder::EntityList entities, dimensions;
    if (builder.BuildJiaJinLei(entities, dimensions)) AddBuiltEntities(plane, *this, entities, dimensions);
}

BOOL CJiaJinLeiRefObj::OnDimEditImp(CQVPreDataBaseDialog* dialog) {
    if (!DistributedEditAllowed(*this, m_linkState)) return FALSE;
    if (const auto* input = dynamic_cast<const CSimpleInputDialogEx*>(dialog)) return ApplySpacingEdit(input);
    if (const auto* ribs = dynamic_cast<const CJiaJinLeiDlg*>(dialog)) return ApplyPropertyDialog(ribs);
    return FALSE;
}

int CJiaJinLeiRefObj::ApplyPropertyDialog(const CJiaJinLeiDlg* dialog) {
    if (!dialog) return 0;
    return EditDistributedObject(*this, [dialog](CJiaJinLeiRefObj& rib) { rib.m_layout.m_plates = dialog->m_vecPlates; });
}

int CJiaJinLeiRefObj::ApplySpacingEdit(const CSimpleInputDialogEx* dialog) {
    if (!dialog) return 0;
    const CString& text = dialog->m_strResult.IsEmpty() ? dialog->m_strInput : dialog->m_strResult;
    std::vector<double> values = m_layout.m_values;
    if (!EditDistributedSpacing(values, m_layout.m_end, m_groups, dialog->m_nEditTag, text)) return 0;
    return EditDistributedObject(*this, [&values](CJiaJinLeiRefObj& rib) {
        rib.m_layout.m_values = values;
        rib.m_layout.UpdateEndPoint();
    });
}

void UnbindJiaJinLeiPoints(CJiaJinLeiRefObj* object) {
    if (!object) return;
    CRefLinePoint& start = object->m_layout.m_start;
    CRefLinePoint& end = object->m_layout.m_end;
    start.SetPoint(start.GetPoint(), CString(), CString());
    end.SetPoint(end.GetPoint(), CString(), CString());
}

JiaJinLeiLayoutData& GetJiaJinLeiDefaults() {
    static JiaJinLeiLayoutData defaults;
    return defaults;
}
