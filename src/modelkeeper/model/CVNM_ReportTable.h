#pragma once
// The model's table of calculation reports, its child "m_ReportTable". Its
// entries and stored form come with the reports.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_ReportTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ReportTable)

public:
    CVNM_ReportTable() = default;
    ~CVNM_ReportTable() override = default;
};
