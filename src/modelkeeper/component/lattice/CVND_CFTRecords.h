#pragma once
// The small records of a concrete-filled steel-tube lattice member: an
// intermediate node on a branch pipe, and the positions of lattice checking
// sections.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

class CArchive;

// An intermediate node placed on one start/end pair of a branch-pipe group.
class CVND_CFTCableNode {
public:
    // Version 1 (any stored version reads): name, group, pair number, ratio.
    void Serialize(CArchive& ar);
    // Each member under its name; a missing key keeps the member's value.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Texts and the pair number exactly, the ratio within 1e-6.
    bool IsDataSame(const CVND_CFTCableNode& other) const;

    // The feature name the intermediate node gets.
    CString m_strNodeName;
    // The branch-pipe group the node lies on.
    CString m_strBranchPipe;
    // 1-based number of the start/end pair within the group.
    int m_nIndex = 0;
    // From the pair's start chord node (0) to its end chord node (1).
    double m_dRatio = 0.0;
};

// Positions along the member (mm) of lattice checking sections.
class CVND_CFTCheckingSectionItem {
public:
    // Version 1 (any stored version reads), the count, each position.
    void Serialize(CArchive& ar);
    // "m_vecPos"; a missing key keeps the positions.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // The same positions exactly: no tolerance, and a NaN differs.
    bool IsDataSame(const CVND_CFTCheckingSectionItem& other) const;

    std::vector<double> m_vecPos;
};
