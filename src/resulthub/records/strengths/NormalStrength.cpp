#include "resulthub/records/strengths/NormalStrength.h"

#include <iterator>
#include <utility>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"

namespace VnData {

namespace {

const char* const kForceKindNames[] = {"未知",     "忽略",     "纯弯",     "轴压",       "轴拉",
                                       "偏心受压", "大偏心受压", "小偏心受压", "偏心受拉",   "大偏心受拉",
                                       "小偏心受拉", "混凝土弯曲", "预应力混凝土A类弯曲", "预应力混凝土B类弯曲",
                                       "预应力混凝土Q类弯曲"};

const auto& EccentricityFields() {
    using record_fields::Field;
    using Eccentricity = NormalStrength::Eccentricity;
    static const auto table =
        record_fields::Fields(Field("m_dX", &Eccentricity::m_dX), Field("m_dY", &Eccentricity::m_dY),
                              Field("m_dPermit", &Eccentricity::m_dPermit));
    return table;
}

// In the block's order, which is not the members'.
const auto& NormalStrengthFields() {
    using record_fields::Field;
    using Strength = NormalStrength;
    static const auto table = record_fields::Fields(
        Field("m_N1", &Strength::m_N1), Field("m_My1", &Strength::m_My1), Field("m_Mz1", &Strength::m_Mz1),
        Field("m_Mcr1", &Strength::m_Mcr1), Field("m_N2", &Strength::m_N2), Field("m_My2", &Strength::m_My2),
        Field("m_Mz2", &Strength::m_Mz2), Field("m_Mcr2", &Strength::m_Mcr2), Field("m_N1_90", &Strength::m_N1_90),
        Field("m_N2_90", &Strength::m_N2_90), Field("m_Mcr1_90", &Strength::m_Mcr1_90),
        Field("m_Mcr2_90", &Strength::m_Mcr2_90), Field("m_dSafetyX", &Strength::m_dSafetyX),
        Field("m_dSafetyY", &Strength::m_dSafetyY), Field("m_bCalculated", &Strength::m_bCalculated),
        Field("m_bCalculated90", &Strength::m_bCalculated90), Field("m_nForceTypeX", &Strength::m_nForceTypeX),
        Field("m_nForceTypeY", &Strength::m_nForceTypeY), Field("m_dInitEccentricity", &Strength::m_dInitEccentricity),
        Field("m_dMomentFactor", &Strength::m_dMomentFactor), Field("m_dAxialReduction", &Strength::m_dAxialReduction),
        Field("m_dHeight", &Strength::m_dHeight), Field("m_dH0", &Strength::m_dH0),
        Field("m_dReserved", &Strength::m_dReserved), Field("m_dHs", &Strength::m_dHs),
        Field("m_dHp", &Strength::m_dHp), Field("m_dCompressHeight", &Strength::m_dCompressHeight),
        Field("m_dPermitCompressHeight", &Strength::m_dPermitCompressHeight), Field("m_bOK", &Strength::m_bOK),
        Field("m_nStrengthType", &Strength::m_nStrengthType), Field("m_mapCapacityNy", &Strength::m_mapCapacityNy),
        Field("m_mapCapacityNz", &Strength::m_mapCapacityNz), Field("m_mapEccentricity", &Strength::m_mapEccentricity),
        Field("m_mapInitStress", &Strength::m_mapInitStress),
        Field("m_mapStableCapacityNy", &Strength::m_mapStableCapacityNy),
        Field("m_mapStableCapacityNz", &Strength::m_mapStableCapacityNz), Field("m_bMcrOK", &Strength::m_bMcrOK),
        Field("m_bOK_90", &Strength::m_bOK_90), Field("m_mapForceNy", &Strength::m_mapForceNy),
        Field("m_mapForceNz", &Strength::m_mapForceNz), Field("m_mapNyOK", &Strength::m_mapNyOK),
        Field("m_mapNzOK", &Strength::m_mapNzOK), Field("m_mapSNyOK", &Strength::m_mapSNyOK),
        Field("m_mapSNzOK", &Strength::m_mapSNzOK), Field("m_N0", &Strength::m_N0), Field("m_N90", &Strength::m_N90),
        Field("m_My", &Strength::m_My), Field("m_MyMagnified", &Strength::m_MyMagnified),
        Field("m_Mz", &Strength::m_Mz), Field("m_MzMagnified", &Strength::m_MzMagnified));
    return table;
}

// One list of tube values: a head with its count, one tube element per
// entry, the closing tag.
void PrintTubeValues(const char* list, const char* tag, const std::map<int, double>& map) {
    VnPrint("<%s count=\"%d\">\n", list, static_cast<int>(map.size()));
    for (const auto& [tube, value] : map) {
        VnPrint("<Tube ID=\"%d\">\n", tube);
        VnPrint("<%s>%f</%s>\n", tag, value, tag);
        VnPrint("</Tube>\n");
    }
    VnPrint("</%s>\n", list);
}

void PrintTubes(const NormalStrength& strength) {
    VnPrint("<钢管混凝土截面>\n");
    PrintTubeValues("承载力Ny", "Ny", strength.m_mapCapacityNy);
    PrintTubeValues("内力Ny", "Ny", strength.m_mapForceNy);
    PrintTubeValues("承载力Nz", "Nz", strength.m_mapCapacityNz);
    PrintTubeValues("内力Nz", "Nz", strength.m_mapForceNz);
    PrintTubeValues("稳定承载力SNy", "SNy", strength.m_mapStableCapacityNy);
    PrintTubeValues("稳定承载力SNz", "SNz", strength.m_mapStableCapacityNz);
    VnPrint("<截面偏心距 count=\"%d\">\n", static_cast<int>(strength.m_mapEccentricity.size()));
    for (const auto& [tube, eccentricity] : strength.m_mapEccentricity) {
        VnPrint("<Tube ID=\"%d\">\n", tube);
        eccentricity.Print();
        VnPrint("</Tube>\n");
    }
    VnPrint("</截面偏心距>\n");
    VnPrint("<钢管初应力度 count=\"%d\">\n", static_cast<int>(strength.m_mapInitStress.size()));
    for (const auto& [tube, omega] : strength.m_mapInitStress) {
        VnPrint("<Tube ID=\"%d\" omega=\"%.6G\"/>\n", tube, omega);
    }
    VnPrint("</钢管初应力度>\n");
    VnPrint("</钢管混凝土截面>\n");
}

}  // namespace

void NormalStrength::Eccentricity::SetValue(int kind, double value) {
    switch (kind) {
        case 0: m_dX = value; break;
        case 1: m_dY = value; break;
        case 2: m_dPermit = value; break;
        default: break;
    }
}

void NormalStrength::Eccentricity::Print() const {
    VnPrint("<eX>%.6f</eX>\n", m_dX);
    VnPrint("<eY>%.6f</eY>\n", m_dY);
    VnPrint("<允许值>%.6f</允许值>\n", m_dPermit);
}

const char* NormalStrength::GetForceKindName(int code) {
    if (code < 0 || code >= static_cast<int>(std::size(kForceKindNames))) return kForceKindNames[0];
    return kForceKindNames[code];
}

void NormalStrength::Eccentricity::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, EccentricityFields());
}

bool NormalStrength::Eccentricity::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, EccentricityFields());
}

void NormalStrength::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, NormalStrengthFields());
}

// The tube maps hold only the tubes stored; a block cut short leaves the
// record as it was and fails the block.
bool NormalStrength::Read(CVnBlockFile* file) {
    NormalStrength read;
    if (!record_fields::ReadBlockFields(file, read, NormalStrengthFields()))
        return false;
    *this = std::move(read);
    return true;
}

void NormalStrength::Print() const {
    VnPrint("<N1>%G</N1>\n", m_N1);
    VnPrint("<My1>%G</My1>\n", m_My1);
    VnPrint("<Mz1>%G</Mz1>\n", m_Mz1);
    VnPrint("<Mcr1>%G</Mcr1>\n", m_Mcr1);
    VnPrint("<N2>%G</N2>\n", m_N2);
    VnPrint("<My2>%G</My2>\n", m_My2);
    VnPrint("<Mz2>%G</Mz2>\n", m_Mz2);
    VnPrint("<Mcr2>%f</Mcr2>\n", m_Mcr2);
    VnPrint("<N1_90>%f</N1_90>\n", m_N1_90);
    VnPrint("<N2_90>%f</N2_90>\n", m_N2_90);
    VnPrint("<Mcr1_90>%f</Mcr1_90>\n", m_Mcr1_90);
    VnPrint("<Mcr2_90>%f</Mcr2_90>\n", m_Mcr2_90);
    VnPrint("<安全系数-x>%f</安全系数-x>\n", m_dSafetyX);
    VnPrint("<安全系数-y>%f</安全系数-y>\n", m_dSafetyY);
    VnPrint("<初始偏心距x>%f</初始偏心距x>\n", m_dInitEccentricity[0]);
    VnPrint("<初始偏心距y>%f</初始偏心距y>\n", m_dInitEccentricity[1]);
    VnPrint("<弯矩放大系数x>%f</弯矩放大系数x>\n", m_dMomentFactor[0]);
    VnPrint("<弯矩放大系数y>%f</弯矩放大系数y>\n", m_dMomentFactor[1]);
    VnPrint("<轴压折减系数x>%f</轴压折减系数x>\n", m_dAxialReduction[0]);
    VnPrint("<轴压折减系数y>%f</轴压折减系数y>\n", m_dAxialReduction[1]);
    VnPrint("<截面总高度x>%.0f</截面总高度x>\n", m_dHeight[0]);
    VnPrint("<截面总高度y>%.0f</截面总高度y>\n", m_dHeight[1]);
    VnPrint("<h0>%.2f</h0>\n", m_dH0[0]);
    VnPrint("<hs_x>%.2f</hs_x>\n", m_dHs[0]);
    VnPrint("<hs_y>%.2f</hs_y>\n", m_dHs[1]);
    VnPrint("<hp_x>%.2f</hp_x>\n", m_dHp[0]);
    VnPrint("<hp_y>%.2f</hp_y>\n", m_dHp[1]);
    VnPrint("<受力类型X>%s</受力类型X>\n", GetForceKindName(m_nForceTypeX));
    VnPrint("<受力类型Y>%s</受力类型Y>\n", GetForceKindName(m_nForceTypeY));
    VnPrint("<受压区高度x>%.1f</受压区高度x>\n", m_dCompressHeight[0]);
    VnPrint("<受压区高度y>%.2f</受压区高度y>\n", m_dCompressHeight[1]);
    VnPrint("<受压区容许高度x>%.1f</受压区容许高度x>\n", m_dPermitCompressHeight[0]);
    VnPrint("<受压区容许高度y>%.2f</受压区容许高度y>\n", m_dPermitCompressHeight[1]);
    if (!m_mapCapacityNy.empty() || !m_mapEccentricity.empty()) PrintTubes(*this);
    VnPrint("<bOK>%d</bOK>\n", m_bOK);
    VnPrint("<bOK_90>%d</bOK_90>\n", m_bOK_90);
    VnPrint("<bMcrOK>%d</bMcrOK>\n", m_bMcrOK);
    VnPrint("<计算内力>");
    VnPrint("<N0>%G</N0>\n", m_N0);
    VnPrint("<N90>%G</N90>\n", m_N90);
    VnPrint("<My>%G</My>\n", m_My);
    VnPrint("<偏心距增大的My>%G</偏心距增大的My>\n", m_MyMagnified);
    VnPrint("<Mz>%G</Mz>\n", m_Mz);
    VnPrint("<偏心距增大的Mz>%G</偏心距增大的Mz>\n", m_MzMagnified);
    VnPrint("</计算内力>");
}

void NormalStrength::GetGroup(bool first, double& n, double& my, double& mz, bool keepN) const {
    n = first ? m_N1 : m_N2;
    my = first ? m_My1 : m_My2;
    mz = first ? m_Mz1 : m_Mz2;
    if (!keepN) n = first ? m_N1_90 : m_N2_90;
}

void NormalStrength::AddEcc(int tube, int kind, double value) { m_mapEccentricity[tube].SetValue(kind, value); }

void ElementNormalStrength::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool ElementNormalStrength::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_Left, m_Right); }

void ElementNormalStrength::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

}  // namespace VnData
