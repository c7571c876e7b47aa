#include "resulthub/mainstress/VnElementMainStress.h"

#include "resulthub/mainstress/MainStressPairs.h"

namespace VnData {

namespace {

bool FindPoint(const std::map<int, VnSectStress>& end, int subSection, const CString& point, CMainStress& out) {
    const auto found = end.find(subSection);
    return found != end.end() && found->second.Find(point, out);
}

bool FindEnvelope(const std::map<int, VnEnvelopMainStress>& end, int subSection, bool compressive,
                  NamedMainStress& out) {
    const auto found = end.find(subSection);
    if (found == end.end()) return false;
    const EnvelopMainStressItem& item = compressive ? found->second.m_Compressive : found->second.m_Tensile;
    out.m_Stress = item.m_Stress;
    out.m_strName = item.m_strName;
    return true;
}

}  // namespace

bool VnSectStress::Find(const CString& name, CMainStress& out) const {
    const auto found = m_mapPoint.find(name);
    if (found == m_mapPoint.end()) return false;
    out = found->second;
    return true;
}

bool VnElementMainStress::Find(int subSection, const CString& point, MainStressPair& out) const {
    const bool left = FindPoint(m_mapLeft, subSection, point, out.first);
    const bool right = FindPoint(m_mapRight, subSection, point, out.second);
    return left || right;
}

bool VnElementMainStress::FindAll(int subSection, bool compressive, MainStressPairWithName& out) const {
    const bool left = FindEnvelope(m_mapLeftEnvelop, subSection, compressive, out.first);
    const bool right = FindEnvelope(m_mapRightEnvelop, subSection, compressive, out.second);
    return left || right;
}

}  // namespace VnData
