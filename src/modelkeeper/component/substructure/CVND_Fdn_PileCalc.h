#pragma once
// The calculation settings of the piles.
#include <vector>

#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_PileCalc : public FdnRecord<CVND_Fdn_PileCalc> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    std::vector<double> m_vecValue;
    int m_nValue1 = 0;
    int m_nValue2 = 1;
    double m_dValue6 = 1.0;
    double m_dValue7 = 0.0;
    double m_dValue8 = 0.0;
};

extern template class FdnRecord<CVND_Fdn_PileCalc>;
