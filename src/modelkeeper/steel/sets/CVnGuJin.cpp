#include "modelkeeper/steel/sets/CVnGuJin.h"

#include "modelkeeper/steel/sets/DistributedSetTools.h"

const int CVnGuJin::m_sVersion = 1;

void CVnGuJin::Serialize(CArchive& ar) { SerializeDistributedSet(ar, m_vecItem, m_bReadOnly); }

void CVnGuJin::GetSubItem(double a, double b, std::vector<CVnGuJinItem>& out) const { GetDistributedSubItems(m_vecItem, a, b, out); }

void CVnGuJin::UpdateMatNameID(CVNM_SynModel* model) {
    for (CVnGuJinItem& item : m_vecItem) item.UpdateMatNameID(model, 0);
}
