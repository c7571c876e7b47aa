#include "modelkeeper/component/substructure/CVND_PierAbut_Temperature.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"

// The fields in declaration order, which is the archive's.
const auto& CVND_PierAbut_Temperature::Fields() {
    using record_fields::Field;
    using T = CVND_PierAbut_Temperature;
    static const auto table = record_fields::Fields(
        Field("m_dLinearExpansion", &T::m_dLinearExpansion), Field("m_dIncreTempDiff", &T::m_dIncreTempDiff),
        Field("m_dDecreTempDiff", &T::m_dDecreTempDiff), Field("m_dShrinkCreepTemp", &T::m_dShrinkCreepTemp));
    return table;
}

template class SubstructureRecord<CVND_PierAbut_Temperature>;

void CVND_PierAbut_Temperature::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("线膨胀系数", m_dLinearExpansion);
    writer->WriteItem("升温温差", m_dIncreTempDiff);
    writer->WriteItem("降温温差", m_dDecreTempDiff);
    writer->WriteItem("收缩徐变等效降温", m_dShrinkCreepTemp);
}
