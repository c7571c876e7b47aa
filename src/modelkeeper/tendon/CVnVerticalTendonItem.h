#pragma once
// One run of vertical prestressing tendons.
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

class CVnVerticalTendonItem : public CVnDistributedSteel {
public:
    static const int m_sVersion;

    void Serialize(CArchive& ar) override;
    bool operator==(const CVnVerticalTendonItem& other) const;
    static void FormatData(CVnVerticalTendonItem& item) { item.FormatSpacing(); }
};
