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
    using TextPairs = std::vector<std::pair<CString, CString>>;

    // The unit factors and the items of the host's template
    // "设置输出单位及精度" (none without it).
    CVND_QueryOutputUnitPrec();

    // Adds the item, or replaces the one of that name.
    void AddModItem(const CString& name, const sITEM& item);
    // Empties the items; the unit factors stay.
    void Clear();
    // Copies the item of the name; false, the record as it was, when there
    // is none.
    bool FindItem(sITEM& item, const CString& name) const;

    // Appends (name, "unit,format,decimals") for every item in name order.
    void GetUnitSetInfo(TextPairs& pairs) const;
    // Replaces every item: each value "unit,format,decimals" of three parts
    // becomes the item of its name, the first value of a name counting.
    void SetUnitSetInfo(const TextPairs& pairs);
    void Serialize(CArchive& ar);

    std::map<CString, sITEM> m_mapItems;
    std::map<CString, double> m_mapUnitScale;

protected:
    // Older files wrote the ton in words: "吨" becomes "t".
    void Compatible();
};
