#include "curveworks/curves/CurveStoredCount.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

int ReadCurveStoredCount(CArchive& ar)
{
    int count = 0;
    ar >> count;
    if (count < 0 || count > kCurveMaxStoredCount) {
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
    return count;
}
