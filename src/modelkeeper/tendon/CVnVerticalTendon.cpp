#include "modelkeeper/tendon/CVnVerticalTendon.h"

#include "modelkeeper/steel/sets/DistributedSetTools.h"

const int CVnVerticalTendon::m_sVersion = 1;

void CVnVerticalTendon::Serialize(CArchive& ar) { SerializeDistributedSet(ar, m_vecItem, m_bReadOnly); }

void CVnVerticalTendon::GetSubItem(double a, double b, std::vector<CVnVerticalTendonItem>& out) const { GetDistributedSubItems(m_vecItem, a, b, out); }

void CVnVerticalTendon::UpdateMatNameID(CVNM_SynModel* model) {
    for (CVnVerticalTendonItem& item : m_vecItem) item.UpdateMatNameID(model, 1);
}
