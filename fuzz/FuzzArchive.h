#pragma once
// Loads from fuzzer bytes through an archive. The archive and file
// exceptions a damaged input raises are freed here; only a crash or a
// sanitizer report counts as a finding.
#include <functional>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"

// False when the archive gave up with an exception.
inline bool LoadFromBytes(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& read) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load, 64);
        read(ar);
        ar.Close();
    } catch (CArchiveException* e) {
        e->Delete();
        return false;
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
    return true;
}
