#pragma once
// The int32 version with which every archived class begins its own fields.
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

// A record of a version this build does not know cannot be read on: its
// fields, and every field after it, would be taken from the wrong place.
[[noreturn]] inline void ThrowUnknownVersion(CArchive& ar) {
    AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
}

// Storing writes version and gives it back; loading gives the stored one.
// version is the newest layout the class knows: a larger stored version
// comes from a later build whose added fields this one would leave unread,
// so that everything after them would be read from the wrong place. It
// raises the archive's error instead.
inline int SerializeVersion(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        ar << version;
        return version;
    }
    int stored = 0;
    ar >> stored;
    if (stored > version) ThrowUnknownVersion(ar);
    return stored;
}

// The same, named where the refusal of a newer version is the point.
inline int SerializeKnownVersion(CArchive& ar, int version) { return SerializeVersion(ar, version); }
