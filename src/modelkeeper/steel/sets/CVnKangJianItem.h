#pragma once
// One run of shear connectors: welded studs, or perforated plates with
// bars through their holes.
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

class CVnKangJianItem : public CVnDistributedSteel {
public:
    static const int m_sVersion;

    void Serialize(CArchive& ar) override;
    bool operator==(const CVnKangJianItem& other) const;
    static void FormatData(CVnKangJianItem& item) { item.FormatSpacing(); }
};
