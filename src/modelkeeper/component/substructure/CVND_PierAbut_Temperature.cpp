#include "modelkeeper/component/substructure/CVND_PierAbut_Temperature.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

void CVND_PierAbut_Temperature::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_dLinearExpansion << m_dIncreTempDiff << m_dDecreTempDiff << m_dShrinkCreepTemp;
    } else {
        ar >> m_dLinearExpansion >> m_dIncreTempDiff >> m_dDecreTempDiff >> m_dShrinkCreepTemp;
    }
}

bool CVND_PierAbut_Temperature::IsDataSame(const CVND_PierAbut_Temperature& other) const {
    const auto same = [](double a, double b) { return IsSameDouble(a, b, kVnDefaultTolerance); };
    return same(m_dLinearExpansion, other.m_dLinearExpansion) && same(m_dIncreTempDiff, other.m_dIncreTempDiff) &&
           same(m_dDecreTempDiff, other.m_dDecreTempDiff) && same(m_dShrinkCreepTemp, other.m_dShrinkCreepTemp);
}

void CVND_PierAbut_Temperature::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("线膨胀系数", m_dLinearExpansion);
    writer->WriteItem("升温温差", m_dIncreTempDiff);
    writer->WriteItem("降温温差", m_dDecreTempDiff);
    writer->WriteItem("收缩徐变等效降温", m_dShrinkCreepTemp);
}
