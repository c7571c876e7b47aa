#include "curveworks/curves/CVND_KeyPoint.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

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
    // A later layout cannot be skipped: what follows the point would be
    // read from the wrong place.
    if (version > kKeyPointVersion) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    if (version < 1) {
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
