// The effective widths of a construction-joint part: each effective item's
// flanges are clipped to the part, whose four corners bound it.
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"

namespace {

// The x of the part's corners.
struct PartEdges {
    double bottomLeft, bottomRight, topRight, topLeft;
};

double PositiveOrZero(double value) { return value > 0 ? value : 0; }

double Ratio(double valid, double full) { return full == 0 ? 0 : valid / full; }

void ClipTop(ValidWidthResult& result, const PartEdges& part, bool inside) {
    if (inside) {
        if (part.topLeft > result.m_dTopLeftX) result.m_dTopLeft -= part.topLeft - result.m_dTopLeftX;
        if (part.topLeft > result.m_dTopValidLeftX) result.m_dTopLeftValid -= part.topLeft - result.m_dTopValidLeftX;
        if (result.m_dTopRightX > part.topRight) result.m_dTopRight -= result.m_dTopRightX - part.topRight;
        if (result.m_dTopValidRightX > part.topRight)
            result.m_dTopRightValid -= result.m_dTopValidRightX - part.topRight;
        return;
    }
    result.m_dTopWeb = 0;
    result.m_dBotWeb = 0;
    const bool partLeftOfWeb = result.m_dTopPos > part.topRight;
    result.m_dTopLeft = partLeftOfWeb ? PositiveOrZero(part.topRight - result.m_dTopLeftX) : 0;
    result.m_dTopLeftValid = partLeftOfWeb ? PositiveOrZero(part.topRight - result.m_dTopValidLeftX) : 0;
    const bool partRightOfWeb = part.topLeft > result.m_dTopPos;
    result.m_dTopRight = partRightOfWeb ? PositiveOrZero(result.m_dTopRightX - part.topLeft) : 0;
    result.m_dTopRightValid = partRightOfWeb ? PositiveOrZero(result.m_dTopValidRightX - part.topLeft) : 0;
}

void ClipBottom(ValidWidthResult& result, const PartEdges& part, bool inside) {
    if (!inside) {
        result.m_dBotLeft = result.m_dBotLeftValid = 0;
        result.m_dBotRight = result.m_dBotRightValid = 0;
        return;
    }
    if (part.bottomLeft > result.m_dBotLeftX) result.m_dBotLeft -= part.bottomLeft - result.m_dBotLeftX;
    if (part.bottomLeft > result.m_dBotValidLeftX)
        result.m_dBotLeftValid -= part.bottomLeft - result.m_dBotValidLeftX;
    if (result.m_dBotRightX > part.bottomRight) result.m_dBotRight -= result.m_dBotRightX - part.bottomRight;
    if (result.m_dBotValidRightX > part.bottomRight)
        result.m_dBotRightValid -= result.m_dBotValidRightX - part.bottomRight;
}

}  // namespace

void CVND_SubSection_Coord::RecalcEffectiveWidth(const sectinstance& /*request*/,
                                                 const CVND_SubSection_Coord& /*source*/) {
    const std::vector<CVnPoint2D>& corners = m_CutPolygon.m_vecPoint;
    if (corners.size() != 4) return;
    const PartEdges part{corners[0].x, corners[1].x, corners[2].x, corners[3].x};
    for (const std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem) {
        if (!item) continue;
        ValidWidthResult& result = item->m_ValidWidthResult;
        // The web's top position decides for all four flanges.
        const bool inside = part.topLeft <= result.m_dTopPos && result.m_dTopPos <= part.topRight;
        ClipTop(result, part, inside);
        ClipBottom(result, part, inside);
        result.m_dTopLeftCoef = Ratio(result.m_dTopLeftValid, result.m_dTopLeft);
        result.m_dTopRightCoef = Ratio(result.m_dTopRightValid, result.m_dTopRight);
        result.m_dBotLeftCoef = Ratio(result.m_dBotLeftValid, result.m_dBotLeft);
        result.m_dBotRightCoef = Ratio(result.m_dBotRightValid, result.m_dBotRight);
    }
}
