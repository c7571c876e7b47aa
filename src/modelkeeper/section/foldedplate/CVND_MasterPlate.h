#pragma once
// One steel plate of a folded-plate section: a top plate, a bottom plate or
// a web, given as a polyline of named points with a thickness and carrying
// the stiffening ribs its rib lays place. The rib lays are derived: each
// instancing rebuilds them from the groups; the effective-width ranges are
// written by the effective-width section.
#include <json/forwards.h>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "modelkeeper/section/foldedplate/CVND_PlateValidWidth.h"
#include "modelkeeper/section/foldedplate/CVND_RibLay.h"
#include "modelkeeper/section/foldedplate/CVND_RibLayGroup.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/CLine2.h"

class CArchive;
class CQVCurve;

class CVND_MasterPlate {
public:
    // Points of a plate nearer to each other than this are one point.
    static constexpr double kPointTolerance = 0.001;

    CVND_MasterPlate() = default;
    CVND_MasterPlate(const CVND_MasterPlate& other) { Copy(other); }
    CVND_MasterPlate& operator=(const CVND_MasterPlate& other) {
        Copy(other);
        return *this;
    }
    virtual ~CVND_MasterPlate() { Clear(); }

    // Every field from the other plate.
    void Copy(const CVND_MasterPlate& other);
    // Empties the points, the groups and the rib lays; the other fields stay.
    void Clear();
    // The design data: type, thickness, points, groups, rib lays, flags,
    // name, the other attributes and the offset side. The effective-width
    // ranges and the stable reduction factor are results or settings of
    // the checks, and the id is the post-processor's; none of them counts.
    bool operator==(const CVND_MasterPlate& other) const;
    bool operator!=(const CVND_MasterPlate& other) const { return !(*this == other); }

    // The points by their current values (a formula not yet evaluated gives
    // its text read as a number). Each pair of consecutive points nearer
    // than the point tolerance is reported; the points are kept.
    void GetPolyLine(std::vector<CDblPoint>& points) const;
    // The segments between consecutive evaluated points; no message.
    void GetPolyLine(std::vector<CLine2>& lines) const;
    // An open polyline through the points of the first form, with its
    // messages.
    void GetPolyLine(CQVCurve& curve) const;
    // The polyline moved onto the plate's mid-surface by the offset side x
    // |thickness| / 2; kept as it is when the side is 0 or the offset comes
    // out empty.
    void MoveToMidLine(CQVCurve& polyline) const;
    // The evaluated first and last point; both left as they are when the
    // plate has fewer than two points.
    void GetStartEndPoint(CDblPoint& start, CDblPoint& end) const;

    // The local-stability method: 1, 2 or 4. Any other value is shown to the
    // user in a message box and stored all the same.
    void setStableReductionFactor(int factor);
    int getStableReductionFactor() const { return m_nStableReductionFactor; }
    int id() const { return m_nId; }
    void set_id(int id) { m_nId = id; }
    bool IsConstrained() const { return false; }

    // Replaces the rib lays by the expansion of the groups, in group order.
    // Run after the groups' formulas are evaluated.
    void ExpandRibLayGroups();

    virtual void Serialize(CArchive& ar);
    // Every member under its own name, the effective-width ranges and the id
    // included, so that a plate read back is the plate written.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    int m_nType = 0;  // 0 top plate, 1 bottom plate, 2 web
    SectionCoorValue m_Thickness{0.0};
    std::vector<CVND_SectionCoor> m_vecCoor;
    std::vector<CVND_RibLayGroup> m_vecRibLayGroup;
    std::vector<CVND_RibLay> m_vecRibLay;
    int m_nAttribute = 0;
    int m_nLongiRibStiffType = 0;
    int m_bStartConstrained = 0;
    int m_bEndConstrained = 0;
    CString m_strName;
    std::vector<CVND_PlateValidWidth> m_vecValidWidth;
    int m_nStableReductionFactor = 1;
    int m_nAttribute2 = 0;
    int m_nAttribute3 = 0;
    // Where the polyline lies in the plate: 0 on the mid-surface, +1 or -1 on
    // a face; the mid line is the polyline offset by side x thickness / 2.
    int m_nOffsetSide = 0;
    int m_nId = -1;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};
