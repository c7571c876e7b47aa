#pragma once
// One run of stirrups.
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

class CVnGuJinItem : public CVnDistributedSteel {
public:
    static const int m_sVersion;

    void Serialize(CArchive& ar) override;
    bool operator==(const CVnGuJinItem& other) const;
    static void FormatData(CVnGuJinItem& item) { item.FormatSpacing(); }
};
