#pragma once
// The int32 version with which every archived class begins its own fields.
#include "platform/afx/CArchive.h"

// Storing writes version and gives it back; loading gives the stored one.
inline int SerializeVersion(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
    }
    return version;
}
