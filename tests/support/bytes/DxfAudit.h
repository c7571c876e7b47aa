#pragma once
// A DXF file opened and audited by a second reader, ezdxf, through the
// script tests/scripts/audit_dxf.py: the file must pass the audit and every
// named layer must be declared and hold an entity. Needs the test target's
// generated paths header in its include path.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "platform/afx/CodePage.h"

enum class DxfAudit { Sound, Faulty, Unavailable };

inline bool DxfAuditAvailable() {
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// The layer names are GBK, as drawn; the script takes them as UTF-8.
inline DxfAudit AuditDxf(const std::filesystem::path& file, const std::vector<std::string>& gbkLayers) {
    if (!DxfAuditAvailable()) return DxfAudit::Unavailable;
    std::string command = "/usr/bin/python3 '" + test_paths::TestScripts().string() + "/audit_dxf.py' '" + file.string() + "'";
    for (const std::string& layer : gbkLayers) command += " '" + codepage::GbkToUtf8(layer) + "'";
    return std::system(command.c_str()) == 0 ? DxfAudit::Sound : DxfAudit::Faulty;
}
