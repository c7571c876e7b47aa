#pragma once
// One run of vertical prestressing tendons.
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

class CVnVerticalTendonItem : public CVnDistributedSteel {
public:
    static const int m_sVersion;

    // A vertical tendon keeps its offsets from the top and bottom edges (mm)
    // in fields it shares with other runs: the plate thickness and the
    // connectors' tensile strength. The bottom one starts at 0 like the top
    // one, not at the connectors' 400 MPa.
    CVnVerticalTendonItem() { m_dTensileStrength = 0.0; }

    void Serialize(CArchive& ar) override;
    bool operator==(const CVnVerticalTendonItem& other) const;
    static void FormatData(CVnVerticalTendonItem& item) { item.FormatSpacing(); }
};
