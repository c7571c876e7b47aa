#include "resulthub/records/effects/AxisLoadMoment.h"

namespace VnData {

bool AxisLoadMoment::IsToLeft() const {
    const int length = m_strName.GetLength();
    return length >= 2 && m_strName.Right(2) == "_L";
}

}  // namespace VnData
