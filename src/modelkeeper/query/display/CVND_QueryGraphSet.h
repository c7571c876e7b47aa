#pragma once
// How query results are drawn: which parts of the structure are shown, text
// heights and colours, element and effect-graph styles, table columns and
// the colour ramp of cloud graphs. Colours are Windows colour values
// 0x00BBGGRR. The settings travel as a list of text pairs (the graph block
// of the query settings file), as the named properties of a grid (the
// host's template "设置效应图显示") and in the project archive; not every
// setting takes part in every form.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;
class CQVDataBase;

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
    using TextPairs = std::vector<std::pair<CString, CString>>;

    // The built-in values, then those of the template "设置效应图显示".
    CVND_QueryGraphSet();

    // Appends the 55 pairs of the text list, in its fixed order.
    void GetGraphSetValue(TextPairs& pairs) const;
    // Applies the pairs in order: a key that names no setting is ignored, a
    // later pair of a key wins.
    void SetGraphSetValue(const TextPairs& pairs);
    // With read true takes the settings from the grid's properties (a
    // property the grid does not hold leaves its setting as it was); with
    // false writes them into them. A null grid does nothing.
    void GetValue(CQVDataBase* grid, bool read);
    // Writes version 3; reads versions 1 to 3. Another version raises the
    // archive's error. The settings that are never stored keep their values.
    void Serialize(CArchive& ar);

    // Logo place number to its word and back: 0 "左上角", 1 "左下角",
    // 2 "右上角", 3 "右下角", -1 "不显示". Another number is "右上角",
    // another word 0.
    static CString GetLogLocStr(int location);
    static int GetLogoLoc(const CString& word);
    static CString bool2cstring(bool value);
    // False for exactly "0", true for every other text, the empty one too.
    static bool cstring2bool(const CString& text);
    // The text as an unsigned number in the base its prefix gives ("0x"
    // hexadecimal, a leading "0" octal, else decimal).
    static unsigned cstring2color(const CString& text);

    // The two eleven-colour ramps from blue to red of cloud graphs: the
    // grid's and the text list's.
    static const std::vector<unsigned>& PropertyRainbow();
    static const std::vector<unsigned>& TextRainbow();

    bool m_bSolidEffGraphBoundary = true;
    bool m_bElementBoundary = true;  // never stored
    bool m_bShowFillLine = true;
    int m_nTitleFontHeight = 20;
    int m_nMainTitleHeight = 24;  // never stored
    unsigned m_nTitleFontColor = 0;
    // 0 top left, 1 bottom left, 2 top right, 3 bottom right, -1 not shown;
    // never stored.
    int m_nLogoLoc = 2;
    double m_dLegendScale = 1.0;  // never stored
    int m_nLegendFontHeight = 14;  // never stored
    unsigned m_nBkColor = 0xFFFFFF;
    // 0 axis lines, 1 wire frame, 2 solid.
    int m_nElementStyle = 0;
    int m_nElementLineWidth = 1;
    unsigned m_nElementLineColor = 0;
    double m_dElementAlpha = 0.5;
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
    // 0 automatic, 1 three-dimensional, 2 elevation, 3 plan, 4 side view,
    // 5 unrolled along the axis, 6 plane YOX, 7 plane ZOY, 8 plane ZOX;
    // never stored.
    int m_nEffectDir = 0;
    double m_dSolidEffGraphAlpha = 0.5;
    // Effect values below it count as zero.
    double m_dEffZero = 1e-6;
    // Coefficient of the principal tensile stress method and the host's
    // companion integer.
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
    unsigned m_nRigidArmColor = 0;    // never stored
    unsigned m_nSupportLinkColor = 0;  // never stored
    double m_dMaxSafetyFactor = 10.0;
    std::vector<unsigned> m_vecNephogramColor;
};
