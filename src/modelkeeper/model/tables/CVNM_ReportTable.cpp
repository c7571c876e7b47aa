#include "modelkeeper/model/tables/CVNM_ReportTable.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/tables/CVNM_Report.h"

IMPLEMENT_SERIAL(CVNM_ReportTable, CVNMTableObject, 1)

void CVNM_ReportTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

void CVNM_ReportTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

CVNM_Report* CVNM_ReportTable::GetReport(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        auto* report = dynamic_cast<CVNM_Report*>((*this)[position]);
        if (report && report->GetName() == name) return report;
    }
    return nullptr;
}
