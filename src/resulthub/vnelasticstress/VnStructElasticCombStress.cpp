#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"

#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnStructElasticCombStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructElasticCombStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

void VnStructElasticCombStress::ExtractTendonStress(const CMechanicsResult& reader, const CString& pointName,
                                                    bool flag, int stage,
                                                    std::vector<ElementTendonStress>& out) const {
    std::vector<int> ids;
    GetIDList(ids);
    for (int id : ids) {
        ElementTendonStress stress;
        stress.m_nElementID = static_cast<unsigned>(id);
        if (GetAt(id)->ExtractTendonStress(reader, pointName, flag, stage, stress)) out.push_back(stress);
    }
}

}  // namespace VnData
