#include "resulthub/records/strengths/LengthWayShear.h"

#include <algorithm>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/checks/strength/ShearSpanZoneResult.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"

namespace VnData {

namespace {

constexpr int kKinds = 3;

bool IsKind(int kind) { return kind >= 0 && kind < kKinds; }

constexpr std::size_t kSectBytes = 6 * sizeof(double);
constexpr std::size_t kSlabBytes = sizeof(int) + kSectBytes;
constexpr std::size_t kElementBytes = sizeof(int) + 2 * sizeof(unsigned long long);

void WriteSlabs(CVnBlockFile* file, const std::map<int, LengthwayShearSect>& slabs) {
    vncontainer::WriteValueMap(file, slabs, [file](const LengthwayShearSect& sect) { sect.Write(file); });
}

bool ReadSlabs(CVnBlockFile* file, std::map<int, LengthwayShearSect>& slabs) {
    return vncontainer::ReadValueMap(file, slabs, kSlabBytes,
                                     [file](LengthwayShearSect& sect) { return sect.Read(file); });
}

const auto& LengthwayShearSectFields() {
    static const auto table = record_fields::Fields(record_fields::Field("m_dValue", &LengthwayShearSect::m_dValue));
    return table;
}

void PrintSlabs(const std::map<int, LengthwayShearSect>& slabs) {
    for (const auto& [slab, sect] : slabs) sect.Print(slab);
}

}  // namespace

bool LengthwayShearSect::AddRes(int kind, double maximum, double minimum) {
    if (!IsKind(kind)) return false;
    m_dValue[2 * kind] = maximum;
    m_dValue[2 * kind + 1] = minimum;
    return true;
}

void LengthwayShearSect::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, LengthwayShearSectFields());
}

bool LengthwayShearSect::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, LengthwayShearSectFields());
}

void LengthwayShearSect::Print(int slab) const {
    VnPrint("<剪力集度 混凝土板ID=\"%d\" Max=\"%G\" Min=\"%G\"/>\n", slab, GetLayerShearLoad(true),
            GetLayerShearLoad(false));
}

void LengthwayShearElement::AddRes(bool left, int slab, int kind, double maximum, double minimum) {
    if (!IsKind(kind)) return;
    (left ? m_mapLeft : m_mapRight)[slab].AddRes(kind, maximum, minimum);
}

bool LengthwayShearElement::FindLayerShearLoad(int slab, bool maximum, double& left, double& right) const {
    const auto load = [&](const std::map<int, LengthwayShearSect>& slabs) {
        const auto found = slabs.find(slab);
        return found != slabs.end() ? found->second.GetLayerShearLoad(maximum) : 0.0;
    };
    left = load(m_mapLeft);
    right = load(m_mapRight);
    return true;
}

void LengthwayShearElement::Write(CVnBlockFile* file) const {
    WriteSlabs(file, m_mapLeft);
    WriteSlabs(file, m_mapRight);
}

bool LengthwayShearElement::Read(CVnBlockFile* file) { return ReadSlabs(file, m_mapLeft) && ReadSlabs(file, m_mapRight); }

void LengthwayShearElement::Print() const { vncontainer::PrintBothSides(m_mapLeft, m_mapRight, PrintSlabs); }

void LengthWayShear::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapElement, [file](const LengthwayShearElement& element) { element.Write(file); });
}

void LengthWayShear::Read(CVnBlockFile* file) {
    vncontainer::ReadValueMap(file, m_mapElement, kElementBytes,
                              [file](LengthwayShearElement& element) { return element.Read(file); });
}

void LengthWayShear::Print() const {
    for (const auto& [id, element] : m_mapElement) {
        VnPrint("<单元 ID=\"%d\">\n", id);
        element.Print();
        VnPrint("</单元>\n");
    }
}

bool LengthWayShear::FindLayerShearLoad(int element, int subSection, bool maximum, double& first,
                                        double& second) const {
    const auto entry = m_mapElement.find(element);
    if (entry == m_mapElement.end()) return false;
    return entry->second.FindLayerShearLoad(subSection, maximum, first, second);
}

bool LengthWayShear::FindElementShear(const ShearSpanZoneResult& zones, int element, bool left, double& value) {
    for (const ShearSpanZoneComponent& component : zones.m_vecComponent) {
        for (const ShearSpanZoneSingleResult& zone : component.m_vecResult) {
            const std::vector<unsigned>& elements = zone.m_Zone.m_vecElement;
            if (std::find(elements.begin(), elements.end(), static_cast<unsigned>(element)) == elements.end())
                continue;
            value = left ? zone.m_dShear[0] : zone.m_dShear[1];
            return true;
        }
    }
    return false;
}

}  // namespace VnData
