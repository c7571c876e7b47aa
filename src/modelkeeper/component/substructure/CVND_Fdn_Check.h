#pragma once
// The four check texts of a foundation.
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_Check : public FdnRecord<CVND_Fdn_Check> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
};

extern template class FdnRecord<CVND_Fdn_Check>;
