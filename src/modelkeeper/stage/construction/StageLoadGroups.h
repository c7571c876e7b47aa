#pragma once
// A stage's loads gathered into one group per load case, so that each group
// becomes one load case of the stage's finite-element model, and the load
// names the user has used. The groups hold copies: changing a stage after
// does not change groups already built. The operation stage groups its own
// lists with the same functions.
#include <utility>
#include <vector>

#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"

class CVNM_SynModel;

// The forced displacements of one load name, and the load type the design
// code gives them.
struct ConcForcedDisplace {
    CString m_strLoadName;
    CString m_strTypeName;
    std::vector<CVND_ForcedDisplace> m_vecDisplace;
};

// The concentrated (entered and generated), linear and uniform loads of one
// load name and type.
struct ConcLinearUniLoad {
    CString m_strLoadName;
    CString m_strTypeName;
    std::vector<CVND_Concload> m_vecConc;
    std::vector<CVND_Concload> m_vecConcInr;
    std::vector<CVND_LinearLoad> m_vecLinear;
    std::vector<CVND_UniformLoad> m_vecUniform;
};

struct ConsGradTemperature {
    CString m_strLoadName;
    std::vector<CVND_GradientTemperature> m_vecGradTemp;
};

// A load name and its load type.
using UserLoadName = std::pair<CString, CString>;

// One group per load name, in order of first use, typed by the model's
// design code for "运营期强迫位移" (operation non-zero) or "施工强迫位移";
// a code without that load name is warned about once per group. Without a
// model or a code the type stays empty, silently.
void GroupForcedDisplaceByLoad(std::vector<ConcForcedDisplace>& out, const std::vector<CVND_ForcedDisplace>& loads,
                               const CVNM_SynModel* model, int operation);
// One group per distinct (name, type) pair, in order of first use.
void GroupLinearUniLoadByLoad(std::vector<ConcLinearUniLoad>& out, const std::vector<CVND_Concload>& concLoads,
                              const std::vector<CVND_Concload>& innerConcLoads,
                              const std::vector<CVND_LinearLoad>& linearLoads,
                              const std::vector<CVND_UniformLoad>& uniformLoads);
// One group per load name, in order of first use; the model is not read.
void GroupGradTemperatureByLoad(std::vector<ConsGradTemperature>& out,
                                const std::vector<CVND_GradientTemperature>& loads, const CVNM_SynModel* model);
// The distinct (load name, load type) pairs of the four lists, walked in
// this order, in order of first use.
void CollectUserLoadNames(std::vector<UserLoadName>& out, const std::vector<CVND_Concload>& concLoads,
                          const std::vector<CVND_Concload>& innerConcLoads,
                          const std::vector<CVND_LinearLoad>& linearLoads,
                          const std::vector<CVND_UniformLoad>& uniformLoads);
// 1 when the list holds an equal pair, else 0.
int ContainsLoadNamePair(const std::vector<UserLoadName>& pairs, const UserLoadName& pair);
// Appends the name unless the list holds it.
void AppendNameOnce(std::vector<CString>& names, const CString& name);
