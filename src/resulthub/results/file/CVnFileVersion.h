#pragma once
// The version stamp every opening of the result file passes to the store.
#include "platform/afx/afxtypes.h"

class CVnFileVersion {
public:
    static constexpr ULONGLONG kCurrentVersion = 2021011401;

    // Constant-initialised, so that it holds the version before any
    // static initialiser can open a file; the start-up sets it again.
    static inline ULONGLONG nVersion = kCurrentVersion;
};
