#pragma once
// One isotherm of a section's temperature field: a line of points given as
// formula texts, its temperature in a heating and in a cooling set, and the
// points evaluated from the texts, which stay so that it can be evaluated
// again.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPointArray.h"

namespace Json {
class Value;
}

class CArchive;
class CQVCurve;
class CVND_Section;

class CVND_SectionIsotherm {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }

    // Rebuilds the points from the texts; with no template the texts are
    // read as numbers.
    void DoEval(CVND_Section* section);
    // Straight segments through the points; fewer than two give none.
    void GetCurve(CQVCurve& curve) const;
    void Move(double dx, double dy);
    // Mirrors the points about the vertical line at x0.
    void MirrorX(double x0);

    // Whether two instances have the same temperature field: names equal,
    // temperatures within 0.001, the same number of texts and every point
    // within 0.001 of its partner.
    bool IsEqual(const CVND_SectionIsotherm& other) const;
    // Every field but the evaluated points.
    bool IsDataSame(const CVND_SectionIsotherm& other) const;
    void Serialize(CArchive& ar);
    // Every field under its member name, each point's texts as an array
    // [x, y]; the id, which the template gives, stays out. A key the
    // document lacks leaves its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    CString m_strHeatName;
    double m_dHeatTemp = 0;
    CString m_strCoolName;
    double m_dCoolTemp = 0;
    // X text and Y text of each point.
    std::vector<std::pair<CString, CString>> m_vecPointText;

    CDblPointArray m_vecPoint;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};
