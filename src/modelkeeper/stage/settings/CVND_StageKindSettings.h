#pragma once
// The display settings of each analysis-stage kind (construction,
// earthquake, impact, operation and overload stages) and the saved view that
// each of them holds. Plain values whose meaning lies with the host's result
// views: this library keeps their defaults, copies them and archives them.
// Each record stores its newest version; loading reads the fields the stored
// version holds, and the others keep their values (a map the stored version
// lacks is emptied). An archive cut short leaves the record as it was.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

// The saved view of a stage display.
class CVND_ConsStage_ViewSetting {
public:
    // Stores version 2; version 1 has no text.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_ConsStage_ViewSetting& other) const = default;

    int m_nItem01 = 0;
    double m_dMatrix[4][4] = {};
    double m_dTriple1[3] = {};
    double m_dTriple2[3] = {};
    double m_dTriple3[3] = {};
    int m_nItem06 = 6;
    CString m_strItem07;
};

class CVND_ConsStage_Setting {
public:
    // Stores version 7; after loading an older one member 30 is 0.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_ConsStage_Setting& other) const = default;

    int m_nItem01 = 1;
    int m_nItem02 = 1;
    int m_nItem03 = 1;
    int m_nItem04 = 1;
    int m_nItem05 = 1;
    int m_nItem06 = 1;
    int m_nItem07 = 1;
    int m_nItem08 = 1;
    int m_nItem09 = 1;
    int m_nItem10 = 0;
    int m_nItem11 = 1;
    int m_nItem12 = 1;
    int m_nItem13 = 1;
    int m_nItem14 = 1;
    int m_nItem15 = 1;
    int m_nItem16 = 1;
    int m_nItem17 = 1;
    int m_nItem18 = 1;
    int m_nItem19 = 1;
    int m_nItem20 = 1;
    int m_nItem21 = 1;
    int m_nItem22 = 1;
    int m_nItem23 = 1;
    int m_nItem24 = 100;
    std::vector<CString> m_vecItem25;
    std::vector<CString> m_vecItem26;
    std::vector<CString> m_vecItem27;
    CVND_ConsStage_ViewSetting m_ViewSetting;
    int m_nItem29 = 1;
    int m_nItem30 = 0;
    int m_nItem31 = 1;
    std::map<CString, std::vector<int>> m_mapItem32;
    std::map<CString, std::vector<CString>> m_mapItem33;
    int m_nItem34 = 1;
    int m_nItem35 = 0;
};

class CVND_EarthStage_Setting {
public:
    // Stores version 5.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_EarthStage_Setting& other) const = default;

    int m_nItem01 = 1;
    int m_nItem02 = 1;
    int m_nItem03 = 1;
    int m_nItem04 = 1;
    int m_nItem05 = 1;
    int m_nItem06 = 1;
    int m_nItem07 = 1;
    int m_nItem08 = 1;
    int m_nItem09 = 1;
    int m_nItem10 = 1;
    int m_nItem11 = 1;
    int m_nItem12 = 1;
    int m_nItem13 = 1;
    int m_nItem14 = 1;
    int m_nItem15 = 1;
    int m_nItem16 = 1;
    int m_nItem17 = 100;
    std::vector<CString> m_vecItem18;
    CString m_strItem19 = "地震分析";
    CVND_ConsStage_ViewSetting m_ViewSetting;
    int m_nItem21 = 1;
    int m_nItem22 = 1;
    int m_nItem23 = 0;
    int m_nItem24 = 0;
    std::map<CString, std::vector<int>> m_mapItem25;
    std::map<CString, std::vector<int>> m_mapItem26;
    int m_nItem27 = 0;
};

class CVND_ImpactStage_Setting {
public:
    // Stores version 4.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_ImpactStage_Setting& other) const = default;

    int m_nItem01 = 1;
    int m_nItem02 = 1;
    int m_nItem03 = 1;
    int m_nItem04 = 1;
    int m_nItem05 = 1;
    int m_nItem06 = 1;
    int m_nItem07 = 1;
    int m_nItem08 = 1;
    int m_nItem09 = 1;
    int m_nItem10 = 100;
    std::vector<CString> m_vecItem11;
    CVND_ConsStage_ViewSetting m_ViewSetting;
    int m_nItem13 = 1;
    int m_nItem14 = 1;
    std::map<CString, std::vector<int>> m_mapItem15;
    std::map<CString, std::vector<int>> m_mapItem16;
    int m_nItem17 = 0;
};

class CVND_OperStage_Setting {
public:
    // Stores version 6. List 37 is a working list: copied, never archived.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_OperStage_Setting& other) const = default;

    int m_nItem01 = 1;
    int m_nItem02 = 1;
    int m_nItem03 = 1;
    int m_nItem04 = 1;
    int m_nItem05 = 1;
    int m_nItem06 = 1;
    int m_nItem07 = 1;
    int m_nItem08 = 1;
    int m_nItem09 = 1;
    int m_nItem10 = 1;
    int m_nItem11 = 1;
    int m_nItem12 = 1;
    int m_nItem13 = 1;
    int m_nItem14 = 1;
    int m_nItem15 = 1;
    int m_nItem16 = 1;
    int m_nItem17 = 1;
    int m_nItem18 = 1;
    int m_nItem19 = 1;
    int m_nItem20 = 1;
    int m_nItem21 = 1;
    int m_nItem22 = 0;
    int m_nItem23 = 1;
    int m_nItem24 = 1;
    int m_nItem25 = 1;
    int m_nItem26 = 100;
    std::vector<CString> m_vecItem27;
    CString m_strItem28 = "系数";
    CString m_strItem29;
    std::vector<CString> m_vecItem30;
    CString m_strItem31 = "纵向加载";
    int m_nItem32 = 1;
    int m_nItem33 = 1;
    int m_nItem34 = 1;
    std::vector<CString> m_vecItem35;
    std::vector<CString> m_vecItem36;
    std::vector<CString> m_vecItem37;
    int m_nItem38 = 1;
    std::map<CString, std::vector<int>> m_mapItem39;
    std::map<CString, std::vector<int>> m_mapItem40;
    CVND_ConsStage_ViewSetting m_ViewSetting;
    int m_nItem42 = 0;
};

class CVND_OverLoadStage_Setting {
public:
    // Stores version 4.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_OverLoadStage_Setting& other) const = default;

    int m_nItem01 = 1;
    int m_nItem02 = 1;
    int m_nItem03 = 1;
    int m_nItem04 = 1;
    int m_nItem05 = 1;
    int m_nItem06 = 1;
    int m_nItem07 = 1;
    int m_nItem08 = 1;
    int m_nItem09 = 1;
    int m_nItem10 = 1;
    int m_nItem11 = 1;
    int m_nItem12 = 100;
    std::vector<CString> m_vecItem13;
    CString m_strItem14 = "系数";
    CString m_strItem15;
    CString m_strItem16 = "纵向加载";
    CVND_ConsStage_ViewSetting m_ViewSetting;
    int m_nItem18 = 1;
    int m_nItem19 = 1;
    std::map<CString, std::vector<int>> m_mapItem20;
    std::map<CString, std::vector<int>> m_mapItem21;
    int m_nItem22 = 0;
};
