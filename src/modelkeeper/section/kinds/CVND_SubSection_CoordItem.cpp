#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVND_SubSection_CoordItem, CObject, 1)

namespace {
constexpr int kSubSectionCoordItemVersion = 2;
// The first stored form had no material area.
constexpr int kMaterialAreaVersion = 2;
}  // namespace

// The item has no JSON form and no comparison. The polygon cache is only
// copied, never stored: loading empties it.
const auto& CVND_SubSection_CoordItem::FieldTable() {
    using Item = CVND_SubSection_CoordItem;
    using record_fields::Field;
    using record_fields::kCopy;
    static const auto table = record_fields::Fields(
        Field("m_CoorList", &Item::m_CoorList), Field("m_EdgeList", &Item::m_EdgeList),
        Field("m_strName", &Item::m_strName), Field("m_fArea", &Item::m_fArea), Field("m_fIy", &Item::m_fIy),
        Field("m_fIz", &Item::m_fIz), Field("m_fJ", &Item::m_fJ), Field("m_fShearAreaY", &Item::m_fShearAreaY),
        Field("m_fShearAreaZ", &Item::m_fShearAreaZ), Field("m_fUpDistance", &Item::m_fUpDistance),
        Field("m_fDownDistance", &Item::m_fDownDistance), Field("m_fLeftDistance", &Item::m_fLeftDistance),
        Field("m_fRightDistance", &Item::m_fRightDistance), Field("m_fKu", &Item::m_fKu), Field("m_fKd", &Item::m_fKd),
        Field("m_fRou", &Item::m_fRou), Field("m_fxC", &Item::m_fxC), Field("m_fyC", &Item::m_fyC),
        Field("m_Mesh", &Item::m_Mesh), Field("m_ValidWidthResult", &Item::m_ValidWidthResult),
        Field("m_nTriangleNum", &Item::m_nTriangleNum), Field("m_fAreaM", &Item::m_fAreaM).Since(kMaterialAreaVersion),
        Field("m_vecPolygon", &Item::m_vecPolygon).Without(record_fields::kEveryForm & ~kCopy));
    return table;
}

CVND_SubSection_CoordItem::CVND_SubSection_CoordItem(const CVND_SubSection_CoordItem& other) : CObject() {
    Copy(other);
}

CVND_SubSection_CoordItem& CVND_SubSection_CoordItem::operator=(const CVND_SubSection_CoordItem& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_CoordItem* CVND_SubSection_CoordItem::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    auto* item = dynamic_cast<CVND_SubSection_CoordItem*>(created.get());
    if (!item) return nullptr;
    created.release();
    item->Copy(*this);
    return item;
}

void CVND_SubSection_CoordItem::Copy(const CVND_SubSection_CoordItem& other) {
    if (&other != this) record_fields::CopyFields(*this, other, FieldTable());
}

void CVND_SubSection_CoordItem::Clear() {
    m_CoorList.clear();
    m_EdgeList.clear();
    m_vecPolygon.clear();
}

// Loaded in place, as before: the item's copy would clone its edges and
// mesh twice over.
void CVND_SubSection_CoordItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionCoordItemVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable(), version);
    if (ar.IsLoading()) m_vecPolygon.clear();
}

void CVND_SubSection_CoordItem::ExportXml(CXmlFileWriter& writer) const {
    writer.BeginElement(CString("顶点") + "表", false);
    for (const CVND_SectionCoor& point : m_CoorList) {
        writer.BeginElement("顶点", true);
        point.ExportXmlFile(writer);
        writer.EndElement();
    }
    writer.EndElement();
    writer.BeginElement(CString("边") + "表", false);
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (!edge) continue;
        writer.BeginElement("边", true);
        edge->ExportXmlFile(writer);
        writer.EndElement();
    }
    writer.EndElement();
}
