#include "resulthub/records/stresses/VnStageEnvelopStress.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/SideBySide.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/SteelBarElasticStress.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"
#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// Values this close count as equal when a later point would take a tie.
constexpr double EnvelopeSameValue = 1e-6;

// A point whose above-axis flag is set lies on the top edge.
bool EnvelopeIsTopPoint(const Vn::VnStressPoint& point) { return point.m_nOption != 0; }

// The bar position of a point with bar data; 0 for none.
int EnvelopeBarPosition(const Vn::VnStressPoint& point) {
    return point.m_pSteelData ? static_cast<int>(point.m_pSteelData->m_nBarFlag) : 0;
}

void EnvelopeTakeFirstOrCombine(std::map<int, VnPointEnvelopStress>& entries, int key,
                                const VnPointEnvelopStress& candidate, bool max) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        entries[key] = candidate;
    } else {
        found->second.Combine(candidate, max, key, key);
    }
}

// An empty governing entry takes the point; a held one only a strictly
// more extreme value, so the first point and stage to reach it keep it.
void EnvelopeUpdateEdge(VnCharacterPoint& entry, const VnPointEnvelopStress& candidate, int pointId, bool max) {
    const bool replaces = entry.first == 0 || (max ? candidate.m_dValue > entry.second.m_dValue
                                                   : candidate.m_dValue < entry.second.m_dValue);
    if (replaces) entry = {pointId, candidate};
}

const auto& PointEnvelopeFields() {
    using record_fields::Field;
    using Point = VnPointEnvelopStress;
    static const auto table =
        record_fields::Fields(Field("m_nStage", &Point::m_nStage), Field("m_dValue", &Point::m_dValue));
    return table;
}

// The governing points each as its id, then its entry.
const auto& SubSectEnvelopeFields() {
    using record_fields::Field;
    using Sub = VnSubSectEnvelopStress;
    static const auto table = record_fields::Fields(
        Field("m_mapMaxSigmaX", &Sub::m_mapMaxSigmaX), Field("m_mapMinSigmaX", &Sub::m_mapMinSigmaX),
        Field("m_CharacterPoint", &Sub::m_CharacterPoint), Field("m_mapSteel", &Sub::m_mapSteel));
    return table;
}

const auto& SectEnvelopeFields() {
    using record_fields::Field;
    using Sect = VnSectEnvelopStress;
    static const auto table = record_fields::Fields(Field("m_mapSubSect", &Sect::m_mapSubSect),
                                                    Field("m_mapMaxTendon", &Sect::m_mapMaxTendon),
                                                    Field("m_mapMinTendon", &Sect::m_mapMinTendon));
    return table;
}

template <class Map>
bool EnvelopeReadRecords(CVnBlockFile* file, Map& map, std::size_t bytesEach) {
    return vncontainer::ReadValueMap(file, map, bytesEach,
                                     [file](auto& record) { return vncontainer::ReadRecord(record, file); });
}

template <class Map>
void EnvelopeWriteRecords(CVnBlockFile* file, const Map& map) {
    vncontainer::WriteValueMap(file, map, [file](const auto& record) { record.Write(file); });
}

void EnvelopePrintPoints(const std::map<int, VnPointEnvelopStress>& entries) {
    for (const auto& [id, entry] : entries) {
        VnPrint("<Point 应力点=\"%d\" 阶段号=\"%d\" 应力值=\"%.5E\"/>\n", id, entry.m_nStage, entry.m_dValue);
    }
}

void EnvelopePrintEdge(const char* tag, const VnCharacterPoint& max, const VnCharacterPoint& min) {
    VnPrint("<%s\n>", tag);
    VnPrint("<最大应力 应力点=\"%d\" 阶段号=\"%d\" 应力值=\"%.5E\"/>", max.first, max.second.m_nStage,
            max.second.m_dValue);
    VnPrint("<最小应力 应力点=\"%d\" 阶段号=\"%d\" 应力值=\"%.5E\"/>", min.first, min.second.m_nStage,
            min.second.m_dValue);
    VnPrint("</%s\n>", tag);
}

void EnvelopePrintTendons(const std::map<int, VnPointEnvelopStress>& entries) {
    for (const auto& [id, entry] : entries) {
        VnPrint("<Tendon ID=\"%d\">", id);
        entry.Print();
        VnPrint("</Tendon>\n");
    }
}

// A governing entry counts when its point lies in the section.
bool EnvelopeTakeCharacterPoint(const VnCharacterPoint& entry, const CVnStressPointSection* section, CString& point,
                                VnPointEnvelopStress& out) {
    if (!section || entry.first <= 0 || entry.first > static_cast<int>(section->m_vecPoint.size())) return false;
    section->GetPointName(entry.first, point);
    out = entry.second;
    return true;
}

}  // namespace

// ---- one entry --------------------------------------------------------

VnPointEnvelopStress::VnPointEnvelopStress(Vn::EnvelopeStressType kind, const VnPointElasticStress* record,
                                           unsigned stage)
    : m_nStage(static_cast<int>(stage)) {
    if (const auto* combined = dynamic_cast<const VnPointElasticCombStress*>(record)) {
        Stress stress(true);
        if (combined->GetCombStress(kind == Vn::ENVELOPE_STRESS_MAX ? 1 : 2, stress)) m_dValue = stress.SigmaX();
    } else if (const auto* single = dynamic_cast<const VnPointElasticSingleStress*>(record)) {
        Stress stress(true);
        single->GetSingleStress(stress);
        m_dValue = stress.SigmaX();
    }
}

void VnPointEnvelopStress::Combine(const VnPointEnvelopStress& other, bool max, int storedId, int otherId) {
    const bool beyond = max ? other.m_dValue > m_dValue : other.m_dValue < m_dValue;
    const bool tieToLower = std::abs(other.m_dValue - m_dValue) <= EnvelopeSameValue && otherId < storedId;
    if (beyond || tieToLower) *this = other;
}

void VnPointEnvelopStress::Print() const {
    VnPrint("<StageID>%d</StageID>\n", m_nStage);
    VnPrint("<Value>%.6E</Value>\n", m_dValue);
}

// ---- sub-section ------------------------------------------------------

void VnSubSectEnvelopStress::UpdateSigmaX(const VnPointEnvelopStress& maximum, const VnPointEnvelopStress& minimum,
                                          int pointId) {
    EnvelopeTakeFirstOrCombine(m_mapMaxSigmaX, pointId, maximum, true);
    EnvelopeTakeFirstOrCombine(m_mapMinSigmaX, pointId, minimum, false);
}

void VnSubSectEnvelopStress::UpdateEdges(const VnPointEnvelopStress& maximum, const VnPointEnvelopStress& minimum,
                                         int pointId, bool top) {
    EnvelopeUpdateEdge(m_CharacterPoint[top ? kTopMax : kBottomMax], maximum, pointId, true);
    EnvelopeUpdateEdge(m_CharacterPoint[top ? kTopMin : kBottomMin], minimum, pointId, false);
    EnvelopeUpdateEdge(m_CharacterPoint[kWholeMax], maximum, pointId, true);
    EnvelopeUpdateEdge(m_CharacterPoint[kWholeMin], minimum, pointId, false);
}

void VnSubSectEnvelopStress::UpdateSteel(const VnPointEnvelopStress& minimum, int position) {
    EnvelopeTakeFirstOrCombine(m_mapSteel, position, minimum, false);
}

void VnSubSectEnvelopStress::Add(unsigned stage, const VnPointElasticStress* record, int pointId,
                                 const CVnStressPointSection* section) {
    if (!record) return;
    const VnPointEnvelopStress maximum(Vn::ENVELOPE_STRESS_MAX, record, stage);
    const VnPointEnvelopStress minimum(Vn::ENVELOPE_STRESS_MIN, record, stage);
    UpdateSigmaX(maximum, minimum, pointId);
    const Vn::VnStressPoint* point = section ? section->GetPoint(pointId) : nullptr;
    if (!point) return;
    if (point->IsMainPoint()) UpdateEdges(maximum, minimum, pointId, EnvelopeIsTopPoint(*point));
    const int position = EnvelopeBarPosition(*point);
    if (position > 0 && point->m_MatInfo.m_MatType == VND_MAT_BAR) UpdateSteel(minimum, position);
}

void VnSubSectEnvelopStress::AddCrack(unsigned stage, double value, int pointId,
                                      const CVnStressPointSection* section) {
    const Vn::VnStressPoint* point = section ? section->GetPoint(pointId) : nullptr;
    if (!point) return;
    const VnPointEnvelopStress candidate(static_cast<int>(stage), value);
    if (point->IsMainPoint()) {
        UpdateSigmaX(candidate, candidate, pointId);
        UpdateEdges(candidate, candidate, pointId, EnvelopeIsTopPoint(*point));
    } else if (point->m_pSteelData) {
        UpdateSteel(candidate, EnvelopeBarPosition(*point));
    }
}

bool VnSubSectEnvelopStress::Find(const CVnStressPointSection* section, bool max, CString& name, int part,
                                  VnPointEnvelopStress& out) const {
    if (name == "TOP") return EnvelopeTakeCharacterPoint(m_CharacterPoint[max ? kTopMax : kTopMin], section, name, out);
    if (name == "BOT") {
        return EnvelopeTakeCharacterPoint(m_CharacterPoint[max ? kBottomMax : kBottomMin], section, name, out);
    }
    if (name.IsEmpty() || name == "ALL") {
        return EnvelopeTakeCharacterPoint(m_CharacterPoint[max ? kWholeMax : kWholeMin], section, name, out);
    }
    if (!section) return false;
    const VnPointEnvelopStress* entry = GetStress(section->FindPointID(name, part), max);
    if (!entry) return false;
    out = *entry;
    return true;
}

bool VnSubSectEnvelopStress::FindSteelStress(Vn::STEEL_POSITION position, SteelBarElasticStress& out) const {
    if (position == Vn::STEEL_POSITION_ANY) {
        if (m_mapSteel.empty()) return false;
        // The lowest entry; of equal ones the first position.
        const auto lowest = std::min_element(m_mapSteel.begin(), m_mapSteel.end(), [](const auto& a, const auto& b) {
            return a.second.m_dValue < b.second.m_dValue;
        });
        out.m_dStress = lowest->second.m_dValue;
        out.m_nStage = lowest->second.m_nStage;
        out.m_ePosition = static_cast<Vn::STEEL_POSITION>(lowest->first);
        return true;
    }
    const VnPointEnvelopStress* entry = GetSteelStress(position);
    if (!entry) return false;
    out.m_dStress = entry->m_dValue;
    out.m_nStage = entry->m_nStage;
    out.m_ePosition = position;
    return true;
}

const VnPointEnvelopStress* VnSubSectEnvelopStress::GetStress(int pointId, bool max) const {
    const std::map<int, VnPointEnvelopStress>& entries = max ? m_mapMaxSigmaX : m_mapMinSigmaX;
    const auto found = entries.find(pointId);
    return found == entries.end() ? nullptr : &found->second;
}

VnPointEnvelopStress* VnSubSectEnvelopStress::GetSteelStress(Vn::STEEL_POSITION position) {
    const auto found = m_mapSteel.find(static_cast<int>(position));
    return found == m_mapSteel.end() ? nullptr : &found->second;
}

const VnPointEnvelopStress* VnSubSectEnvelopStress::GetSteelStress(Vn::STEEL_POSITION position) const {
    const auto found = m_mapSteel.find(static_cast<int>(position));
    return found == m_mapSteel.end() ? nullptr : &found->second;
}

void VnPointEnvelopStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, PointEnvelopeFields());
}

bool VnPointEnvelopStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, PointEnvelopeFields());
}

void VnSubSectEnvelopStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SubSectEnvelopeFields());
}

// Entries the block does not name keep what they held.
bool VnSubSectEnvelopStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SubSectEnvelopeFields());
}

void VnSubSectEnvelopStress::Print() const {
    VnPrint("<具体点>\n");
    VnPrint("<MaxSigmaX>\n");
    EnvelopePrintPoints(m_mapMaxSigmaX);
    VnPrint("</MaxSigmaX>\n");
    VnPrint("<MinSigmaX>\n");
    EnvelopePrintPoints(m_mapMinSigmaX);
    VnPrint("</MinSigmaX>\n");
    VnPrint("</具体点>\n");
    VnPrint("<特征点>\n");
    VnPrint("<主材>\n");
    EnvelopePrintEdge("顶缘", m_CharacterPoint[kTopMax], m_CharacterPoint[kTopMin]);
    EnvelopePrintEdge("底缘", m_CharacterPoint[kBottomMax], m_CharacterPoint[kBottomMin]);
    EnvelopePrintEdge("全截面", m_CharacterPoint[kWholeMax], m_CharacterPoint[kWholeMin]);
    VnPrint("</主材>\n");
    VnPrint("<钢筋>\n");
    for (const auto& [position, entry] : m_mapSteel) {
        VnPrint("<SteelPoint pos=\"%d\" val=\"%G\" stage=\"%d\"/>\n", position, entry.m_dValue, entry.m_nStage);
    }
    VnPrint("</钢筋>\n");
    VnPrint("</特征点>\n");
}

// ---- element end ------------------------------------------------------

void VnSectEnvelopStress::UpdateTendon(int tendon, unsigned stage, double maximum, double minimum) {
    const int stageId = static_cast<int>(stage);
    const auto high = m_mapMaxTendon.find(tendon);
    if (high == m_mapMaxTendon.end()) {
        m_mapMaxTendon[tendon] = {stageId, maximum};
    } else if (maximum > high->second.m_dValue) {
        high->second = {stageId, maximum};
    }
    const auto low = m_mapMinTendon.find(tendon);
    if (low == m_mapMinTendon.end()) {
        m_mapMinTendon[tendon] = {stageId, minimum};
    } else if (minimum < low->second.m_dValue) {
        low->second = {stageId, minimum};
    }
}

void VnSectEnvelopStress::Add(unsigned stage, const VnResultArray<VnPointElasticCombStress>& points,
                              const CVnStressPointSection* section, bool left) {
    if (!section) return;
    for (int id = 1; id <= points.Size(); ++id) {
        const Vn::VnStressPoint* point = section->GetPoint(id);
        const VnPointElasticCombStress* record = points.GetAt(id);
        if (!point || point->IsSteelPoint() || !record) continue;
        m_mapSubSect[point->GetPartID()].Add(stage, record, id, section);
    }
    for (int id = 1; id <= points.Size(); ++id) {
        const Vn::VnStressPoint* point = section->GetPoint(id);
        const VnPointElasticCombStress* record = points.GetAt(id);
        if (!point || !point->m_pSteelData || !record) continue;
        ElementTendonStress extremes;
        // A record without σx extremes gives the tendon nothing: the
        // defaults of an empty side are no stresses.
        if (!record->ExtractTendonStress(left, extremes)) continue;
        const TendonStress& side = left ? extremes.m_Left : extremes.m_Right;
        UpdateTendon(point->GetLinkedID(), stage, side.m_dMaxStress, side.m_dMinStress);
    }
}

void VnSectEnvelopStress::Add(unsigned stage, const VnResultArray<VnPointElasticSingleStress>& points,
                              const CVnStressPointSection* section, bool left,
                              const std::unordered_map<int, doublePair>& tendons) {
    if (!section) return;
    for (int id = 1; id <= points.Size(); ++id) {
        const Vn::VnStressPoint* point = section->GetPoint(id);
        const VnPointElasticSingleStress* record = points.GetAt(id);
        if (!point || !record) continue;
        m_mapSubSect[point->GetPartID()].Add(stage, record, id, section);
    }
    // In ascending tendon id, so that the outcome does not hang on the
    // hash order.
    std::map<int, doublePair> ordered(tendons.begin(), tendons.end());
    for (const auto& [tendon, values] : ordered) {
        const double value = left ? values.first : values.second;
        UpdateTendon(tendon, stage, value, value);
    }
}

void VnSectEnvelopStress::AddCrack(unsigned stage, double value, int pointId, const CVnStressPointSection* section) {
    const Vn::VnStressPoint* point = section ? section->GetPoint(pointId) : nullptr;
    if (!point) return;
    m_mapSubSect[point->GetPartID()].AddCrack(stage, value, pointId, section);
}

bool VnSectEnvelopStress::Find(const CVnStressPointSection* section, bool max, int part, CString& name,
                               VnPointEnvelopStress& out) const {
    const auto found = m_mapSubSect.find(part);
    return found != m_mapSubSect.end() && found->second.Find(section, max, name, part, out);
}

bool VnSectEnvelopStress::FindSteelStress(int part, Vn::STEEL_POSITION position, SteelBarElasticStress& out) const {
    const auto found = m_mapSubSect.find(part);
    return found != m_mapSubSect.end() && found->second.FindSteelStress(position, out);
}

const VnPointEnvelopStress* VnSectEnvelopStress::GetStress(int pointId, bool max) const {
    for (const auto& [part, sub] : m_mapSubSect) {
        if (const VnPointEnvelopStress* entry = sub.GetStress(pointId, max)) return entry;
    }
    return nullptr;
}

const VnPointEnvelopStress* VnSectEnvelopStress::GetTendonStress(int tendon, bool max) const {
    const std::map<int, VnPointEnvelopStress>& entries = max ? m_mapMaxTendon : m_mapMinTendon;
    const auto found = entries.find(tendon);
    return found == entries.end() ? nullptr : &found->second;
}

void VnSectEnvelopStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SectEnvelopeFields());
}

bool VnSectEnvelopStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SectEnvelopeFields());
}

void VnSectEnvelopStress::Print() const {
    VnPrint("<应力>\n");
    for (const auto& [part, sub] : m_mapSubSect) {
        VnPrint("<SubSect ID=\"%d\">", part);
        sub.Print();
        VnPrint("</SubSect>\n");
    }
    VnPrint("</应力>\n");
    VnPrint("<钢束应力>\n");
    VnPrint("<MAX>\n");
    EnvelopePrintTendons(m_mapMaxTendon);
    VnPrint("</MAX>\n");
    VnPrint("<MIN>\n");
    EnvelopePrintTendons(m_mapMinTendon);
    VnPrint("</MIN>\n");
    VnPrint("</钢束应力>\n");
}

// ---- element ----------------------------------------------------------

void VnElementEnvelopStress::Add(unsigned stage, const VnElementElasticCombStress* record, const CVnResultHub* hub,
                                 int element) {
    if (!record || !hub) return;
    const int stageId = static_cast<int>(stage);
    const unsigned id = static_cast<unsigned>(element);
    if (const CVnStressPointSection* left = hub->GetStressPointSection(id, true, false, stageId)) {
        m_Left.Add(stage, record->m_LeftPoints, left, true);
    }
    if (const CVnStressPointSection* right = hub->GetStressPointSection(id, false, false, stageId)) {
        m_Right.Add(stage, record->m_RightPoints, right, false);
    }
}

void VnElementEnvelopStress::Add(unsigned stage, const VnElementElasticSingleStress* record, const CVnResultHub* hub,
                                 int element) {
    if (!record || !hub) return;
    const int stageId = static_cast<int>(stage);
    const unsigned id = static_cast<unsigned>(element);
    if (const CVnStressPointSection* left = hub->GetStressPointSection(id, true, false, stageId)) {
        m_Left.Add(stage, record->m_LeftPoints, left, true, record->m_mapTendonStress);
    }
    if (const CVnStressPointSection* right = hub->GetStressPointSection(id, false, false, stageId)) {
        m_Right.Add(stage, record->m_RightPoints, right, false, record->m_mapTendonStress);
    }
}

void VnElementEnvelopStress::AddCrack(bool left, unsigned stage, double value, int pointId,
                                      const CVnStressPointSection* section) {
    (left ? m_Left : m_Right).AddCrack(stage, value, pointId, section);
}

bool VnElementEnvelopStress::Find(const CVnStressPointSection* section, bool left, bool max, int part, CString& name,
                                  VnPointEnvelopStress& out) const {
    return (left ? m_Left : m_Right).Find(section, max, part, name, out);
}

bool VnElementEnvelopStress::FindSteelStress(bool left, int part, Vn::STEEL_POSITION position,
                                             SteelBarElasticStress& out) const {
    return (left ? m_Left : m_Right).FindSteelStress(part, position, out);
}

void VnElementEnvelopStress::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool VnElementEnvelopStress::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_Left, m_Right); }

void VnElementEnvelopStress::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

// ---- structure --------------------------------------------------------

void VnStructEnvelopStress::AddComb(unsigned element, unsigned stage, const VnElementElasticCombStress* record,
                                    const CVnResultHub* hub) {
    if (!record) return;
    m_mapElement[element].Add(stage, record, hub, static_cast<int>(element));
}

void VnStructEnvelopStress::AddSingle(unsigned element, unsigned stage, const VnElementElasticSingleStress* record,
                                      const CVnResultHub* hub) {
    if (!record) return;
    m_mapElement[element].Add(stage, record, hub, static_cast<int>(element));
}

void VnStructEnvelopStress::AddComb(unsigned stage, const VnStructElasticCombStress* record, const CVnResultHub* hub) {
    if (!record) return;
    std::vector<int> ids;
    record->GetIDList(ids);
    for (const int id : ids) AddComb(static_cast<unsigned>(id), stage, record->GetAt(id), hub);
}

void VnStructEnvelopStress::AddSingle(unsigned stage, const VnStructElasticSingleStress* record,
                                      const CVnResultHub* hub) {
    if (!record) return;
    std::vector<unsigned> ids;
    record->GetElementIDList(ids);
    // Each element's envelope takes its own record alone: the envelopes are
    // placed in id order and then filled side by side.
    struct Taken {
        VnElementEnvelopStress* envelope;
        const VnElementElasticSingleStress* record;
        unsigned element;
    };
    std::vector<Taken> taken;
    taken.reserve(ids.size());
    for (const unsigned id : ids) {
        if (const VnElementElasticSingleStress* stress = record->FindElementStress(id))
            taken.push_back({&m_mapElement[id], stress, id});
    }
    vncontainer::ForEachSideBySide(taken.size(), [&taken, stage, hub](std::size_t at) {
        taken[at].envelope->Add(stage, taken[at].record, hub, static_cast<int>(taken[at].element));
    });
}

void VnStructEnvelopStress::AddCrack(unsigned element, bool left, unsigned stage, double value, int pointId,
                                     const CVnStressPointSection* section) {
    m_mapElement[element].AddCrack(left, stage, value, pointId, section);
}

bool VnStructEnvelopStress::Find(const CVnStressPointSection* section, unsigned element, bool left, bool max,
                                 int part, CString& name, VnPointEnvelopStress& out) const {
    const auto found = m_mapElement.find(element);
    return found != m_mapElement.end() && found->second.Find(section, left, max, part, name, out);
}

bool VnStructEnvelopStress::FindSteelStress(unsigned element, bool left, int part, Vn::STEEL_POSITION position,
                                            SteelBarElasticStress& out) const {
    const auto found = m_mapElement.find(element);
    return found != m_mapElement.end() && found->second.FindSteelStress(left, part, position, out);
}

void VnStructEnvelopStress::Write(CVnBlockFile* file) const { EnvelopeWriteRecords(file, m_mapElement); }

bool VnStructEnvelopStress::Read(CVnBlockFile* file) {
    // An element of two empty ends: its id and six empty maps.
    return EnvelopeReadRecords(file, m_mapElement, sizeof(unsigned) + 6 * sizeof(unsigned long long));
}

void VnStructEnvelopStress::Print() const {
    for (const auto& [id, element] : m_mapElement) {
        VnPrint("<Element ID=\"%d\">", static_cast<int>(id));
        element.Print();
        VnPrint("</Element>\n");
    }
}

// ---- block ------------------------------------------------------------

void VnStageEnvelopStress::AddComb(const CString& comb, unsigned element, unsigned stage,
                                   const VnElementElasticCombStress* record, const CVnResultHub* hub) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_mapComb[comb].AddComb(element, stage, record, hub);
}

void VnStageEnvelopStress::Add(const CString& comb, unsigned element, unsigned stage,
                               const VnElementElasticSingleStress* record, const CVnResultHub* hub) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_mapComb[comb].AddSingle(element, stage, record, hub);
}

void VnStageEnvelopStress::Add(unsigned stage, const VnStructElasticSingleStress* record, const CVnResultHub* hub) {
    VnStructEnvelopStress* structure = nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        structure = &m_mapComb[CString()];
    }
    structure->AddSingle(stage, record, hub);
}

void VnStageEnvelopStress::AddCrack(const CVnResultHub* hub, const CString& comb, unsigned element, bool left,
                                    unsigned stage, double value, const Vn::VnStressPoint& point) {
    if (!hub) return;
    const CVnStressPointSection* section = hub->GetStressPointSection(element, left, false, static_cast<int>(stage));
    if (!section) return;
    m_mapComb[comb].AddCrack(element, left, stage, value, point.m_nID, section);
}

void VnStageEnvelopStress::AddCrackAll(const CVnResultHub* hub, unsigned stage, const VnSubStageCrackStress* record) {
    if (!record) return;
    for (const auto& [comb, structure] : record->m_mapComb) AddCrackAllEx(hub, stage, comb, &structure);
}

void VnStageEnvelopStress::AddCrackAllEx(const CVnResultHub* hub, unsigned stage, const CString& comb,
                                         const VnStructCrackStress* record) {
    if (!record) return;
    for (const auto& [id, element] : record->m_mapElement) {
        AddCrackAllExx(hub, stage, comb, static_cast<int>(id), true, element.m_Left);
        AddCrackAllExx(hub, stage, comb, static_cast<int>(id), false, element.m_Right);
    }
}

void VnStageEnvelopStress::AddCrackAllExx(const CVnResultHub* hub, unsigned stage, const CString& comb, int element,
                                          bool left, const VnSectCrackStress& record) {
    if (!hub) return;
    const unsigned id = static_cast<unsigned>(element);
    const CVnStressPointSection* section = hub->GetStressPointSection(id, left, false, static_cast<int>(stage));
    if (!section) return;
    for (const VnPointCrackStress& point : record.m_vecPoint) {
        Vn::VnStressPoint located;
        located.m_nID = section->FindPointID(point.m_strName, point.m_nPartID);
        if (point.m_dMaxStress > 0.0) AddCrack(hub, comb, id, left, stage, point.m_dMaxStress, located);
        if (point.m_dMinStress < 0.0) AddCrack(hub, comb, id, left, stage, point.m_dMinStress, located);
    }
}

bool VnStageEnvelopStress::Find(const CVnStressPointSection* section, unsigned element, const CString& comb,
                                bool left, bool max, int subSection, CString& point,
                                VnPointEnvelopStress& out) const {
    const auto found = m_mapComb.find(comb);
    return found != m_mapComb.end() && found->second.Find(section, element, left, max, subSection, point, out);
}

bool VnStageEnvelopStress::FindSteelStress(unsigned element, const CString& comb, bool left, int subSection,
                                           Vn::STEEL_POSITION position, SteelBarElasticStress& out) const {
    const auto found = m_mapComb.find(comb);
    return found != m_mapComb.end() && found->second.FindSteelStress(element, left, subSection, position, out);
}

bool VnStageEnvelopStress::GetTendonStressMax(const CMechanicsResult*, unsigned tendon, int& stage, int& element,
                                              double& value, const CString& comb) const {
    const auto found = m_mapComb.find(comb);
    return found != m_mapComb.end() && found->second.GetTendonStressMax(tendon, stage, element, value);
}

void VnStageEnvelopStress::Write(CVnBlockFile* file) const { EnvelopeWriteRecords(file, m_mapComb); }

void VnStageEnvelopStress::Read(CVnBlockFile* file) {
    // A combination: its name's length and an empty element map.
    EnvelopeReadRecords(file, m_mapComb, 2 * sizeof(unsigned long long));
}

void VnStageEnvelopStress::Print() const {
    for (const auto& [comb, structure] : m_mapComb) {
        // The accumulated envelope prints bare and ends the report: it
        // sorts first, so a block holding it reports no combination.
        if (comb.IsEmpty()) {
            structure.Print();
            return;
        }
        VnPrint("<Comb Name=\"%s\">", comb.GetString());
        structure.Print();
        VnPrint("</Comb>\n");
    }
}

}  // namespace VnData

namespace VnData {

namespace {

// Smaller by more than this the minimum of a later end replaces the one held.
constexpr double TendonEnvelopeMargin = 0.01;
constexpr double TendonEnvelopeSameStress = 1e-30;

struct TendonEnvelopeCandidate {
    int stage = 0;
    int element = 0;  // signed: negative for a left end; 0 while none is held
    double value = 0.0;
};

bool TendonEnvelopeReplaces(const TendonEnvelopeCandidate& candidate, const TendonEnvelopeCandidate& best) {
    if (best.element == 0) return true;
    if (best.value - candidate.value > TendonEnvelopeMargin) return true;
    return std::abs(best.value - candidate.value) <= TendonEnvelopeSameStress &&
           std::abs(candidate.element) < std::abs(best.element);
}

}  // namespace

bool VnStructEnvelopStress::GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value) const {
    TendonEnvelopeCandidate best;
    for (const auto& [id, ends] : m_mapElement) {
        for (bool left : {true, false}) {
            const VnPointEnvelopStress* minimum = (left ? ends.m_Left : ends.m_Right).GetTendonStress(
                static_cast<int>(tendon), false);
            if (!minimum) continue;
            const int signedId = left ? -static_cast<int>(id) : static_cast<int>(id);
            const TendonEnvelopeCandidate candidate{minimum->m_nStage, signedId, minimum->m_dValue};
            if (TendonEnvelopeReplaces(candidate, best)) best = candidate;
        }
    }
    stage = best.stage;
    element = best.element;
    value = best.value;
    return true;
}

}  // namespace VnData
