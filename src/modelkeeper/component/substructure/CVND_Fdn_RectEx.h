#pragma once
// A rectangular spread foundation with its steps.
#include <vector>

#include "modelkeeper/component/substructure/CVND_RectExFdn_FootStepItem.h"
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"

class CVND_Fdn_RectEx : public FdnRecord<CVND_Fdn_RectEx> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    std::vector<CVND_RectExFdn_FootStepItem> m_vecStep;
    VND_MatInfo m_Material;
    CString m_strText;
    // The type that the component table lists the material's name with.
    int m_nMatType = 0;
};

extern template class FdnRecord<CVND_Fdn_RectEx>;
