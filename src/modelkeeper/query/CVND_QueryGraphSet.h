#pragma once
// How query results are drawn: which parts of the structure are shown, text
// heights and colours, element and effect-graph styles, table columns and
// the colour ramp of cloud graphs. Colours are Windows colour values
// 0x00BBGGRR. Only the settings of the stored form are held here; their
// text and grid-property forms belong to the host's display.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

// The 21 display switches with which every graph set begins, in
// declaration order (1 coordinate system, 2 title, 3 elements, 4 nodes,
// 5 supports, 6 legend, 7 rigid arms, 8-12 unnamed, 13 element numbers,
// 14 node numbers, 15 support names, 16 component names, 17-18 unnamed,
// 19 additional information, 20-21 unnamed).
class CVND_QueryQuickSet {
public:
    CVND_QueryQuickSet();
    // Writes version 5; reads versions 1 to 5, each a later group of
    // switches. Another version raises the archive's error.
    void Serialize(CArchive& ar);

    bool m_bSwitch[21];
};

class CVND_QueryGraphSet : public CVND_QueryQuickSet {
public:
    // Writes version 3; reads versions 1 to 3. Another version raises the
    // archive's error.
    void Serialize(CArchive& ar);

    unsigned m_nBkColor = 0xFFFFFF;
    int m_nTitleFontHeight = 20;
    unsigned m_nTitleFontColor = 0;
    // 0 axis lines, 1 wire frame, 2 solid.
    int m_nElementStyle = 0;
    int m_nElementLineWidth = 1;
    unsigned m_nElementLineColor = 0;
    double m_dElementAlpha = 0.5;
    bool m_bSolidEffGraphBoundary = true;
    int m_nNodePointSize = 3;
    unsigned m_nNodePointColor = 0;
    int m_nElementNoFontHeight = 12;
    unsigned m_nElementNoFontColor = 0;
    int m_nNodeNoFontHeight = 12;
    unsigned m_nNodeNoFontColor = 0;
    int m_nComponentNameFontHeight = 12;
    unsigned m_nComponentNameFontColor = 0;
    unsigned m_nSupportColor = 0;
    int m_nSupportNameFontHeight = 12;
    unsigned m_nSupportNameFontColor = 0;
    double m_dSupportScale = 1.0;
    unsigned m_nNodeLinkColor = 0;
    // 0 polyline graph, 1 polyline cloud, 2 hidden-line cloud, 3 solid
    // cloud, 4 wire-frame cloud.
    int m_nEffectStyle = 0;
    double m_dSolidEffGraphAlpha = 0.5;
    bool m_bShowFillLine = true;
    double m_dEffZero = 1e-6;
    int m_nEnlargeStress = 1;
    int m_nEnlargeStressCompanion = 0;
    int m_nDimFontHeight = 12;
    unsigned m_nDimFontColor = 0;
    CString m_strDimTag;
    // 0 all, 1 left node, 2 right node, 3 maximum.
    int m_nDimMode = 0;
    bool m_bGraphDefaultViewAll = true;
    bool m_bPositionCol = true;
    bool m_bElementCol = true;
    bool m_bNodeCol = true;
    bool m_bFeatureCol = true;
    bool m_bOutputCol = true;
    double m_dMaxSafetyFactor = 10.0;
    std::vector<unsigned> m_vecNephogramColor;
};
