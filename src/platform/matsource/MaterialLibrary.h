#pragma once
// The process-wide material library of the foundation check, loaded from a
// model's material file (".qvm", JSON in UTF-8):
//   {"materials": [{"name": "C40", "kind": 1, "properties": {"E": 32500.0}}]}
// with the kinds of the model's materials (1 concrete, 3 reinforcing bar,
// 5 structural steel, ...) and properties by name, in the units the
// material file gives them.
#include <map>
#include <mutex>
#include <vector>

#include "platform/afx/CString.h"

struct LibraryMaterial {
    CString m_strName;
    int m_nKind = 0;
    std::map<CString, double> m_mapProperty;
};

class MaterialLibrary {
public:
    static MaterialLibrary& GetMaterialLibrary();

    // Loads the file in place of what the library holds; a file that is
    // missing or malformed is reported as a warning naming it and its fault,
    // and leaves the library as it was.
    bool LoadMaterialLibraryV3(const CString& file);

    // The material of the name; false when the library has none.
    bool Find(const CString& name, LibraryMaterial& out) const;
    int GetCount() const;

private:
    MaterialLibrary() = default;

    mutable std::mutex m_mutex;
    std::vector<LibraryMaterial> m_vecMaterial;
};
