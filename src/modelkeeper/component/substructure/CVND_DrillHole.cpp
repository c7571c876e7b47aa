#include "modelkeeper/component/substructure/CVND_DrillHole.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"

const auto& CVND_DrillHole_SoilRock::Fields() {
    using record_fields::Field;
    using Layer = CVND_DrillHole_SoilRock;
    static const auto table =
        record_fields::Fields(Field("m_strName", &Layer::m_strName), Field("m_dThickness", &Layer::m_dThickness));
    return table;
}

// The fields in declaration order, which is the archive's; the layers each
// with their own version word.
const auto& CVND_DrillHole::Fields() {
    using record_fields::Field;
    using Hole = CVND_DrillHole;
    static const auto table = record_fields::Fields(Field("m_strName", &Hole::m_strName),
                                                    Field("m_dMouthElevation", &Hole::m_dMouthElevation),
                                                    Field("m_strWaterLevel", &Hole::m_strWaterLevel),
                                                    Field("m_vecLayer", &Hole::m_vecLayer), Field("m_id", &Hole::m_id));
    return table;
}

template class SubstructureRecord<CVND_DrillHole_SoilRock>;
template class SubstructureRecord<CVND_DrillHole>;

void CVND_DrillHole_SoilRock::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("名称", m_strName);
    writer->WriteItem("层厚", m_dThickness);
}

void CVND_DrillHole::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->BeginElement("钻孔信息", false);
    writer->WriteItem("名称", m_strName);
    writer->WriteItem("孔口标高", m_dMouthElevation);
    writer->WriteItem("常水位标高", m_strWaterLevel);
    writer->EndElement();
    writer->BeginElement(CString("钻孔土层") + "表", false);
    for (const CVND_DrillHole_SoilRock& layer : m_vecLayer) {
        writer->BeginElement("钻孔土层", true);
        layer.ExportXmlFile(writer);
        writer->EndElement();
    }
    writer->EndElement();
}
