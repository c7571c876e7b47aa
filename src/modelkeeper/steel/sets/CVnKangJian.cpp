#include "modelkeeper/steel/sets/CVnKangJian.h"

#include "modelkeeper/steel/sets/DistributedSetTools.h"

const int CVnKangJian::m_sVersion = 1;

void CVnKangJian::Serialize(CArchive& ar) { SerializeDistributedSet(ar, m_vecItem, m_bReadOnly); }

void CVnKangJian::GetSubItem(double a, double b, std::vector<CVnKangJianItem>& out) const { GetDistributedSubItems(m_vecItem, a, b, out); }
