#pragma once
// One run of equal pieces laid along the joined applied components: the
// positions start + k * spacing for k from 0 to count - 1, with the cross
// data of one piece (diameter, legs, material, connector and stiffener
// data) and the texts that tie the run to reference lines.
#include <initializer_list>
#include <map>
#include <vector>

#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/steel/sets/JJLData.h"
#include "platform/afx/CString.h"

class CArchive;
class CVNM_SynModel;
class RefComList;

class CVnDistributedSteel {
public:
    static const int m_sVersion;

    virtual ~CVnDistributedSteel() = default;
    virtual void Serialize(CArchive& ar);

    // 0.7853981633974483 * diameter^2 * legs.
    double GetArea() const;
    void GetDistributedDistance(std::vector<double>& out) const;
    // Location text 0; empty when there is none.
    CString GetName() const;
    // 1 when a position x satisfies a <= x < b.
    int IsCross(double a, double b) const;
    // With at least four location texts, the start and end line names that
    // the map holds take the mapped names.
    void ReplaceRefLine(const std::map<CString, CString>& renames);
    // Replaces the location texts by the name, the left end line with the
    // start, the left end line with the last position, and the spacing.
    void UpdateExtendData(const CString& name);
    // By name first, then by id; bar materials, or tendon materials when
    // tendon is 1.
    void UpdateMatNameID(CVNM_SynModel* model, int tendon);
    // A negative spacing entered: the run covers the same positions from its
    // lowest one at a positive spacing.
    void FormatSpacing();
    bool operator==(const CVnDistributedSteel& other) const;

    // Placement from the location texts on target components.
    void UpdateLocationByRefLines(const RefComList& list, int alongMirror, int recount);
    void UpdateLocationByAtNames(const RefComList& list, double shift);
    void ApplyLocationOffset(const RefComList& list, const std::map<CString, double>& positions);

    double m_dStartPos = 0.0;
    // May be negative as entered.
    double m_dSpacing = 1.0;
    double m_dDiameter = 22.0;
    // Pieces side by side at one position: stirrup legs, connectors across.
    int m_nLegs = 2;
    // Stirrups and connectors: the sub-section the item belongs to (empty is
    // the main section); vertical tendons: the group number.
    CString m_strLabel;
    NameIDStruc m_Material;
    // Stirrups: 0 ordinary, 1 welded hoop, 2 spiral; vertical tendons: the
    // tensioning end, 0 top, 1 bottom, 2 both.
    int m_nStirrupKind = 0;
    double m_dDiameter2 = 0.0;
    int m_nLegs2 = 0;
    // Perforated plates: the plate thickness (mm); vertical tendons: how far
    // the tendon stops short of the top edge.
    double m_dPlateThickness = 0.0;
    // Connectors: tensile strength (MPa); vertical tendons: how far the
    // tendon stops short of the bottom edge.
    double m_dTensileStrength = 400.0;
    CString m_strRefPlane;
    // 1 perforated plate, 0 welded stud.
    int m_nConnectorType = 0;
    double m_dModulus = 206000.0;
    double m_dHoleDiameter = 0.0;
    CString m_strPlateMaterial;
    CString m_strBarMaterial;
    std::vector<JJLData> m_vecJJLData;
    int m_nCount = 0;
    // 0 the name; 1 to 5 start line, start offset, end line, end offset and
    // an extra shift.
    std::vector<CString> m_vecLocation;
    // 1 the source of linked copies, -1 a linked copy, 0 neither.
    int m_nLinkValue = 0;
    CString m_strLinkText;

protected:
    // The runs agree in each field of the run's table that names lists, by
    // the run's comparison (lengths and strengths within a tenth, stiffener
    // rows in any order): what a kind of run compares. A name the table
    // lacks says so at once.
    bool SameFieldsNamed(const CVnDistributedSteel& other, std::initializer_list<const char*> names) const;

private:
    // Every stored field once, in the newest archive's order; the
    // comparison is written from it too.
    static const auto& FieldTable();
};

// Item a comes before item b when its start is lower beyond the tolerance.
bool IsDistributedStartBefore(const CVnDistributedSteel& a, const CVnDistributedSteel& b);

// Two doubles of distributed steel count as equal when they differ by less
// than a tenth.
inline bool IsDistributedNear(double a, double b) { return (a > b ? a - b : b - a) < 0.1; }
