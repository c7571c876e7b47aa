#include "resulthub/records/effects/ActedLoad.h"

#include "resulthub/records/containers/DoubleFields.h"

namespace VnData {

void CentralLoad::Write(CVnBlockFile* file) const { WriteDoubleFields(file, {m_dPosition, m_dValue}); }

bool CentralLoad::Read(CVnBlockFile* file) { return ReadDoubleFields(file, {&m_dPosition, &m_dValue}); }

void CDistributedLoad::Write(CVnBlockFile* file) const { WriteDoubleFields(file, {m_dX1, m_dX2, m_dValue}); }

bool CDistributedLoad::Read(CVnBlockFile* file) { return ReadDoubleFields(file, {&m_dX1, &m_dX2, &m_dValue}); }

}  // namespace VnData
