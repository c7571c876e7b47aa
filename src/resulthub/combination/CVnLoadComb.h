#pragma once
// The combiner of one combination case at one node or at both ends of one
// element: it feeds the single effects of the load cases to one combination
// front end per node or element end and fills a classified effect with the
// combined maxima and minima of the whole combination (under the empty
// name), the part of each load type (under its name) and the combination
// factors of the load types.
//
// A combination that gives no result stores nothing for that end or node
// and answers false: zeros in its place would pass every check. A node
// whose effects are all zero keeps zeros, as its combination is zero.
//
// A combiner and the tools it creates are used by one thread at a time;
// the combination operations change m_mapValues.
#include <map>
#include <string>
#include <vector>

#include "platform/afx/CString.h"

class CCombination_export;

namespace VnData {
class ElementClassifiedEffect;
class NodeClassifiedEffect;
struct ElementDetailEffect;
struct NodeEffectEx;
}  // namespace VnData

class CVnLoadComb {
public:
    CVnLoadComb() = default;
    // The engine is lent by the caller, not owned, and handed to each tool.
    CVnLoadComb(const CString& combination, CCombination_export* engine);
    CVnLoadComb(const CVnLoadComb&) = default;
    CVnLoadComb& operator=(const CVnLoadComb&) = default;
    virtual ~CVnLoadComb() = default;

    void SetEffectType(int kind) { m_nEffectType = kind; }

    bool Combinate_Node(const std::string& codeName, const std::vector<VnData::NodeEffectEx*>& records,
                        VnData::NodeClassifiedEffect& target, const CString& dumpPath) const;
    // Both ends; true when either end was combined.
    bool Combinate_Ele(const std::string& codeName, const std::vector<VnData::ElementDetailEffect*>& records,
                       VnData::ElementClassifiedEffect& target, const CString& dumpPath) const;

    CString m_strCombName;
    // The effect values added, by load-case name; a value of the left end
    // stays when the right end is combined.
    mutable std::map<CString, std::vector<double>> m_mapValues;
    CString m_strCodeName;
    double m_dImportanceFactor = 1.0;
    // The second factor of element combinations: the component factor of
    // displacement combinations.
    double m_dCompFactor = 1.0;
    CString m_strCheckType;
    CString m_strMaterial;
    CString m_strModelName;
    bool m_bEnvelopeRows = false;
    int m_bUseOutsideEngine = 1;
    // 1 forces, 2 displacements, 3 stresses.
    int m_nEffectType = 1;
    CCombination_export* m_pEngine = nullptr;

protected:
    bool Combinate_Ele_Side(const std::string& codeName, const std::vector<VnData::ElementDetailEffect*>& records,
                            bool left, VnData::ElementClassifiedEffect& target, const CString& dumpPath) const;
};
