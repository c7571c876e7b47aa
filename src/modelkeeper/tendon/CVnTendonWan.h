#pragma once
// A tendon bend: a vertical bend (SW) drawn in the elevation or a plan
// bend (PW) drawn in plan, x along the applied components. It is a chain
// of control points (segments) from which its curve is laid, with its
// tensioning end, its prestressing material, its couplers and, for a bend
// of which only one half is defined, the symmetry line about which the
// other half is its mirror image. The curve, control points (DX points)
// and slope of the last computation are kept with it.
#include <map>
#include <vector>

#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "modelkeeper/tendon/CVnTendonSegment.h"
#include "modelkeeper/tendon/LJQInfo.h"
#include "platform/afx/CString.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CVnTendon;
class CVNM_SynModel;
namespace QVSA {
class CBending;
struct CBendingSection;
}  // namespace QVSA

class CVnTendonWan {
public:
    static const unsigned m_sVersion;
    // Bit 0: the shape data changed; bit 1: other data changed.
    static constexpr unsigned kModifiedShape = 1;
    static constexpr unsigned kModifiedData = 2;
    // After a coupler's name: its mirror image in a symmetric bend.
    static constexpr const char* kMirrorMarker = "$MI#";

    CVnTendonWan() = default;
    CVnTendonWan(const CVnTendonWan&) = default;
    CVnTendonWan& operator=(const CVnTendonWan&) = default;
    virtual ~CVnTendonWan() = default;

    // Writes version 2; reads 1 and 2, another raising the archive's error.
    // Counts above a million read as empty lists.
    virtual void Serialize(CArchive& ar);
    // Version 2 (read and not used), then the curve.
    virtual void SerializeCacheData(CArchive& ar);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name);
    const std::vector<CVnTendonSegment>& GetSegments() const { return m_vecSegment; }
    void SetSegments(const std::vector<CVnTendonSegment>& segments);
    const std::vector<LJQInfo>& GetLJQInfo() const { return m_vecLJQ; }
    void SetLJQInfo(const std::vector<LJQInfo>& couplers);
    const std::vector<CDblPoint>& GetDxPoints() const { return m_vecDxPoint; }
    void SetDxPoints(const std::vector<CDblPoint>& points) { m_vecDxPoint = points; }
    const CQVCSLine2& GetSysLine() const { return m_SysLine; }
    void SetSysLine(const CQVCSLine2& line) { m_SysLine = line; }
    // Only one half defined: the symmetry line has a name.
    bool IsSymmetric() const { return !m_SysLine.GetName().IsEmpty(); }
    const CQVCurve& GetCurve() const { return m_Curve; }
    void SetCurve(const CQVCurve& curve) { m_Curve = curve; }
    double GetSlopeAngle() const { return m_dSlopeAngle; }
    const CDblPoint& GetSlopePt() const { return m_SlopePoint; }
    unsigned GetModifyFlag() const { return m_nModifyFlag; }
    void SetModifyFlag(unsigned flag) { m_nModifyFlag = flag; }
    int GetTensionEnd() const { return m_nTensionEnd; }
    void SetTensionEnd(int end) { m_nTensionEnd = end; }
    const NameIDStruc& GetMaterial() const { return m_Material; }
    void SetMaterial(const NameIDStruc& material) { m_Material = material; }

    bool IsValid() const { return !m_vecSegment.empty(); }
    // The modify flag that replacing a's data by b's would set.
    static unsigned GetMofifyFlag(const CVnTendonWan& a, const CVnTendonWan& b);
    // The coupler of the name, 1; 0 when there is none. A name with the
    // mirror marker on a symmetric bend finds the defined coupler of the
    // other half, its construction direction swapped, and sets mirrored.
    int FindLJQInfo(CString name, LJQInfo& out, int& mirrored) const;
    // Reports (error) the DX points that lie left of the one before them.
    void DataCheck() const;

    // Plan bend mirrored across its axis.
    void DisposeMirrorPW();
    // Plan bend reversed end for end: "TL" and "TR" exchanged, then as a
    // vertical bend; a symmetric bend is left alone.
    void DisposeMirrorPWEx();
    // Bend reversed end for end.
    void DisposeMirrorSW();
    void ReplaceRefLine(const std::map<CString, CString>& names);
    void UpdateMatIDName(CVNM_SynModel* model);

    // The vertical bend's curve from the tendon object's elevation lines;
    // false for a null object or one without elevation lines.
    bool CalcTendonWanShapeSW(CVnTendon* tendon);
    // The plan bend's curve for the plan line and the vertical bend; always
    // false, the curve read by the caller.
    bool CalcTendonWanShapePW(CVnTendon* tendon, const CString& planLine, const CString& verticalBend);

    // Integer attribute and two texts, stored and copied.
    int m_nAttribute = 0;
    CString m_strText1;
    CString m_strText2;

private:
    void CalcDXPoint(CVnTendon* tendon, const ConstructionLineMap& lines);
    void CalcSlopePt(CVnTendon* tendon, const ConstructionLineMap& lines);
    void BuildBendingSections(std::vector<QVSA::CBendingSection>& sections) const;
    void NormalizeTLTROffsets(bool symmetric);
    // The archived fields once, in the newest archive's order.
    static const auto& FieldTable();

    NameIDStruc m_Material;
    // 0 left end, 1 right end, 2 both ends.
    int m_nTensionEnd = 2;
    std::vector<LJQInfo> m_vecLJQ;
    CString m_strName;
    unsigned m_nModifyFlag = 0;
    std::vector<CVnTendonSegment> m_vecSegment;
    CQVCSLine2 m_SysLine;
    CQVCurve m_Curve;
    std::vector<CDblPoint> m_vecDxPoint;
    // Degrees, of the first inclined reference line of the bend.
    double m_dSlopeAngle = 0;
    CDblPoint m_SlopePoint;
};

// Reference curves and bending sections of the tendon-bending library.
void AddRefCurvesToBending(QVSA::CBending& bending, const ConstructionLineMap& lines);
// A symmetric plan bend's sections run on past the last control point in
// mirror image about it.
void MirrorSymmetricPlanSections(std::vector<QVSA::CBendingSection>& sections);
