#pragma once
// One step of a rectangular spread foundation.
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_RectExFdn_FootStepItem : public FdnRecord<CVND_RectExFdn_FootStepItem> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
};

extern template class FdnRecord<CVND_RectExFdn_FootStepItem>;
