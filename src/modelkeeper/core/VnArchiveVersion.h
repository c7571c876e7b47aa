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
