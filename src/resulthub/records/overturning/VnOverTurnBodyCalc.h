#pragma once
// The working record of the overturning check of one body and stage: the
// piers, the stabilising and overturning moments per turning direction
// (left, right), the working values and the load cases of the check. The
// synthesis model and the post-processor are the check's: the record keeps
// plain pointers to them and never follows them itself.
#include <array>
#include <map>
#include <vector>

#include "modelkeeper/resulthubcenter/VnLoadCase.h"
#include "platform/afx/CString.h"
#include "resulthub/records/overturning/OverTurnCheckRecords.h"

class CVNM_SynModel;
class CVnResultHub;

namespace VnData {

class VnOverTurnBodyCalc {
public:
    // The support id in the given column; -1 for a column not stored.
    int GetSupportID(int column) const;
    // The stabilising and overturning moments of the direction and their
    // stability factor into the result under the current support: -100
    // without a positive stabilising moment, else -stable / overturning
    // below 100 for an overturning moment, 100 without one.
    void CalcFactor(bool left, VnOverTurnCheckResOne& result) const;
    static double StabilityFactor(double stable, double overturn);
    // The first support of the id over all piers; the direction is not
    // read.
    const VnSingleSupport* FindSupport(bool left, int id) const;
    // The lever arm of the direction from the first pier that knows the
    // support; 0 when none does.
    double GetLi(bool left, int id) const;
    // Whether a pier takes the support out in turn in the direction.
    bool IsInvalidSupport(bool left, int id) const;
    // Forwarded to the first pier holding the support, after telling each
    // pier its body (not for the named forces).
    bool SetLiveLoadConForce(bool left, int id, int key, double force);
    bool SetStaticLoadConForce(int id, int key, double force);
    bool SetTkForce(const CString& comb, int id, int key, double force);

    std::vector<VnPier> m_vecPier;
    std::array<double, 2> m_dStableMoment{};
    std::array<double, 2> m_dOverturnMoment{};
    std::map<int, double> m_mapValue;
    // Column index to support id.
    std::map<int, int> m_mapSupportColumn;
    CString m_strComb1;
    CString m_strComb2;
    // The support (an elastic link negative) whose results are being set;
    // 0 in the moment method.
    int m_nCurrentID = 0;
    CVNM_SynModel* m_pModel = nullptr;
    CVnResultHub* m_pResultHub = nullptr;
    // The path prefix of the check's detail files.
    CString m_strDumpPath;
    NamedSupportForces m_mapNamedForce;
    // When set, forces are recorded under the force name.
    int m_bRecordForce = 0;
    CString m_strForceName;
    // Non-zero checks each turning direction on its own.
    int m_nObjectKind = 0;
    std::vector<Vn::LoadCase> m_vecLoadCase;
    // 1 turning to the left, 0 to the right.
    int m_bLeft = 0;
};

}  // namespace VnData
