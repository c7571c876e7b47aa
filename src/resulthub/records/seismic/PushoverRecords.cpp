#include "resulthub/records/seismic/PushoverRecords.h"

#include <algorithm>

namespace VnData {

int AllowedRotatePoints::GetFirstStep() const { return std::min(m_Y.m_nLoadStep, m_Z.m_nLoadStep); }

bool AllowedRotatePoints::operator<(const AllowedRotatePoints& other) const {
    return GetFirstStep() < other.GetFirstStep();
}

}  // namespace VnData
