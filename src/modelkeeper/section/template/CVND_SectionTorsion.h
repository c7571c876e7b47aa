#pragma once
// The torsion design data of a section: type 0 rectangular, 1 box; any
// other type means the section has none. For type 0 the readers take the
// slab and web thicknesses as 0.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class CArchive;
class CVND_Section;

class CVND_SectionTorsion {
public:
    // Evaluates every value once against the template; numbers stay.
    void DoEval(CVND_Section* section);
    // Empties both bar lists.
    void Clear();
    bool IsDataSame(const CVND_SectionTorsion& other) const;
    void Serialize(CArchive& ar);
    // Keys are the member names, in the archive's order; each list is an
    // array, null when empty. A key that is absent reads its default.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    int m_nType = 2;
    SectionCoorValue m_Height;
    SectionCoorValue m_Width;
    SectionCoorValue m_TopThickness;
    SectionCoorValue m_BottomThickness;
    SectionCoorValue m_WebThickness;
    SectionCoorValue m_CoreWidth;
    SectionCoorValue m_CoreHeight;
    VND_MatInfo m_StirrupMat;
    VND_MatInfo m_LongBarMat;
    SectionCoorValue m_StirrupDia;
    SectionCoorValue m_StirrupSpace;
    std::vector<SectionCoorValue> m_vecLongBarDia;
    std::vector<SectionCoorValue> m_vecLongBarNum;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};
