#pragma once
// A section variable whose value changes along the component: value points
// in increasing position, joined by segments whose kind the segment's end
// point names: "函数" a formula over "x", "样条" a B-spline, "圆弧" a circular
// arc, "抛物线" a power parabola, any other word a straight line. A point of
// the word "随后" continues the segment to the next point.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CVND_Section;

class CVND_SectVarValue {
public:
    CVND_SectVarValue() = default;
    CVND_SectVarValue(const CVND_SectVarValue&) = default;
    CVND_SectVarValue& operator=(const CVND_SectVarValue&) = default;
    virtual ~CVND_SectVarValue() = default;

    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SectVarValue& other) const;

    CString m_strPos;
    double m_dPos = 0;
    double m_dValue = 0;
    // The kind of the segment that ends here.
    CString m_strType;
    // The segment's parameter: the formula of a function, the radius of an
    // arc, the direction (0 vertex at the start, 1 at the end) and exponent
    // of a parabola.
    CString m_strFunc;
    int m_nTag = -999;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};

class CVND_SectVariable {
public:
    CVND_SectVariable() = default;
    CVND_SectVariable(const CString& name, double defaultValue) : m_strName(name), m_strDefault(defaultValue) {}
    CVND_SectVariable(const CVND_SectVariable&) = default;
    CVND_SectVariable& operator=(const CVND_SectVariable&) = default;
    virtual ~CVND_SectVariable() = default;

    // The values at the positions (metres along the component; the point
    // positions are in the same unit). Outside the points' range the nearer
    // end's value holds. Function segments evaluate on the template's
    // position formulas when one is given. Always true.
    bool EvaluateY(const std::vector<double>& xs, std::vector<double>& ys, CVND_Section* section) const;
    bool EvaluateY(const std::vector<double>& xs, std::vector<double>& ys) const;
    bool EvaluateY(double x, double& y) const;
    // The position in millimetres.
    bool EvaluateY(double x, double& y, CVND_Section* section) const;

    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SectVariable& other) const;

    CString m_strName;
    // A number, under the name its JSON form has always had.
    double m_strDefault = 0;
    std::vector<CVND_SectVarValue> m_Values;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};
