#pragma once
// The loads of a substructure: force records, user loads and load groups, as
// the superstructure's results fill them.
#include <array>
#include <vector>

#include "platform/afx/CString.h"

namespace vn_substructure {

// One force handed to the substructure: N, Qy, Qz, T, My, Mz in kN and kN·m,
// taken from an element end (m_bSupport false) or a support (true).
struct ForceRecord {
    std::array<double, 6> m_dForce{};
    int m_nSupportID = 0;
    int m_nElementID = 0;
    bool m_bSupport = false;
};

// The load-type code of a pushover step load.
inline constexpr int kPushoverStepLoadType = 17048;

class UserLoad {
public:
    // Gives the load the name it is stored under once its forces are filled:
    // a vehicle load is named by its load type and its further text
    // ("汽车-左偏载"), a stage load keeps its load name.
    void Rename(bool vehicle);

    int m_nLoadType = 0;
    CString m_strLoadType;
    CString m_strName;
    CString m_strText;
    std::vector<ForceRecord> m_vecForce;
};

// A load group of one stage: its kind (as the stage-type codes 1 to 5), its
// number, a sub-name (empty for the stage itself) and its user loads.
class Load {
public:
    int m_nStageType = 0;
    int m_nStageID = 0;
    CString m_strSubName;
    std::vector<UserLoad> m_vecUserLoad;
};

}  // namespace vn_substructure
