#include "modelkeeper/cases/records/VnStrengthenSection.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/RecordFields.h"

namespace Vn {

namespace {

using record_fields::Field;
using record_fields::Fields;

const auto& StrengthenSectionFields() {
    static const auto table = Fields(Field("m_nElementID", &StrengthenSection::m_nElementID),
                                     Field("m_bLeft", &StrengthenSection::m_bLeft),
                                     Field("m_nMethod", &StrengthenSection::m_nMethod),
                                     Field("m_vecInstallSection", &StrengthenSection::m_vecInstallSection));
    return table;
}

const auto& SimulateSupportDirectionFields() {
    static const auto table = Fields(Field("m_nElement", &SimulateSupportDirection::m_nElement),
                                     Field("m_nComponent", &SimulateSupportDirection::m_nComponent));
    return table;
}

}  // namespace

// ---- StrengthenSection ----

void StrengthenSection::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, StrengthenSectionFields());
}

bool StrengthenSection::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, StrengthenSectionFields());
}

void StrengthenSection::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, StrengthenSectionFields()); }

void StrengthenSection::SerializeX(CArchive& ar, int /*version*/) {
    Serialize(ar);
}

void StrengthenSection::Print() const {
    VnPrint("<ID>%d</ID>\n", static_cast<int>(m_nElementID));
    VnPrint("<是否左截面>%d</是否左截面>\n", m_bLeft);
    VnPrint("<加固方法>%d</加固方法>\n", m_nMethod);
    if (m_vecInstallSection.empty()) {
        return;
    }
    VnPrint("<安装截面>%s", m_vecInstallSection.front().GetString());
    for (std::size_t i = 1; i < m_vecInstallSection.size(); ++i) {
        VnPrint(",%s", m_vecInstallSection[i].GetString());
    }
    VnPrint("</安装截面>\n");
}

// ---- StrengthenSections ----

bool StrengthenSections::Find(unsigned elementId, bool left, StrengthenSection& out) const {
    const int end = left ? 1 : 0;
    for (const StrengthenSection& section : *this) {
        if (section.m_nElementID == elementId && section.m_bLeft == end) {
            out = section;
            return true;
        }
    }
    return false;
}

void StrengthenSections::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecords(file, static_cast<const std::vector<StrengthenSection>&>(*this));
}

bool StrengthenSections::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecords(file, static_cast<std::vector<StrengthenSection>&>(*this));
}

void StrengthenSections::Serialize(CArchive& ar) {
    SerializeX(ar, 0);
}

void StrengthenSections::SerializeX(CArchive& ar, int version) {
    vnrecord::SerializeList(ar, static_cast<std::vector<StrengthenSection>&>(*this),
                            [version](CArchive& ar, StrengthenSection& section) { section.SerializeX(ar, version); });
}

void StrengthenSections::Print() const {
    VnPrint("<截面 nCount=\"%d\">\n", static_cast<int>(size()));
    for (const StrengthenSection& section : *this) {
        VnPrint("<单元>\n");
        section.Print();
        VnPrint("</单元>\n");
    }
    VnPrint("</截面>\n");
}

// ---- SimulateSupportDirection(s) ----

void SimulateSupportDirection::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SimulateSupportDirectionFields());
}

bool SimulateSupportDirection::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SimulateSupportDirectionFields());
}

void SimulateSupportDirection::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, SimulateSupportDirectionFields());
}

void SimulateSupportDirections::GetElementList(std::set<int>& out) const {
    for (const SimulateSupportDirection& direction : *this) {
        out.insert(direction.m_nElement);
    }
}

void SimulateSupportDirections::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecords(file, static_cast<const std::vector<SimulateSupportDirection>&>(*this));
}

bool SimulateSupportDirections::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecords(file, static_cast<std::vector<SimulateSupportDirection>&>(*this));
}

void SimulateSupportDirections::Serialize(CArchive& ar) {
    vnrecord::SerializeList(ar, static_cast<std::vector<SimulateSupportDirection>&>(*this),
                            [](CArchive& ar, SimulateSupportDirection& direction) { direction.Serialize(ar); });
}

// ---- SimulateSupport ----

void SimulateSupport::GetElementList(std::set<int>& out) const {
    for (const auto& entry : *this) {
        entry.second.GetElementList(out);
    }
}

void SimulateSupport::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecordMap(file, static_cast<const std::map<int, SimulateSupportDirections>&>(*this));
}

bool SimulateSupport::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecordMap(file, static_cast<std::map<int, SimulateSupportDirections>&>(*this));
}

void SimulateSupport::Serialize(CArchive& ar) {
    vnrecord::SerializeRecordMap(ar, static_cast<std::map<int, SimulateSupportDirections>&>(*this),
                                 [](CArchive& archive, SimulateSupportDirections& directions) {
                                     directions.Serialize(archive);
                                 });
}

void SimulateSupport::Print() const {
    for (const auto& [component, directions] : *this) {
        for (const SimulateSupportDirection& direction : directions) {
            VnPrint("<Support 支座分量=\"%d\" 支撑单元=\"%d\" 单元分量=\"%d\"/>\n", component, direction.m_nElement,
                    direction.m_nComponent);
        }
    }
}

}  // namespace Vn
