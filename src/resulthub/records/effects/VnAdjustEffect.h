#pragma once
// The effect increments that re-tensioned tendons and adjusted cables add to
// the elements, by stage and by load property, their combined results and
// the initial results of the elements.
#include <map>
#include <set>

#include "modelkeeper/resulthubcenter/records/VnStressPoint.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/combfactors/VnAdjustCombFactors.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/StressPair.h"

class CVNF_Element;

namespace VnData {

// One envelope per load property of the load case that reads it; a case of
// the default property 19 reads the total prestress plus the cable
// adjustment.
class VnAdjustForce {
public:
    VnAdjustForce& operator+=(const VnAdjustForce& other);

    ForcePair m_Primary;    // 2, primary effect of prestress
    ForcePair m_Total;      // 1, total effect of prestress
    ForcePair m_Secondary;  // 3, secondary effect of prestress
    ForcePair m_Cable;      // 10, cable-force adjustment
};

class VnAdjustDisplace {
public:
    VnAdjustDisplace& operator+=(const VnAdjustDisplace& other);

    DispPair m_Primary;
    DispPair m_Total;
    DispPair m_Secondary;
    DispPair m_Cable;
};

// The increment one stage caused; increments are told apart by stage alone.
class VnAdjustIncreEffect {
public:
    // Adds the forces and displacements; the stage stays.
    VnAdjustIncreEffect& operator+=(const VnAdjustIncreEffect& other);
    bool operator<(const VnAdjustIncreEffect& other) const { return m_nStage < other.m_nStage; }

    unsigned int m_nStage = 0;
    VnAdjustForce m_Force;
    VnAdjustDisplace m_Displace;
};

class VnAdjustIncreEleEffects {
public:
    // An increment of a stage already held is added to it, any other is
    // copied in; the element stays.
    VnAdjustIncreEleEffects& operator+=(const VnAdjustIncreEleEffects& other);

    // Refers to the model's element, never owned.
    CVNF_Element* m_pElement = nullptr;
    // At most one increment per stage.
    std::set<VnAdjustIncreEffect> m_setEffect;
};

// An element's increments with the stress point whose stresses are asked.
class VnAdjustIncreEleStresses {
public:
    VnAdjustIncreEleEffects m_Effects;
    Vn::VnStressPoint m_StressPoint;
    // Built from an element's increments.
    bool m_bFromElement = false;
};

class VnAdjustCombResult {
public:
    ForcePair m_Force;
    DispPair m_Displace;
    Stress m_Stress;
};

class VnAdjustInitialEleResults {
public:
    class InitialResult {
    public:
        VnAdjustCombFactors m_Factors1;
        VnAdjustCombFactors m_Factors2;
        VnAdjustCombFactors m_Factors3;
        ForcePair m_Force;
        DispPair m_Displace;
        StressPair m_Stress;
    };

    // The element's initial result, a default one stored first when the
    // element has none.
    InitialResult& GetData(int element) { return m_mapElement[element]; }

    std::map<int, InitialResult> m_mapElement;
};

}  // namespace VnData
