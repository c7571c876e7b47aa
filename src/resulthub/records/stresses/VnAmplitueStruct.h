#pragma once
// The fatigue stress amplitudes of the operation stage: by combination name,
// element id, element end, sub-section id and stress point name, the
// normal-stress and shear-stress amplitude of each point.
//
// Stored form: a 64-bit count of combinations, then per combination in name
// order its name and its elements (a 64-bit count, then per element in
// ascending id the id (int), the left end and the right end). An end is a
// 64-bit count of sub-sections, then per sub-section in ascending id the id
// (int) and its points (a 64-bit count, then per point in name order the
// name and the two amplitudes as doubles).
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"

class CVnResultHub;

namespace VnData {

class StressPair;

struct VnPointAmplitude {
    friend bool operator==(const VnPointAmplitude&, const VnPointAmplitude&) = default;

    double m_dNormal = 0.0;
    double m_dShear = 0.0;
};

class VnElementAmplitude {
public:
    // Stress point name to its amplitudes.
    using PointMap = std::map<CString, VnPointAmplitude>;
    // Sub-section id to its points; a sub-section may hold none.
    using SectMap = std::map<int, PointMap>;

    friend bool operator==(const VnElementAmplitude&, const VnElementAmplitude&) = default;

    SectMap m_mapLeft;
    SectMap m_mapRight;
};

class VnAmplitueStruct : public DataBlock {
public:
    // Element id to its amplitudes.
    using ElementMap = std::map<int, VnElementAmplitude>;

    static CVnDataBlock* createVnAmplitueStruct() { return new VnAmplitueStruct; }

    // Every stress point but the assist points of every element of the
    // operation stage, at the post-processor's fatigue amplitudes of the
    // point. False, the block as it was, when the stage has no component;
    // false too when the run is stopped before the last element.
    bool CalcAll(CVnResultHub* hub);

    // Stores one point's amplitudes at both ends: the pair's first stress at
    // the left end, its second at the right. The sub-section entry is made
    // either way; a stress whose normal and shear values are both zero
    // stores no point there, any other replaces the point's earlier entry.
    void AddAmplitude(const CString& comb, int element, int part, const CString& point, const StressPair& pair);
    // The point's amplitudes at each end where it is found, as full stresses
    // with the normal amplitude as σx and the shear amplitude as τzx; the
    // name "ALL" takes the sub-section's first point in name order. An end
    // without the point leaves its stress as it was. True when either end
    // found it.
    bool GetAmplitude(const CString& comb, int element, int part, const CString& point, StressPair& pair) const;

    void GetDataType(CString& type) const override { type = "VnAmplitueStruct"; }
    void Write(CVnBlockFile* file) const override;
    // Each key read replaces its entry; a count larger than the rest of the
    // block can hold fails the block before anything is sized.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;
    // Worth writing once it holds a combination.
    bool IsDataValid() const override { return !m_mapComb.empty(); }

    // Combination name to its elements.
    std::map<CString, ElementMap> m_mapComb;
};

}  // namespace VnData
