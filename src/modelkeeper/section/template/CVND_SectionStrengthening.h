#pragma once
// The strengthening records of a section: bonded fibre cloth, pasted plates
// and oblique steel plates. Each value is a number or a formula text that
// DoEval evaluates once against the template, labelled in its messages by
// the value's Chinese name.
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_Section;

class CVND_BondingFiberClothStrengthen {
public:
    void DoEval(CVND_Section* section);
    bool IsDataSame(const CVND_BondingFiberClothStrengthen& other) const;
    void Serialize(CArchive& ar);
    // Every field under its member name; a key the document lacks leaves
    // its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    SectionCoorValue m_Thickness;
    SectionCoorValue m_Width;
    SectionCoorValue m_Angle;
    SectionCoorValue m_LayerCount;
    SectionCoorValue m_UpperStripWidth;
    // From the girder top to the upper edge of the upper anchorage zone.
    SectionCoorValue m_UpperAnchorDistance;
    SectionCoorValue m_CountAcross;
    SectionCoorValue m_Spacing;
    SectionCoorValue m_Start;
    SectionCoorValue m_End;
    VND_MatInfo m_Material;
    SectionCoorValue m_LowerStripWidth;
};

class CVND_PastedSection {
public:
    void DoEval(CVND_Section* section);
    bool IsDataSame(const CVND_PastedSection& other) const;
    void Serialize(CArchive& ar);
    // Every field under its member name; a key the document lacks leaves
    // its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    SectionCoorValue m_Thickness;
    SectionCoorValue m_Width;
    SectionCoorValue m_VerticalPos;
    SectionCoorValue m_Start;
    SectionCoorValue m_End;
    VND_MatInfo m_Material;
};

class CVND_ObliqueSectionSteelPlate {
public:
    void DoEval(CVND_Section* section);
    bool IsDataSame(const CVND_ObliqueSectionSteelPlate& other) const;
    void Serialize(CArchive& ar);
    // Every field under its member name; a key the document lacks leaves
    // its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    SectionCoorValue m_Thickness;
    SectionCoorValue m_PlateWidth;
    SectionCoorValue m_Angle;
    SectionCoorValue m_CountAcross;
    SectionCoorValue m_Spacing;
    SectionCoorValue m_Start;
    SectionCoorValue m_End;
    VND_MatInfo m_Material;
};
