#include "modelkeeper/component/substructure/CVND_PierAbut_Load.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"

// The fields in declaration order, which is the archive's.
const auto& CVND_PierAbut_Load::Fields() {
    using record_fields::Field;
    using Load = CVND_PierAbut_Load;
    static const auto table =
        record_fields::Fields(Field("m_strLoadName", &Load::m_strLoadName),
                              Field("m_strLoadType", &Load::m_strLoadType), Field("m_nDirection", &Load::m_nDirection));
    return table;
}

template class SubstructureRecord<CVND_PierAbut_Load>;

void CVND_PierAbut_Load::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("荷载名称", m_strLoadName);
    writer->WriteItem("荷载类型", m_strLoadType);
    writer->WriteChoice("荷载方向", m_nDirection, "正向", "负向", "双向");
}
