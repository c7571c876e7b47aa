#include "modelkeeper/component/substructure/CVND_Fdn_CapStruct.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

// The fields in declaration order; the archive holds the layout after the
// width and the material type, which came with the second version, last.
const auto& CVND_Fdn_CapStruct::Fields() {
    using record_fields::Field;
    using Cap = CVND_Fdn_CapStruct;
    static const auto table = record_fields::Fields(
        Field("m_nCapValue", &Cap::m_nCapValue), Field("m_strMatName", &Cap::m_strMatName),
        Field("m_dThickness", &Cap::m_dThickness), Field("m_dLength", &Cap::m_dLength),
        Field("m_dWidth", &Cap::m_dWidth), Field("m_nMatType", &Cap::m_nMatType).Since(2).ArchivePlace(10),
        Field("m_PileStruct", &Cap::m_PileStruct), Field("m_CapSteel", &Cap::m_CapSteel),
        Field("m_nZZPosType", &Cap::m_nZZPosType).ArchivePlace(5),
        Field("m_vecZZPos", &Cap::m_vecZZPos).StoredAs<fdn_fields::PileRowsForm>().ArchivePlace(5));
    return table;
}

template class FdnRecord<CVND_Fdn_CapStruct>;

void CVND_Fdn_CapStruct::GetZZPos(std::vector<std::pair<double, double>>& piles) const {
    piles.clear();
    for (const auto& row : m_vecZZPos) piles.insert(piles.end(), row.begin(), row.end());
}

void CVND_Fdn_CapStruct::GetZZPos(FdnPileRows& rows) const {
    if (&rows != &m_vecZZPos) rows = m_vecZZPos;
}

void CVND_Fdn_CapStruct::GetZZPos(double first, double second, std::vector<std::pair<double, double>>& piles) const {
    (void)first;
    (void)second;
    GetZZPos(piles);
}

void CVND_Fdn_CapStruct::SetZZPos_Rect(int rows, double rowSpacing, int piles, double pileSpacing) {
    m_nZZPosType = 0;
    m_vecZZPos.clear();
    if (rows <= 0 || !IsGreaterEqualEps(rowSpacing, 0.0) || piles <= 0 || !IsGreaterEqualEps(pileSpacing, 0.0)) {
        VnHostMessage(hostlink::kMessageError, "承台桩基础，矩形布桩，数据输入不合理，请检查。");
        return;
    }
    for (int i = 0; i < rows; ++i) {
        std::vector<std::pair<double, double>>& row = m_vecZZPos.emplace_back();
        for (int j = 0; j < piles; ++j)
            row.emplace_back(i * rowSpacing + (m_dLength - (rows - 1) * rowSpacing) * 0.5 - m_dLength * 0.5,
                             j * pileSpacing + (m_dWidth - (piles - 1) * pileSpacing) * 0.5 - m_dWidth * 0.5);
    }
}

void CVND_Fdn_CapStruct::SetZZPos_Coord(const std::vector<std::pair<double, double>>& piles) {
    m_nZZPosType = 1;
    m_vecZZPos.assign(1, piles);
}
