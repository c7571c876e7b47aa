#include "resulthub/records/stresses/NeturalShearStress.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"

namespace VnData {

namespace {

// 0-based places of the shear extremes of an end.
constexpr std::size_t kMaxShear = 4;
constexpr std::size_t kMinShear = 5;
constexpr int kSelectorCount = 12;
// An element's stored stresses: its id and 24 doubles.
constexpr std::size_t kNeutralShearElementBytes = sizeof(unsigned) + 2 * kSelectorCount * sizeof(double);

void PlaceEnvelope(const SectNeturalEnvelopStress& envelope, std::array<double, 12>& values) {
    values[kMaxShear] = envelope.m_dMaxValue;
    values[kMinShear] = envelope.m_dMinValue;
}

bool IsSelector(int selector) { return selector >= 1 && selector <= kSelectorCount; }

const auto& NeutralShearFields() {
    using record_fields::Field;
    using Element = ElementNeturalShearStress;
    static const auto table =
        record_fields::Fields(Field("m_dLeft", &Element::m_dLeft), Field("m_dRight", &Element::m_dRight),
                              Field("m_nReserved", &Element::m_nReserved).Without(record_fields::kBlock));
    return table;
}

const auto& NeutralEnvelopeFields() {
    using record_fields::Field;
    using Sect = SectNeturalEnvelopStress;
    static const auto table =
        record_fields::Fields(Field("m_dMaxValue", &Sect::m_dMaxValue), Field("m_nMaxIndex", &Sect::m_nMaxIndex),
                              Field("m_nMaxStage", &Sect::m_nMaxStage), Field("m_dMinValue", &Sect::m_dMinValue),
                              Field("m_nMinIndex", &Sect::m_nMinIndex), Field("m_nMinStage", &Sect::m_nMinStage));
    return table;
}

const auto& ElementNeutralEnvelopeFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_Left", &ElementNeturalEnvelopStress::m_Left),
                                                    Field("m_Right", &ElementNeturalEnvelopStress::m_Right));
    return table;
}

const auto& StructNeutralEnvelopeFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_mapElement", &StructNeturalEnvelopStress::m_mapElement));
    return table;
}

}  // namespace

void ElementNeturalShearStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, NeutralShearFields());
}

bool ElementNeturalShearStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, NeutralShearFields());
}

void ElementNeturalShearStress::Print() const {
    for (int selector = 1; selector <= kSelectorCount; ++selector) {
        CString text;
        Vn::GetForceTypeString(selector, text);
        VnPrint("<%s L=\"%.8G\" R=\"%.8G\"/>\n", text.GetString(), m_dLeft[static_cast<std::size_t>(selector - 1)],
                m_dRight[static_cast<std::size_t>(selector - 1)]);
    }
}

void ElementNeturalShearStress::Fill(int selector, ElementSimpleEffect& effect) const {
    if (!IsSelector(selector)) return;
    effect.Resize(1, false);
    effect.m_Left.SetEffectData(0, m_dLeft[static_cast<std::size_t>(selector - 1)]);
    effect.m_Right.SetEffectData(0, m_dRight[static_cast<std::size_t>(selector - 1)]);
}

void StructNeturalShearStress::Write(CVnBlockFile* file) const {
    file->WriteData(static_cast<unsigned long long>(m_mapElement.size()));
    for (const auto& [id, record] : m_mapElement) {
        file->WriteData(static_cast<unsigned>(id));
        record.Write(file);
    }
}

void StructNeturalShearStress::Read(CVnBlockFile* file) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, kNeutralShearElementBytes)) return;
    for (unsigned long long i = 0; i < count; ++i) {
        unsigned id = 0;
        if (!file->ReadData(id)) return;
        // A read entry starts from a default record: no envelope selectors.
        ElementNeturalShearStress& record = m_mapElement[static_cast<int>(id)];
        record = ElementNeturalShearStress();
        if (!record.Read(file)) return;
    }
}

void StructNeturalShearStress::Print() const {
    for (const auto& [id, record] : m_mapElement) {
        VnPrint("<单元 ID=\"%d\">\n", id);
        record.Print();
        VnPrint("</单元>\n");
    }
}

bool StructNeturalShearStress::FindStress(unsigned element, ElementNeturalShearStress& out) const {
    const auto found = m_mapElement.find(static_cast<int>(element));
    if (found == m_mapElement.end()) return false;
    out = found->second;
    return true;
}

bool StructNeturalShearStress::FindStress(unsigned element, bool left, int selector, double& value) const {
    if (!IsSelector(selector)) return false;
    const auto found = m_mapElement.find(static_cast<int>(element));
    if (found == m_mapElement.end()) return false;
    value = (left ? found->second.m_dLeft : found->second.m_dRight)[static_cast<std::size_t>(selector - 1)];
    return true;
}

void SectNeturalEnvelopStress::Add(const ElementNeturalShearStress& record, int stage, bool left) {
    const std::array<double, 12>& values = left ? record.m_dLeft : record.m_dRight;
    for (const int selector : kNeturalShearSelectors) Add(values[static_cast<std::size_t>(selector - 1)], selector, stage);
}

void SectNeturalEnvelopStress::Add(double value, int selector, int stage) {
    if (m_nMaxStage == -1 || value > m_dMaxValue) {
        m_dMaxValue = value;
        m_nMaxIndex = selector;
        m_nMaxStage = stage;
    }
    if (m_nMinStage == -1 || value < m_dMinValue) {
        m_dMinValue = value;
        m_nMinIndex = selector;
        m_nMinStage = stage;
    }
}

void SectNeturalEnvelopStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, NeutralEnvelopeFields());
}

bool SectNeturalEnvelopStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, NeutralEnvelopeFields());
}

void SectNeturalEnvelopStress::Print() const {
    VnPrint("<Max Value=\"%.6E\" Index=\"%d\" StageID=\"%d\"/>\n", m_dMaxValue, m_nMaxIndex, m_nMaxStage);
    VnPrint("<Min Value=\"%.6E\" Index=\"%d\" StageID=\"%d\"/>\n", m_dMinValue, m_nMinIndex, m_nMinStage);
}

void ElementNeturalEnvelopStress::Add(int stage, const ElementNeturalShearStress& record) {
    m_Left.Add(record, stage, true);
    m_Right.Add(record, stage, false);
}

void StructNeturalEnvelopStress::Add(int element, int stage, const ElementNeturalShearStress& record) {
    m_mapElement[element].Add(stage, record);
}

void ElementNeturalEnvelopStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ElementNeutralEnvelopeFields());
}

bool ElementNeturalEnvelopStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, ElementNeutralEnvelopeFields());
}

void StructNeturalEnvelopStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, StructNeutralEnvelopeFields());
}

// Elements the block does not name keep their envelopes.
bool StructNeturalEnvelopStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, StructNeutralEnvelopeFields());
}

void StructNeturalEnvelopStress::Print() const {
    for (const auto& [id, envelope] : m_mapElement) {
        VnPrint("<Element ID=\"%d\">\n", id);
        VnPrint("<L>\n");
        envelope.m_Left.Print();
        VnPrint("</L>\n");
        VnPrint("<R>\n");
        envelope.m_Right.Print();
        VnPrint("</R>\n");
        VnPrint("</Element>\n");
    }
}

bool StructNeturalEnvelopStress::FindStress(int element, ElementNeturalShearStress& out) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    const ElementNeturalEnvelopStress& envelope = found->second;
    PlaceEnvelope(envelope.m_Left, out.m_dLeft);
    PlaceEnvelope(envelope.m_Right, out.m_dRight);
    out.m_nReserved = {envelope.m_Left.m_nMaxIndex, envelope.m_Right.m_nMaxIndex, envelope.m_Left.m_nMaxStage,
                       envelope.m_Right.m_nMaxStage};
    return true;
}

void NeturalEnvelopStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapComb, [file](const StructNeturalEnvelopStress& envelope) { envelope.Write(file); });
}

void NeturalEnvelopStress::Read(CVnBlockFile* file) {
    vncontainer::ReadValueMap(file, m_mapComb, 1 + sizeof(unsigned long long),
                              [file](StructNeturalEnvelopStress& envelope) { return envelope.Read(file); });
}

void NeturalEnvelopStress::Print() const {
    for (const auto& [comb, envelope] : m_mapComb) {
        VnPrint("<组合 名称=\"%s\">\n", comb.GetString());
        envelope.Print();
        VnPrint("</组合>\n");
    }
}

void NeturalEnvelopStress::Add(const CString& comb, int element, int stage, const ElementNeturalShearStress& record) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_mapComb[comb].Add(element, stage, record);
}

bool NeturalEnvelopStress::FindStress(const CString& comb, int element, ElementNeturalShearStress& out) const {
    const auto found = m_mapComb.find(comb);
    return found != m_mapComb.end() && found->second.FindStress(element, out);
}

}  // namespace VnData
