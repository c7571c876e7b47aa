#pragma once
// The int32 version with which every archived class begins its own fields.
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

// Storing writes version and gives it back; loading gives the stored one.
inline int SerializeVersion(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
    }
    return version;
}

// As SerializeVersion, for a class that knows no layout above the version
// it writes: a larger stored version comes from a later build whose added
// fields this one would leave unread, so that everything after them would
// be read from the wrong place. It raises the archive's error instead.
inline int SerializeKnownVersion(CArchive& ar, int version) {
    const int stored = SerializeVersion(ar, version);
    if (ar.IsLoading() && stored > version) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    return stored;
}
