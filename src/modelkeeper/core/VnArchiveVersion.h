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

// A record of a version this build does not know cannot be read on: its
// fields, and every field after it, would be taken from the wrong place.
[[noreturn]] inline void ThrowUnknownVersion(CArchive& ar) {
    AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
}

// As SerializeVersion, for a class that knows no layout above the version
// it writes: a larger stored version comes from a later build whose added
// fields this one would leave unread, so that everything after them would
// be read from the wrong place. It raises the archive's error instead.
inline int SerializeKnownVersion(CArchive& ar, int version) {
    const int stored = SerializeVersion(ar, version);
    if (ar.IsLoading() && stored > version) ThrowUnknownVersion(ar);
    return stored;
}
