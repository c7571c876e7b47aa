#include "curveworks/curves/CVND_KeyPoint.h"

#include "platform/afx/CArchive.h"

namespace {

constexpr int kKeyPointVersion = 5;

} // namespace

void CVND_KeyPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kKeyPointVersion << m_point.x << m_point.y << m_point.z << m_strSegType << m_strSegParam << m_strName
           << m_dValue << m_strAxes;
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > kKeyPointVersion) {
        return;
    }
    ar >> m_point.x >> m_point.y >> m_point.z;
    if (version == 1) {
        double dropped = 0;   // a value the first records carried and nothing reads
        ar >> dropped;
    }
    ar >> m_strSegType >> m_strSegParam;
    if (version >= 3) {
        ar >> m_strName;
    }
    if (version >= 4) {
        ar >> m_dValue;
    }
    if (version >= 5) {
        ar >> m_strAxes;
    }
}
