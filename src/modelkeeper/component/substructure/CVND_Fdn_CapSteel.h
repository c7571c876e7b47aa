#pragma once
// The reinforcement of a pile cap, in two groups of numbers.
#include <vector>

#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_CapSteel : public FdnRecord<CVND_Fdn_CapSteel> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    CString m_strMatName;
    std::vector<double> m_vecA1;
    std::vector<double> m_vecA2;
    std::vector<int> m_vecA3;
    std::vector<double> m_vecB1;
    std::vector<double> m_vecB2;
    std::vector<int> m_vecB3;
    // The VND_MatType of the reinforcement's material.
    int m_nMatType = 0;
};

extern template class FdnRecord<CVND_Fdn_CapSteel>;
