#pragma once
// One cracked-section stress computation: the inputs handed to the design
// code's engine and the point stresses it delivers.
#include <map>

#include "resulthub/results/forces/Force.h"
#include "resulthub/results/structure/VnPierCalcOption.h"

namespace VnData {

// The engine's result at one stress point; the crack-stress checks fill
// only the stress.
struct CRStress {
    friend bool operator==(const CRStress&, const CRStress&) = default;

    double m_dStress = 0.0;
    double m_dSecond = 0.0;
    bool m_bFlag = false;
};

class CrackStressOption {
public:
    // The state before the engine has delivered any point stress.
    static constexpr int kNoResult = -1;

    // Copies the point's stress; false when the engine gave the point none.
    bool GetStress(int point, CRStress& stress) const;

    // Id of the design code.
    int m_nGuiFan = 0;
    // Design force of the section.
    Force m_Force;
    // Modulus ratio and normal-stress safety factor (railway codes).
    double m_dModulusRatio = 0.0;
    double m_dSafetyFactor = 0.0;
    // The component type is 2, reinforced concrete (the railway codes check
    // it by its own form).
    bool m_bReinforced = false;
    bool m_bSecond = false;
    // Masonry pier inputs, for the pier check types.
    VnPierCalcOption m_PierOption;
    // Stress point id to the engine's result.
    std::map<int, CRStress> m_mapPointStress;
    // 1 once the engine has delivered point stresses.
    int m_nState = kNoResult;
    long long m_nReserved = 0;
    // Print the forces and results while checking.
    bool m_bDetail = false;
    // The curve component's check method; 2 checks both planes together.
    int m_nCheckMethod = 0;
};

}  // namespace VnData
