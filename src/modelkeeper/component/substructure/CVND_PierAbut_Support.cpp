#include "modelkeeper/component/substructure/CVND_PierAbut_Support.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"

// The fields in declaration order, which is the archive's.
const auto& CVND_PierAbut_Support::Fields() {
    using record_fields::Field;
    using Support = CVND_PierAbut_Support;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Support::m_strName), Field("m_nKind", &Support::m_nKind),
        Field("m_dHorizontalStiffness", &Support::m_dHorizontalStiffness), Field("m_id", &Support::m_id));
    return table;
}

template class SubstructureRecord<CVND_PierAbut_Support>;

void CVND_PierAbut_Support::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("名称", m_strName);
    writer->WriteChoice("支座类型", m_nKind, "固定支座", "活动支座", "弹性支座");
    writer->WriteItem("水平刚度", m_dHorizontalStiffness);
}
