#include "modelkeeper/component/substructure/CVND_PierAbut.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

template <class Record>
bool SamePierAbutList(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].IsDataSame(b[i])) return false;
    return true;
}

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

void CVND_PierAbut::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_vecSupport, m_vecArrange, m_vecLoad, m_vecHorLoad, m_Temperature, m_bShrinkFirst,
                    m_bMovableShare);
}

bool CVND_PierAbut::IsDataSame(const CVND_PierAbut& other) const {
    return SamePierAbutList(m_vecSupport, other.m_vecSupport) && SamePierAbutList(m_vecArrange, other.m_vecArrange) &&
           SamePierAbutList(m_vecLoad, other.m_vecLoad) && SamePierAbutList(m_vecHorLoad, other.m_vecHorLoad) &&
           m_Temperature.IsDataSame(other.m_Temperature) && m_bShrinkFirst == other.m_bShrinkFirst &&
           m_bMovableShare == other.m_bMovableShare;
}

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
