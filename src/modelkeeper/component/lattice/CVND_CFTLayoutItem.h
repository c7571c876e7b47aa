#pragma once
// Panel-point positions of a lattice member's chords: positions along the
// member and how a tube's point is found at them (0: at the position
// corrected for the tube's offset, otherwise at the nominal position).
#include <vector>

#include <json/forwards.h>

class CArchive;

class CVND_CFTLayoutItem {
public:
    // Version 1: the count of positions, each position, the position kind.
    void Serialize(CArchive& ar);
    // Positions exactly equal, no tolerance, and the same kind.
    bool IsDataSame(const CVND_CFTLayoutItem& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    std::vector<double> m_vecPos;
    int m_nPosType = 0;
};
