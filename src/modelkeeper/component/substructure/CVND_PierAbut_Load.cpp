#include "modelkeeper/component/substructure/CVND_PierAbut_Load.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void CVND_PierAbut_Load::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strLoadName << m_strLoadType << m_nDirection;
    } else {
        ar >> m_strLoadName >> m_strLoadType >> m_nDirection;
    }
}

bool CVND_PierAbut_Load::IsDataSame(const CVND_PierAbut_Load& other) const {
    return m_strLoadName == other.m_strLoadName && m_strLoadType == other.m_strLoadType &&
           m_nDirection == other.m_nDirection;
}

void CVND_PierAbut_Load::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("荷载名称", m_strLoadName);
    writer->WriteItem("荷载类型", m_strLoadType);
    writer->WriteChoice("荷载方向", m_nDirection, "正向", "负向", "双向");
}
