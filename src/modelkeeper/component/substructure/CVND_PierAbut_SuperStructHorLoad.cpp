#include "modelkeeper/component/substructure/CVND_PierAbut_SuperStructHorLoad.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

void CVND_PierAbut_SuperStructHorLoad::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_nUnit;
        for (double load : m_dLoad) ar << load;
    } else {
        ar >> m_nUnit;
        for (double& load : m_dLoad) ar >> load;
    }
}

bool CVND_PierAbut_SuperStructHorLoad::IsDataSame(const CVND_PierAbut_SuperStructHorLoad& other) const {
    if (m_nUnit != other.m_nUnit) return false;
    for (int i = 0; i < 9; ++i)
        if (!IsSameDouble(m_dLoad[i], other.m_dLoad[i], kVnDefaultTolerance)) return false;
    return true;
}

void CVND_PierAbut_SuperStructHorLoad::ExportXmlFile(CXmlFileWriter* writer) const {
    CString number;
    number.Format("%d", m_nUnit);
    writer->WriteItem("联号", number);
    for (int i = 0; i < 9; ++i) {
        CString name;
        name.Format("荷载%d", i + 1);
        writer->WriteItem(name, m_dLoad[i]);
    }
}
