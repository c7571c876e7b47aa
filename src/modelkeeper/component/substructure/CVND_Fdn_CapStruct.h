#pragma once
// The pile cap of a foundation: its size and material, the piles under it,
// its reinforcement and the pile layout. Pile positions are relative to the
// cap's centre, the first coordinate along the foundation direction.
#include <utility>
#include <vector>

#include "modelkeeper/component/substructure/CVND_Fdn_CapSteel.h"
#include "modelkeeper/component/substructure/CVND_Fdn_PileStruct.h"
#include "modelkeeper/component/substructure/FdnPileRows.h"
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"

class CVND_Fdn_CapStruct : public FdnRecord<CVND_Fdn_CapStruct> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 2;
    static const auto& Fields();

    // 0 rectangular grid, 1 given coordinates.
    int GetZZPosType() const { return m_nZZPosType; }
    // Every pile's pair, row by row; the list is cleared first.
    void GetZZPos(std::vector<std::pair<double, double>>& piles) const;
    // A copy of the rows.
    void GetZZPos(FdnPileRows& rows) const;
    // The same piles as the plain list, whatever the two numbers.
    void GetZZPos(double first, double second, std::vector<std::pair<double, double>>& piles) const;
    // m rows a apart, n piles per row b apart, centred on the cap. A count
    // below 1 or a negative spacing is reported and leaves no rows.
    void SetZZPos_Rect(int rows, double rowSpacing, int piles, double pileSpacing);
    // One row of the given piles, in order.
    void SetZZPos_Coord(const std::vector<std::pair<double, double>>& piles);

    int m_nCapValue = 0;
    CString m_strMatName;
    // The depth of the pile heads below the foundation point.
    double m_dThickness = 0.0;
    // Along the foundation direction, and along the second axis.
    double m_dLength = 0.0;
    double m_dWidth = 0.0;
    // VND_MatType of the cap's material.
    int m_nMatType = 0;
    CVND_Fdn_PileStruct m_PileStruct;
    CVND_Fdn_CapSteel m_CapSteel;
    int m_nZZPosType = 0;
    FdnPileRows m_vecZZPos;
};

extern template class FdnRecord<CVND_Fdn_CapStruct>;
