#pragma once
// The corrugated steel web data of a box girder. The user gives h0, t3, t4,
// aw, bw and dw (evaluated by DoEval); the section instance derives b0, tw,
// hw, cw, the web count, the outer web distances, the first and last plate
// and the plate list from its web lines and sub-sections.
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPointArray.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_Section;

class CVND_CorrugatedSteelWeb {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }
    // The instance derives the placed values; nothing moves with the section.
    void Move(double, double) {}

    void DoEval(CVND_Section* section);
    bool IsDataSame(const CVND_CorrugatedSteelWeb& other) const;
    void Serialize(CArchive& ar);
    // Every value under its member name; the id, which the template gives,
    // stays out. A key the document lacks leaves its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    SectionCoorValue m_b0;
    SectionCoorValue m_h0;
    SectionCoorValue m_t3;
    SectionCoorValue m_t4;
    SectionCoorValue m_tw;
    SectionCoorValue m_hw;
    SectionCoorValue m_aw;
    SectionCoorValue m_bw;
    SectionCoorValue m_cw;
    SectionCoorValue m_dw;
    int m_nWebCount = 0;
    VND_MatInfo m_Material;
    SectionCoorValue m_TopWebDist;
    SectionCoorValue m_BotWebDist;
    SectionCoorValue m_FirstWebT;
    SectionCoorValue m_FirstWebH;
    SectionCoorValue m_LastWebT;
    SectionCoorValue m_LastWebH;

    // (height, thickness) of each web plate.
    CDblPointArray m_vecWebPlate;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;
};
