#include "modelkeeper/component/substructure/CVND_PierAbut_Support.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

void CVND_PierAbut_Support::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName << m_nKind << m_dHorizontalStiffness << m_id;
    } else {
        ar >> m_strName >> m_nKind >> m_dHorizontalStiffness >> m_id;
    }
}

bool CVND_PierAbut_Support::IsDataSame(const CVND_PierAbut_Support& other) const {
    return m_strName == other.m_strName && m_nKind == other.m_nKind &&
           IsSameDouble(m_dHorizontalStiffness, other.m_dHorizontalStiffness, kVnDefaultTolerance) &&
           m_id == other.m_id;
}

void CVND_PierAbut_Support::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("名称", m_strName);
    writer->WriteChoice("支座类型", m_nKind, "固定支座", "活动支座", "弹性支座");
    writer->WriteItem("水平刚度", m_dHorizontalStiffness);
}
