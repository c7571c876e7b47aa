#include "modelkeeper/component/substructure/CVND_PierAbut.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"

namespace {

// A table element named name + "表" with one empty element per record,
// holding the record's attributes.
template <class Record>
void ExportPierAbutTable(CXmlFileWriter* writer, const CString& name, const std::vector<Record>& records) {
    writer->BeginElement(name + "表", false);
    for (const Record& record : records) {
        writer->BeginElement(name, true);
        record.ExportXmlFile(writer);
        writer->EndElement();
    }
    writer->EndElement();
}

}  // namespace

// The fields in declaration order, which is the archive's; the records in
// the lists and the temperature each with their own version word.
const auto& CVND_PierAbut::Fields() {
    using record_fields::Field;
    using P = CVND_PierAbut;
    static const auto table =
        record_fields::Fields(Field("m_vecSupport", &P::m_vecSupport), Field("m_vecArrange", &P::m_vecArrange),
                              Field("m_vecLoad", &P::m_vecLoad), Field("m_vecHorLoad", &P::m_vecHorLoad),
                              Field("m_Temperature", &P::m_Temperature), Field("m_bShrinkFirst", &P::m_bShrinkFirst),
                              Field("m_bMovableShare", &P::m_bMovableShare));
    return table;
}

template class SubstructureRecord<CVND_PierAbut>;

void CVND_PierAbut::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->BeginElement("计算原则", false);
    writer->WriteFlag("先施加收缩徐变后施加升温温差", m_bShrinkFirst);
    writer->WriteFlag("活动支座参与其它水平荷载分配", m_bMovableShare);
    writer->EndElement();
    ExportPierAbutTable(writer, "支座信息", m_vecSupport);
    ExportPierAbutTable(writer, "墩台布置", m_vecArrange);
    ExportPierAbutTable(writer, "荷载1", m_vecLoad);
    ExportPierAbutTable(writer, "荷载2", m_vecHorLoad);
    writer->BeginElement("温度", true);
    m_Temperature.ExportXmlFile(writer);
    writer->EndElement();
}

int CVND_PierAbut::GetLinkCount() const {
    int count = 1;
    for (size_t i = 1; i + 1 < m_vecArrange.size(); ++i) {
        if (m_vecArrange[i].m_nKind == 1 || m_vecArrange[i].m_nKind == 2) ++count;
    }
    return count;
}
