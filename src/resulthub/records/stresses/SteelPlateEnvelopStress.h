#pragma once
// The envelope of one stress kind at the points of one steel plate.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

namespace VnData {

class NodeSimpleEffect;

class SteelPlateEnvelopStress {
public:
    SteelPlateEnvelopStress() = default;
    // The envelope of the given stress kind.
    explicit SteelPlateEnvelopStress(int stressType) : m_nStressType(stressType), m_nTag(0) {}

    // By value when m_bByValue is set, else by the first detail value over
    // the value.
    bool operator<(const SteelPlateEnvelopStress& other) const;

    // The envelope as an effect of its kind: eight values with the normal
    // stress first or the shear stress sixth, the equivalent stress with its
    // two parts, the stability stress alone, none for another kind; then the
    // count, the governing point's name and the index.
    void Fill(NodeSimpleEffect& effect) const;

    // The ratio of the first detail value to the value; a record without
    // details counts as 0.
    double GetDetailRatio() const;

    // Whether the point lies on or above (below) the axis; false for a
    // point without a coordinate.
    bool IsAboveAxis(const CString& point) const;
    bool IsBelowAxis(const CString& point) const;

    bool m_bByValue = false;
    int m_nStressType = 0;
    // Set: the reader fills the axis and the point coordinates of the
    // sub-section m_nSubSection before it searches.
    int m_nTag = 1;
    // -1 the points on or below the axis, 1 those on or above it, any other
    // value all points.
    int m_nSide = 0;
    int m_nSubSection = 0;
    // Coordinate of each point across the section.
    std::map<CString, double> m_mapPointCoord;
    // Position of the neutral axis.
    double m_dAxis = 0.0;
    double m_dValue = 0.0;
    // For the equivalent stress its normal and shear parts.
    std::vector<double> m_vecExtra;
    int m_nCount = 0;
    // The governing case.
    CString m_strName;
    int m_nIndex = -1;
};

}  // namespace VnData
