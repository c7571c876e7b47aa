#pragma once
// The normal-section strength of element ends through the section checker:
// the options of one component shared by its elements, one end under one
// force, and both ends of an element under one combination case.
#include <mutex>
#include <vector>

#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CString.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/records/strengths/StageNormalStrength.h"

class CVND_CurveComponent;
class CVND_EarthQuakeStage;
class CVNM_SynModel;
class CVNF_Element;
class CVNF_Model;
class CVnResultHub;
class CVnCheckSection;

namespace VnData {

class Force;
class NormalStrengthOption;

// One component's share of a combination's normal-strength run, read by all
// its elements and parallel groups.
struct StageNormalStrength::SerialCalcOption {
    const CVND_CurveComponent* m_pComponent = nullptr;
    // The governing effects 1 to 12 that the component is checked for.
    std::vector<int> m_vecEffect;
    const CVNF_Model* m_pFemModel = nullptr;
    CVnResultHub* m_pHub = nullptr;
    Vn::STAGE_TYPE m_eStageType = Vn::STAGE_NONE;
    CString m_strComb;
    int m_nStrengthType = 1;
    unsigned m_nStage = 0;
    // "N" the strength as an axial force, "M" as a moment.
    CString m_strStrength;
    // The design-code settings' member strength kind: 4 composite girders,
    // 6 the third code family, any other concrete.
    int m_nStrengthKind = 0;
    _CompFemModel m_Component;
    // An earthquake stage that checks every section at its axial force.
    bool m_bFixAxial = false;
    // Serialises the inserts of parallel groups into the block.
    std::mutex* m_pLock = nullptr;
};

// Both ends of the element under the option's combination case; both are
// left not computed when the case has no force for the element. False
// when an end's engine does not carry the check, so that no record stands
// for it.
bool CalcNormalStrengthSides(CVnResultHub* hub, const CVNF_Element* element, const NormalStrengthOption& option,
                             ElementNormalStrength& result);
// One end under the force. False without check section, for a section of
// shape 9 and when the checker gives no result.
bool CalcElementNormalStrength(bool exhaustive, CVnResultHub* hub, const CVNF_Element* element, bool left,
                               const Force& force, const NormalStrengthOption& option, NormalStrength& result);
// A bending end whose compression zone x passes its permitted height ξb·h0,
// the road codes' x <= ξb·h0; never one without a permitted height.
bool IsOverReinforced(const NormalStrength& result);
// Fails an over-reinforced end of the element, with a trace naming both
// heights (and ξb, when clauseXi > 0 says the permitted height came from
// the clause's ξb); any other end is left as it is.
void JudgeCompressionZone(unsigned element, bool left, NormalStrength& result, double clauseXi = 0.0);
// The one judgement of x <= ξb·h0 that every path takes (the stage checks,
// the section-check job): the permitted heights from the code data's
// table, else from the clause's ξb (table 5.2.1 or its formula), then the
// over-reinforced end failed.
void JudgeSectionCompressionZone(const CVnResultHub& hub, const CVnCheckSection& section, unsigned element, bool left,
                                 NormalStrength& result);
// The least relative compression-zone limit ξb of the section's bars and
// tendons by the highway editions' table 5.2.1 or its formula (concrete
// grade, strengths and moduli in MPa as the model's materials hold them);
// 0 for another code or without a known steel.
double ClauseRelativeHeightLimit(const CVnResultHub& hub, const CVnCheckSection& section);
// Where the code data give no permitted compression-zone height (no
// table), x <= ξb·h0 still binds a reinforced-concrete section: the
// permitted heights (mm) become the clause's ξb times the effective heights
// h0 (mm). The ξb it used, else 0.
double FillClausePermitHeight(const CVnResultHub& hub, const CVnCheckSection& section, NormalStrength& result);
// The earthquake stage of the number (from 1); null outside the table.
const CVND_EarthQuakeStage* FindQuakeStage(const CVNM_SynModel* model, int quakeStage);
// The pushover normal strength of the earthquake stage under the given
// pushover combinations.
void CalcPushoverNStrength(CVnResultHub* hub, int quakeStage, const std::vector<CString>& combs);
// A push case whose name's next-to-last "_" part is "强度", of more than two
// parts.
bool IsStrengthCombName(const CString& name);

}  // namespace VnData
