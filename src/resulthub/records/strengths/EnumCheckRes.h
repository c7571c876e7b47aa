#pragma once
// What the exhaustive method finds for one section, whichever it checks:
// the forces of every enumerated combination of the single load cases, the
// single-case forces, and the convex hull of the force points with its
// vertices and faces. The blocks of the normal strength and of the crack
// widths add their own results.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/Polygon.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/Point3D.h"

class CGEBody;

namespace VnData {

class EnumCheckRes : public DataBlock {
public:
    using DataBlock::Print;
    // The five lists, each a 64-bit count and its entries: the combination
    // forces, the single cases, the hull forces, vertices and faces.
    void Write(CVnBlockFile* file) const override;
    // Vectors are replaced by those stored; map entries are reset key by
    // key as they are read, so keys the block does not hold remain.
    void Read(CVnBlockFile* file) override;
    // Appends the text tables of the single cases, the combinations, the
    // hull forces and the hull faces.
    void Print(CString& text) const override;
    // Prints the single cases, the hull forces and the hull as report tags.
    void Print() const override;
    // Draws the hull faces, then what AppendDraw adds, as closed 3-D
    // polylines into the named drawing.
    void OnDraw(const CString& drawing) override;
    // Adds the block's further graphics to a body of the drawing port; the
    // base adds none.
    virtual void AppendDraw(CGEBody* body);

    // In enumeration order.
    std::vector<Force> m_vecCombForce;
    std::vector<Force> m_vecHullForce;
    // By load-case name.
    std::map<CString, Force> m_mapCaseForce;
    std::map<int, Point3D> m_mapHullVertex;
    std::vector<Polygon> m_vecHullFace;

protected:
    void PrintSingleCases(CString& text) const;
    void PrintHull(CString& text) const;
    void PrintSingleCaseTags() const;
};

// The table rows of a list of forces as N, My, Mz, numbered from 1.
void PrintForceRows(CString& text, const std::vector<Force>& forces);
// The same rows with a second list beside, only for lists of equal length.
void PrintForcePairRows(CString& text, const std::vector<Force>& first, const std::vector<Force>& second);

}  // namespace VnData
