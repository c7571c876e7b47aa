#pragma once
// The script of a section: lines that the model-script engine runs when an
// instance is built (an empty first line means none), and the values, texts
// and text groups the script keeps by name.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CVND_SectionScript {
public:
    void Serialize(CArchive& ar);
    friend bool operator==(const CVND_SectionScript&, const CVND_SectionScript&) = default;

    std::vector<CString> m_vecScript;
    std::map<CString, CString> m_mapText;
    std::map<CString, double> m_mapValue;
    std::map<CString, std::map<CString, CString>> m_mapGroup;

private:
    // Every field once, in the archive's order.
    static const auto& FieldTable();
};
