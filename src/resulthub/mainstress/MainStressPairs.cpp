#include "resulthub/mainstress/MainStressPairs.h"

namespace VnData {

int PickEnvelopMainStress(NamedMainStress& out, const std::vector<NamedMainStress>& list, bool compressive) {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (chosen < 0) {
            chosen = i;
            continue;
        }
        const CMainStress& candidate = list[static_cast<std::size_t>(i)].m_Stress;
        const CMainStress& best = list[static_cast<std::size_t>(chosen)].m_Stress;
        if (compressive ? candidate.m_dCompressive > best.m_dCompressive : candidate.m_dTensile < best.m_dTensile)
            chosen = i;
    }
    if (chosen >= 0) out = list[static_cast<std::size_t>(chosen)];
    return chosen;
}

}  // namespace VnData
