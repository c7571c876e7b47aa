#pragma once
// One run of transverse stiffeners: at every position one stiffener on each
// parent plate that its plate rows name.
#include <map>

#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

class CVnJiaJinLeiItem : public CVnDistributedSteel {
public:
    static const int m_sVersion;

    void Serialize(CArchive& ar) override;
    bool operator==(const CVnJiaJinLeiItem& other) const;
    static void FormatData(CVnJiaJinLeiItem& item) { item.FormatSpacing(); }
    // Reports a missing parent plate (error) and parent plates that the
    // section lacks (warning).
    void CheckData(const CString& section, const std::vector<CString>& plates) const;
    // Rib types found by name take the current id; found only by id, the
    // current name.
    static void UpdateTypeName(CVnJiaJinLeiItem& item, const std::map<CString, unsigned>& ribIDs);
};
