#pragma once
// The basic data of a section template: name, beam lines, temperature-load
// settings, alignment point, effective-width modes and the per-sub-section
// overrides.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/CVND_SectPosVariable.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CArchive;

// What one sub-section of the section takes instead of the section's data.
class CVND_SectionBasic_subsection {
public:
    bool IsDataSame(const CVND_SectionBasic_subsection& other) const;
    void Serialize(CArchive& ar);

    CString m_strName;
    VND_MatInfo m_MatInfo;
    // One number n: install and pouring index n - 1; two numbers a, b: pouring
    // index a - 1, install index b - 1.
    CString m_strInstallOrder;
    // "全部有效" means no reduction.
    CString m_ValidWidthMode;
    int m_nSubFlag = 0;
    int m_nAutoStressPoint = 0;
    double m_dPerimeterLen = 0;
    int m_nSubOption = 0;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};

class CVND_SectionBasic {
public:
    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // One of the two concrete-filled steel-tube section types.
    int IsGGGType() const { return m_nSectType == 1 || m_nSectType == 2; }
    // Copies the first override of the sub-section's name into record and
    // returns 1; 0, record untouched, when there is none.
    int getSectionBasic_subsection(const CString& subSectionName, CVND_SectionBasic_subsection& record) const;
    // The effective-width mode of the sub-section; "不计算" when none applies.
    CString GetValidWidthMode(const CString& subSectionName) const;
    // Empties the parameters and the overrides; the rest stays.
    void Clear();

    // Every field but m_bAutoSplit, m_nSplitOption and m_strName.
    bool IsDataSame(const CVND_SectionBasic& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_beamLineX;
    CString m_beamLineY;
    int m_bVertSection = 0;
    int m_stressCalcPoint = 0;
    double m_roofThickness = 0;
    double m_pavingThickness = 0;
    CString m_temGradientMode;
    CString m_horTemGradientMode;
    int m_nWeatherCode = 0;
    double m_dBoxRoomWidth = 0;
    std::vector<CVND_SectPosVariable> m_vecParam;
    int m_AlignType = 0;
    SectionCoorValue m_X;
    SectionCoorValue m_Y;
    CString m_ValidWidthMode;
    CString m_ValidWidthMode2;
    // Names of the sub-sections that take the second mode; empty: all.
    CString m_strMode2SubSect;
    double m_dBasicValue = 0;
    int m_nSectType = 0;
    std::vector<CVND_SectionBasic_subsection> m_vecSubSectBasic;
    int m_nSortType = 1;
    int m_bSplit = 0;
    int m_bAutoSplit = 0;
    int m_nSplitOption = 0;
    CString m_strName;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};
