#include "modelkeeper/core/VnArchiveCount.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

int ReadStoredCount(CArchive& ar) {
    int count = 0;
    ar >> count;
    if (count < 0 || count > kVnMaxStoredCount) AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

void ReadExpectedCount(CArchive& ar, int expected) {
    if (ReadStoredCount(ar) != expected) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}

void SerializeUnbuiltList(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 0;
    } else {
        ReadExpectedCount(ar, 0);
    }
}
