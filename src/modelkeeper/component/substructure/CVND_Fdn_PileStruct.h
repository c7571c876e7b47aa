#pragma once
// The piles of a foundation: their material, reinforcement and
// calculation settings.
#include "modelkeeper/component/substructure/CVND_Fdn_PileCalc.h"
#include "modelkeeper/component/substructure/CVND_Fdn_PileSteel.h"
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_PileStruct : public FdnRecord<CVND_Fdn_PileStruct> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    int m_nPileValue = 0;
    CString m_strMatName;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    // VND_MatType of the piles' material.
    int m_nMatType = 0;
    CVND_Fdn_PileSteel m_PileSteel;
    CVND_Fdn_PileCalc m_PileCalc;
};

extern template class FdnRecord<CVND_Fdn_PileStruct>;
