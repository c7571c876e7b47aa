#pragma once
// The model's table of calculation reports, its child "m_ReportTable".
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_Report;

class CVNM_ReportTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ReportTable)

public:
    CVNM_ReportTable() = default;
    ~CVNM_ReportTable() override = default;

    // The table form, then its version.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The first report of that exact name; null when none.
    CVNM_Report* GetReport(const CString& name) const;
};
