#pragma once
// The adjustment effects of tendon and cable adjustment stages as the host
// asks for them: an element's increments for a load case, combined by the
// adjustment combination factors of a combination case, and the stresses
// they give at a stress point. Missing elements, models and data answer
// false; the stresses answer false while no point-stress engine is bound.
#include "platform/afx/CString.h"
#include "resulthub/records/effects/VnAdjustEffect.h"
#include "resulthub/results/forces/Force.h"

class CVnResultHub;

namespace Vn {
struct CombCase;
}

namespace VnData {

class VnPointElasticCombStress;

// The input of the combined adjustment stress at one point.
struct TendonAdjustStress {
    CVNF_Element* m_pElement = nullptr;
    CString m_strCombName;
    int m_nPointID = 0;
    CString m_strPointName;
    bool m_bMax = true;
    int m_nStage = 0;
    // The adjustment forces of the properties 2, 3 and 1, in this order.
    Force m_PrimaryForce;
    Force m_SecondaryForce;
    Force m_TotalForce;
};

class VnAdjust {
public:
    // The maximum and the minimum of the case's increment; a stage without
    // increment gives zeros. Always true.
    static bool GetIncreEleForce(const VnAdjustIncreEleEffects& effects, const Vn::LoadCase& loadCase,
                                 ForcePair& out);
    static bool GetIncreEleDisplace(const VnAdjustIncreEleEffects& effects, const Vn::LoadCase& loadCase,
                                    DispPair& out);
    static bool GetElementCombForceFactor(const CVnResultHub* post, unsigned element, const Vn::CombCase& comb,
                                          VnAdjustCombFactors& out);
    static bool GetElementCombDisplaceFactor(const CVnResultHub* post, unsigned element, const Vn::CombCase& comb,
                                             VnAdjustCombFactors& out);
    // The increments of the first factor set's cases, the maxima by that
    // set's factors and the minima by the second's, added into the result.
    static bool GetIncreEleCombEffect(const VnAdjustIncreEleEffects& effects, bool force, const Vn::CombCase& comb,
                                      const VnAdjustCombFactors& factors, VnAdjustCombResult& result);
    static bool GetIncreEleCombForce(const CVnResultHub* post, const VnAdjustIncreEleEffects& effects,
                                     const Vn::CombCase& comb, const VnAdjustCombFactors& factors, ForcePair& out);
    static bool GetIncreEleCombDisplace(const VnAdjustIncreEleEffects& effects, const Vn::CombCase& comb,
                                        const VnAdjustCombFactors& factors, DispPair& out);
    static bool GetIncreEleStress(const CVnResultHub* post, const VnAdjustIncreEleStresses& stresses,
                                  const Vn::LoadCase& loadCase, Stress& out);
    // The stress factors of the point's part and name, the maximum's set or
    // the minimum's by the stresses' flag.
    static bool GetCombStressFactor(const CVnResultHub* post, const VnAdjustIncreEleStresses& stresses,
                                    const Vn::CombCase& comb, VnAdjustCombFactor& out);
    static bool GetIncreEleCombStress(const CVnResultHub* post, const VnAdjustIncreEleStresses& stresses,
                                      const Vn::CombCase& comb, const VnAdjustCombFactor& factor,
                                      VnAdjustCombResult& result);
    // A combination over a list of stages gives the envelope of its stages'
    // stresses.
    static bool GetIncreEleCombStress(const CVnResultHub* post, const VnAdjustIncreEleStresses& stresses,
                                      const Vn::CombCase& comb, const VnAdjustCombFactor& factor, Stress& out);
    // The combination's stress at the point: the adjustment forces' stresses
    // for the prestress cases, the stored single stresses for the others.
    static bool CalcSecCombStress(const CVnResultHub* post, const TendonAdjustStress& adjust,
                                  VnPointElasticCombStress& out);
};

}  // namespace VnData
