#pragma once
// The reinforcement ratios of a reinforced member of the highway codes as
// fractions, on the bases that the minimum ratios of both editions take: the
// gross section for members in compression and in axial or small-eccentric
// tension, b·h0 with the web width for flexure and the tension side of
// large-eccentric tension. The bars are sorted to the sides of the
// centroid across the bending axis of the turned section.
#include "platform/profiles/CSection_Export.h"
#include "platform/profiles/ReinRatioRecords.h"

namespace profiles {

class HighwayReinRatio {
public:
    explicit HighwayReinRatio(const CSection_Export& section) : m_section(section) {}

    // false when the section has no concrete; bonded tendons answer
    // analyzeUncollected (the prestressed ratios have no carried basis).
    bool Analyze(HighwayReinRatioRecord& record) const;

private:
    const CSection_Export& m_section;
};

}  // namespace profiles
