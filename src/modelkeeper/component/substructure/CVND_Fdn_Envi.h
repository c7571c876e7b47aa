#pragma once
// The five environment texts of a foundation. The stored order puts the
// third text last: it came with the second version.
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_Envi : public FdnRecord<CVND_Fdn_Envi> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;
};

extern template class FdnRecord<CVND_Fdn_Envi>;
