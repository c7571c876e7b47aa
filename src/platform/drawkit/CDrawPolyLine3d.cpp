#include "platform/drawkit/CDrawPolyLine3d.h"

#include <dxflib/dl_dxf.h>

namespace {

// The DXF flags of a 3-D polyline, of its closing, of a vertex of it.
constexpr int kDxfPolyline3dFlag = 8;
constexpr int kDxfClosedFlag = 1;
constexpr int kDxfVertex3dFlag = 32;

}  // namespace

void CDrawPolyLine3d::ExportToDXF(DL_Dxf&, DL_WriterA& writer) const {
    const DL_Attributes attributes = Attributes();
    writer.entity("POLYLINE");
    writer.subClass("AcDbEntity");
    writer.entityAttributes(attributes);
    writer.subClass("AcDb3dPolyline");
    writer.dxfInt(66, 1);
    writer.coord(10, 0.0, 0.0, 0.0);
    writer.dxfInt(70, kDxfPolyline3dFlag | (m_bClosed ? kDxfClosedFlag : 0));
    for (const CDblPoint3& vertex : m_vecVertex) {
        writer.entity("VERTEX");
        writer.subClass("AcDbEntity");
        writer.entityAttributes(attributes);
        writer.subClass("AcDbVertex");
        writer.subClass("AcDb3dPolylineVertex");
        writer.coord(10, vertex.x, vertex.y, vertex.z);
        writer.dxfInt(70, kDxfVertex3dFlag);
    }
    writer.entity("SEQEND");
    writer.subClass("AcDbEntity");
    writer.entityAttributes(attributes);
}
