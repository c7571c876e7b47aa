#include "modelkeeper/model/tables/CVNM_DrillHole.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_DrillHole, CVNMObject, 1)

void CVNM_DrillHole::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecDrillHole.size());
    } else {
        m_vecDrillHole.resize(static_cast<size_t>(ReadStoredCount(ar)));
    }
    for (CVND_DrillHole& hole : m_vecDrillHole) hole.Serialize(ar);
}

bool CVNM_DrillHole::IsDataSame(const CVNMObject* other) const {
    const auto* holes = dynamic_cast<const CVNM_DrillHole*>(other);
    if (!holes || holes->m_vecDrillHole.size() != m_vecDrillHole.size()) return false;
    for (size_t i = 0; i < m_vecDrillHole.size(); ++i)
        if (!m_vecDrillHole[i].IsDataSame(holes->m_vecDrillHole[i])) return false;
    return true;
}

void CVNM_DrillHole::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* holes = dynamic_cast<const CVNM_DrillHole*>(&other);
    if (holes && holes != this) m_vecDrillHole = holes->m_vecDrillHole;
}

void CVNM_DrillHole::ExportXml(CXmlFileWriter* writer) const {
    writer->BeginElement(CString("钻孔") + "表", false);
    for (const CVND_DrillHole& hole : m_vecDrillHole) {
        writer->BeginElement("钻孔", false);
        hole.ExportXmlFile(writer);
        writer->EndElement();
    }
    writer->EndElement();
}

void CVNM_DrillHole::GetDrillHoleNames(std::vector<CString>& names) const {
    names.clear();
    for (const CVND_DrillHole& hole : m_vecDrillHole)
        if (!hole.m_strName.IsEmpty()) names.push_back(hole.m_strName);
}
