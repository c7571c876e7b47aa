#include "modelkeeper/component/substructure/CVND_DrillHole.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

namespace {

constexpr double kDrillHoleTolerance = 1e-6;

}  // namespace

void CVND_DrillHole_SoilRock::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName << m_dThickness;
    } else {
        ar >> m_strName >> m_dThickness;
    }
}

bool CVND_DrillHole_SoilRock::IsDataSame(const CVND_DrillHole_SoilRock& other) const {
    return m_strName == other.m_strName && IsSameDouble(m_dThickness, other.m_dThickness, kDrillHoleTolerance);
}

void CVND_DrillHole_SoilRock::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("名称", m_strName);
    writer->WriteItem("层厚", m_dThickness);
}

void CVND_DrillHole::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName << m_dMouthElevation << m_strWaterLevel << static_cast<int>(m_vecLayer.size());
        for (CVND_DrillHole_SoilRock& layer : m_vecLayer) layer.Serialize(ar);
        ar << m_id;
        return;
    }
    ar >> m_strName >> m_dMouthElevation >> m_strWaterLevel;
    m_vecLayer.resize(static_cast<size_t>(ReadStoredCount(ar)));
    for (CVND_DrillHole_SoilRock& layer : m_vecLayer) layer.Serialize(ar);
    ar >> m_id;
}

bool CVND_DrillHole::IsDataSame(const CVND_DrillHole& other) const {
    if (m_strName != other.m_strName || !IsSameDouble(m_dMouthElevation, other.m_dMouthElevation, kDrillHoleTolerance) ||
        m_strWaterLevel != other.m_strWaterLevel || m_vecLayer.size() != other.m_vecLayer.size() ||
        m_id != other.m_id)
        return false;
    for (size_t i = 0; i < m_vecLayer.size(); ++i)
        if (!m_vecLayer[i].IsDataSame(other.m_vecLayer[i])) return false;
    return true;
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
