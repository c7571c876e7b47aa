#pragma once
// In which unit, number format and number of decimals queried results are
// shown: one item per physical quantity, and the fixed factors that turn a
// value in the model's base units (m, N, Pa, rad, kg, s) into each unit.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CVND_QueryOutputUnitPrec {
public:
    struct sITEM {
        CString m_strUnit;
        // "小数" or "科学记数".
        CString m_strFormat;
        CString m_strPrecision;
    };

    // The unit factors; no default items (the host's item template is not
    // part of the system).
    CVND_QueryOutputUnitPrec();

    // Replaces every item: each value "unit,format,decimals" of three parts
    // becomes the item of its name, the first value of a name counting.
    void SetUnitSetInfo(const std::vector<std::pair<CString, CString>>& pairs);
    void Serialize(CArchive& ar);

    std::map<CString, sITEM> m_mapItems;
    std::map<CString, double> m_mapUnitScale;
};
