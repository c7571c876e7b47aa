#pragma once
// The reinforcement of the piles, in two groups; the second came with the
// third version.
#include <vector>

#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_PileSteel : public FdnRecord<CVND_Fdn_PileSteel> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 3;
    static const auto& Fields();

    CString m_strMatName1;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    std::vector<double> m_vecValue1;
    std::vector<int> m_vecInt1;
    // VND_MatType of the first reinforcement's material.
    int m_nMatType1 = 0;
    // The second group.
    CString m_strMatName2;
    double m_dValue3 = 0.0;
    std::vector<double> m_vecValue2;
    std::vector<int> m_vecInt2;
    int m_nMatType2 = 0;
};

extern template class FdnRecord<CVND_Fdn_PileSteel>;
