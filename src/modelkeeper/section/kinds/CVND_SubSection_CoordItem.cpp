#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

IMPLEMENT_SERIAL(CVND_SubSection_CoordItem, CObject, 1)

namespace {
constexpr int kSubSectionCoordItemVersion = 2;
}  // namespace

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
    if (&other == this) return;
    Clear();
    m_CoorList = other.m_CoorList;
    CloneObjectList(other.m_EdgeList, m_EdgeList);
    m_strName = other.m_strName;
    m_fArea = other.m_fArea;
    m_fAreaM = other.m_fAreaM;
    m_fIy = other.m_fIy;
    m_fIz = other.m_fIz;
    m_fJ = other.m_fJ;
    m_fShearAreaY = other.m_fShearAreaY;
    m_fShearAreaZ = other.m_fShearAreaZ;
    m_fUpDistance = other.m_fUpDistance;
    m_fDownDistance = other.m_fDownDistance;
    m_fLeftDistance = other.m_fLeftDistance;
    m_fRightDistance = other.m_fRightDistance;
    m_fKu = other.m_fKu;
    m_fKd = other.m_fKd;
    m_fRou = other.m_fRou;
    m_fxC = other.m_fxC;
    m_fyC = other.m_fyC;
    m_Mesh = other.m_Mesh;
    m_ValidWidthResult = other.m_ValidWidthResult;
    m_vecPolygon = other.m_vecPolygon;
    m_nTriangleNum = other.m_nTriangleNum;
}

void CVND_SubSection_CoordItem::Clear() {
    m_CoorList.clear();
    m_EdgeList.clear();
    m_vecPolygon.clear();
}

void CVND_SubSection_CoordItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionCoordItemVersion);
    SerializeRecordList(ar, m_CoorList);
    SerializeObjectList(ar, m_EdgeList);
    SerializeFields(ar, m_strName, m_fArea, m_fIy, m_fIz, m_fJ, m_fShearAreaY, m_fShearAreaZ, m_fUpDistance,
                    m_fDownDistance, m_fLeftDistance, m_fRightDistance, m_fKu, m_fKd, m_fRou, m_fxC, m_fyC);
    m_Mesh.Serialize(ar);
    m_ValidWidthResult.Serialize(ar);
    SerializeField(ar, m_nTriangleNum);
    if (version >= 2) SerializeField(ar, m_fAreaM);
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
