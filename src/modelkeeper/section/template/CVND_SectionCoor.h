#pragma once
// A named point of a section outline: X and Y as numbers or formula texts,
// and the radius of the rounding at this corner (0: a sharp corner).
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CArchive;
class CXmlFileWriter;

class CVND_SectionCoor {
public:
    CVND_SectionCoor() = default;
    CVND_SectionCoor(const CString& name, const CString& x, const CString& y, double radius)
        : m_strName(name), m_X(x), m_Y(y), m_R(radius) {}
    CVND_SectionCoor(const CString& name, double x, double y, double radius)
        : m_strName(name), m_X(x), m_Y(y), m_R(radius) {}
    CVND_SectionCoor(const CVND_SectionCoor&) = default;
    CVND_SectionCoor& operator=(const CVND_SectionCoor&) = default;
    virtual ~CVND_SectionCoor() = default;

    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The coordinates as their formula texts: a number writes an empty text.
    virtual void ExportXmlFile(CXmlFileWriter& writer) const;
    virtual bool operator==(const CVND_SectionCoor& other) const;
    bool IsDataSame(const CVND_SectionCoor& other) const { return *this == other; }

    // The numbers of evaluated points; a formula text is not converted.
    double GetX() const { return m_X.m_dValue; }
    double GetY() const { return m_Y.m_dValue; }

    // Moving shifts the numbers and keeps any formula text; mirroring about
    // the line x = x0 or y = y0 sets the mirrored coordinate as a number.
    void Move(double dx, double dy);
    void MirrirX(double x0);
    void MirrirY(double y0);

    // The box of the points' numbers; false, the box inside out, for none.
    static bool Bounds(const std::vector<CVND_SectionCoor>& points, double& minX, double& maxX, double& minY,
                       double& maxY);

    void Serialize(CArchive& ar);

    CString m_strName;
    SectionCoorValue m_X;
    SectionCoorValue m_Y;
    double m_R = 0;
};
