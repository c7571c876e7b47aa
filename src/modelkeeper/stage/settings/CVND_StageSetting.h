#pragma once
// The display settings of all analysis stages, which the host's result
// views read: 122 plain values whose meaning lies with the host. This
// library keeps their defaults, copies them and archives them.
#include "platform/afx/CString.h"

class CArchive;

class CVND_StageSetting {
public:
    // Stores version 2. Version 1 lacks member 08, which keeps its value; a
    // version this build does not know raises the archive's error. An archive
    // cut short leaves the settings as they were.
    void Serialize(CArchive& ar);
    bool operator==(const CVND_StageSetting& other) const = default;

    int m_nItem01 = 1;
    double m_dItem02 = 2.0;
    int m_nItem03 = 3;
    double m_dItem04 = 0.0;
    int m_nItem05 = 5;
    int m_nItem06 = 250;
    int m_nItem07 = 3;
    int m_nItem08 = 240;
    CString m_strItem09 = "上";
    int m_nItem10 = 250;
    int m_nItem11 = 255;
    int m_nItem12 = 1;
    int m_nItem13 = 5;
    int m_nItem14 = 3;
    int m_nItem15 = 2;
    int m_nItem16 = 3;
    int m_nItem17 = 250;
    int m_nItem18 = 250;
    int m_nItem19 = 2;
    double m_dItem20 = 0.0;
    double m_dItem21 = 0.0;
    double m_dItem22 = 0.0;
    double m_dItem23 = 0.0;
    int m_nItem24 = 5;
    int m_nItem25 = 34;
    int m_nItem26 = 3;
    int m_nItem27 = 4;
    int m_nItem28 = 5;
    int m_nItem29 = 1;
    int m_nItem30 = 2;
    double m_dItem31 = 0.0;
    double m_dItem32 = 0.0;
    int m_nItem33 = 250;
    int m_nItem34 = 3;
    double m_dItem35 = 0.0;
    double m_dItem36 = 0.0;
    double m_dItem37 = 11.0;
    double m_dItem38 = 0.0;
    double m_dItem39 = 0.0;
    double m_dItem40 = 11.0;
    double m_dItem41 = 0.0;
    double m_dItem42 = 0.0;
    double m_dItem43 = 0.0;
    double m_dItem44 = 15.0;
    double m_dItem45 = 0.0;
    double m_dItem46 = 0.0;
    double m_dItem47 = 15.0;
    double m_dItem48 = 0.0;
    CString m_strItem49 = "等间距";
    int m_nItem50 = 5;
    double m_dItem51 = 0.5;
    double m_dItem52 = 0.0;
    double m_dItem53 = 0.0;
    double m_dItem54 = 11.0;
    double m_dItem55 = 0.0;
    double m_dItem56 = 0.0;
    double m_dItem57 = 11.0;
    double m_dItem58 = 0.0;
    CString m_strItem59 = "等间距";
    int m_nItem60 = 5;
    double m_dItem61 = 0.5;
    double m_dItem62 = 0.0;
    int m_nItem63 = 250;
    int m_nItem64 = 3;
    int m_nItem65 = 161;
    int m_nItem66 = 1;
    double m_dItem67 = 1000.0;
    double m_dItem68 = 1000.0;
    int m_nItem69 = 1;
    int m_nItem70 = 1;
    int m_nItem71 = 161;
    int m_nItem72 = 1;
    double m_dItem73 = 0.0;
    double m_dItem74 = 1.0;
    double m_dItem75 = 100.0;
    double m_dItem76 = 500.0;
    double m_dItem77 = 200.0;
    int m_nItem78 = 1;
    int m_nItem79 = 1;
    int m_nItem80 = 1;
    int m_nItem81 = 2;
    int m_nItem82 = 2;
    int m_nItem83 = 2;
    int m_nItem84 = 6;
    int m_nItem85 = 1;
    double m_dItem86 = 200.0;
    int m_nItem87 = 800;
    int m_nItem88 = 3;
    double m_dItem89 = 0.0;
    double m_dItem90 = 0.0;
    double m_dItem91 = 0.0;
    int m_nItem92 = 200;
    int m_nItem93 = 170;
    double m_dItem94 = 0.0;
    int m_nItem95 = 1;
    int m_nItem96 = 210;
    int m_nItem97 = 210;
    double m_dItem98 = 0.0;
    int m_nItem99 = 2;
    int m_nItem100 = 210;
    double m_dItem101 = 0.0;
    double m_dItem102 = 0.0;
    int m_nItem103 = 40;
    int m_nItem104 = 40;
    double m_dItem105 = 0.0;
    double m_dItem106 = 5.0;
    double m_dItem107 = 0.0;
    double m_dItem108 = 0.0;
    int m_nItem109 = 110;
    int m_nItem110 = 110;
    double m_dItem111 = 0.0;
    double m_dItem112 = 5.0;
    double m_dItem113 = 0.0;
    double m_dItem114 = 0.0;
    int m_nItem115 = 2;
    double m_dItem116 = 0.0;
    int m_nItem117 = 40;
    int m_nItem118 = 1;
    double m_dItem119 = 0.0;
    int m_nItem120 = 2;
    int m_nItem121 = 3;
    double m_dItem122 = 0.0;
};
