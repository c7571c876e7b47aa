#include "modelkeeper/component/substructure/CVND_PierAbut_SuperStructHorLoad.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"

// The unit, then the nine loads without a count.
const auto& CVND_PierAbut_SuperStructHorLoad::Fields() {
    using record_fields::Field;
    using Horizontal = CVND_PierAbut_SuperStructHorLoad;
    static const auto table =
        record_fields::Fields(Field("m_nUnit", &Horizontal::m_nUnit), Field("m_dLoad", &Horizontal::m_dLoad));
    return table;
}

template class SubstructureRecord<CVND_PierAbut_SuperStructHorLoad>;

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
