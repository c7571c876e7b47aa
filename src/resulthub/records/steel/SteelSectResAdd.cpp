#include "resulthub/records/steel/SteelStageRes.h"

namespace VnData {

namespace {

// The web check maps by stress kind.
int SteelSectResAddWebSlot(int kind) {
    switch (kind) {
        case STEEL_WEB_STABILITY: return 0;
        case STEEL_WEB_NORMAL: return 1;
        case STEEL_WEB_SHEAR: return 2;
        case STEEL_WEB_SHEAR_EFFECTIVE: return 3;
        default: return -1;
    }
}

}  // namespace

void SteelSectRes::AddSteelStress(const CString& point, double value, int kind) {
    double SteelPointStress::*field = nullptr;
    switch (kind) {
        case STEEL_NORMAL: field = &SteelPointStress::m_dNormal; break;
        case STEEL_SHEAR: field = &SteelPointStress::m_dShear; break;
        case STEEL_EQUIVALENT: field = &SteelPointStress::m_dEquivalent; break;
        case STEEL_STABILITY: field = &SteelPointStress::m_dStabilityZ; break;
        case STEEL_EQUIV_NORMAL: field = &SteelPointStress::m_dEquivNormal; break;
        case STEEL_EQUIV_SHEAR: field = &SteelPointStress::m_dEquivShear; break;
        case STEEL_STABILITY_Y: field = &SteelPointStress::m_dStabilityY; break;
        case STEEL_INIT_NORMAL: field = &SteelPointStress::m_dInitNormal; break;
        case STEEL_INIT_SHEAR: field = &SteelPointStress::m_dInitShear; break;
        default: return;
    }
    m_mapPointStress[point].*field = value;
}

void SteelSectRes::AddWebCheckData(const CString& web, double value, int kind) {
    const int slot = SteelSectResAddWebSlot(kind);
    if (slot >= 0) m_mapWebCheck[static_cast<std::size_t>(slot)][web] = value;
}

void SteelSectRes::AddWebThickness(const CString& web, double thickness, double minimum) {
    WebThickness& check = m_mapWebThickness[web];
    check.m_dThickness = thickness;
    check.m_dMinThickness = minimum;
    check.m_dRatio = OrderingRatio(thickness, minimum);
}

void SteelSectRes::AddTransRibGap(const CString& web, double gap, double maximum) {
    TransRibGap& check = m_mapTransRibGap[web];
    check.m_dGap = gap;
    check.m_dMaxGap = maximum;
}

void SteelSectRes::AddRibCheck(const CString& plate, bool transverse, bool stiffness, double value) {
    WebRibStifness& check = m_mapRibCheck[plate];
    if (transverse) {
        (stiffness ? check.m_dTransStiffness : check.m_dTransPermit) = value;
    } else {
        (stiffness ? check.m_dLongStiffness : check.m_dLongPermit) = value;
    }
}

void SteelSectRes::AddBlockCheck(const CString& plate, int type, bool first, double value) {
    BlockChecks& checks = m_mapBlockCheck[plate];
    BlockCheck& side = first ? checks.m_actual : checks.m_required;
    switch (type) {
        case BlockCheck::LONG_RIB_AREA: side.m_dLongRibArea = value; break;
        case BlockCheck::LONG_RIB_STIFFNESS: side.m_dLongRibStiffness = value; break;
        case BlockCheck::TRANS_RIB_STIFFNESS: side.m_dTransRibStiffness = value; break;
        case BlockCheck::REDUCTION: side.m_dReduction = value; break;
        default: break;
    }
}

}  // namespace VnData
