#include "resulthub/records/strengths/LengthWayShear.h"

#include <algorithm>

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/strengthcheck/ShearSpanZoneResult.h"

namespace VnData {

namespace {

constexpr int kKinds = 3;

bool IsKind(int kind) { return kind >= 0 && kind < kKinds; }

}  // namespace

bool LengthwayShearSect::AddRes(int kind, double maximum, double minimum) {
    if (!IsKind(kind)) return false;
    m_dValue[2 * kind] = maximum;
    m_dValue[2 * kind + 1] = minimum;
    return true;
}

void LengthwayShearElement::AddRes(bool left, int slab, int kind, double maximum, double minimum) {
    if (!IsKind(kind)) return;
    (left ? m_mapLeft : m_mapRight)[slab].AddRes(kind, maximum, minimum);
}

void LengthWayShear::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void LengthWayShear::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool LengthWayShear::FindLayerShearLoad(int element, int subSection, bool maximum, double& first,
                                        double& second) const {
    const auto entry = m_mapElement.find(element);
    if (entry == m_mapElement.end()) return false;
    const auto load = [&](const std::map<int, LengthwayShearSect>& slabs) {
        const auto slab = slabs.find(subSection);
        return slab != slabs.end() ? slab->second.GetLayerShearLoad(maximum) : 0.0;
    };
    first = load(entry->second.m_mapLeft);
    second = load(entry->second.m_mapRight);
    return true;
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

bool LengthWayShear::CalcShearLengthWayShear(const CVnResultHub*, const CVNF_Element*, const Vn::LoadCase&,
                                             double&, double&) {
    return false;
}

bool LengthWayShear::CalcTendonLengthWayShear(const CVnResultHub*, const CVNF_Element*, const Vn::LoadCase&,
                                              double&, double&) {
    return false;
}

bool LengthWayShear::CalcOtherLoadCaseLengthWayShear(const CVnResultHub*, const CVNF_Element*,
                                                     const Vn::LoadCase&, double&, double&) {
    return false;
}

}  // namespace VnData
