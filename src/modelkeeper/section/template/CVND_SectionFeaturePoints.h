#pragma once
// The feature points of a section template: support seats, cable anchor
// points, reference points of tendons and bars, user stress points and
// construction joints. Positions are numbers or formula texts; the section
// instance evaluates its copies. Every record carries an identity number
// that the template gives it.
#include <json/forwards.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_SectionSeat {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }
    bool IsDataSame(const CVND_SectionSeat& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_Name;
    SectionCoorValue m_X;
    SectionCoorValue m_Y;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};

class CVND_SectionCableAnchorPoint {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }
    bool IsDataSame(const CVND_SectionCableAnchorPoint& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_Identi;
    SectionCoorValue m_X;
    SectionCoorValue m_Y;
    // How the cable components take the anchor's Y.
    CString m_YMethod;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};

class CVND_SectionSteelReferPoint {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }
    // Type 2 ("横竖向") is both.
    int IsHorizontal() const { return m_Type != 0; }
    int IsVertical() const { return m_Type != 1; }
    bool IsDataSame(const CVND_SectionSteelReferPoint& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_Name;
    // 0 vertical, 1 horizontal, 2 both.
    int m_Type = 0;
    SectionCoorValue m_X;
    SectionCoorValue m_Y;
    // Must be "0" for type 2.
    CString m_strAngle;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};

class CVND_SectionStressPoint {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }
    bool IsDataSame(const CVND_SectionStressPoint& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    // Names of the sub-sections the point belongs to, split at " ,;".
    CString m_ApplySect;
    SectionCoorValue m_X;
    SectionCoorValue m_Y;
    int m_nPointFlag = 1;
    CString m_strWebWidth;
    // 1: the web width of the point's shear stress comes from the web lines.
    int m_nShearWebMode = 0;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};

// A vertical cut between parts cast at different times. A joint of side 0
// followed by one of the same name and side 1 at a larger position bounds
// one part.
class CVND_SectionConsPoint {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }
    // For evaluated joints.
    double GetPos() const { return m_Pos.m_dValue; }
    bool IsDataSame(const CVND_SectionConsPoint& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    SectionCoorValue m_Pos;
    // 0 the whole height, 1 the upper part, 2 the lower part.
    int m_nPart = 0;
    // 0 a part starts here, 1 a part ends here.
    int m_nSide = 0;
    VND_MatInfo m_Material;
    // The names of the sub-sections the joint cuts, found in it as substrings.
    CString m_strExtra;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};
