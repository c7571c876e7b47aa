#include "resulthub/records/strengths/Crack.h"

#include <cmath>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

namespace {

enum Edge { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

// The edge's bar diameter of a crack, constant or not.
template <class CrackRecord>
auto& Diameter(CrackRecord& crack, int edge) {
    switch (edge) {
        case kTop: return crack.m_dDiameterTop;
        case kBottom: return crack.m_dDiameterBottom;
        case kLeft: return crack.m_dDiameterLeft;
        default: return crack.m_dDiameterRight;
    }
}

template <class CrackRecord>
auto& BarStress(CrackRecord& crack, int edge) {
    switch (edge) {
        case kTop: return crack.m_dBarStressTop;
        case kBottom: return crack.m_dBarStressBottom;
        case kLeft: return crack.m_dBarStressLeft;
        default: return crack.m_dBarStressRight;
    }
}

// The rows of the query form.
enum Row { kValueRow = 0, kMaximumRow = 2, kScaleRow = 3, kCrackPassRow = 4 };

constexpr int kColumns = 13;
constexpr int kAngleColumn = 12;
// A cell without meaning.
constexpr double kNoMeaning = 1e30;
constexpr double kUnboundedScale = 100.0;
constexpr double kPermittedTolerance = 1e-30;

// The force kinds by governing slot, as the query form names them.
const char* const kSlotNames[] = {"MAX_N",  "MIN_N",  "MAX_QY", "MIN_QY", "MAX_QZ", "MIN_QZ",
                                  "MAX_MX", "MIN_MX", "MAX_MY", "MIN_MY", "MAX_MZ", "MIN_MZ"};

const char* SlotName(int slot, int lowest) { return slot >= lowest && slot <= 11 ? kSlotNames[slot] : ""; }

bool GivesNoPermitted(double permitted) {
    return std::fabs(permitted - Crack::kNoPermitted) < kPermittedTolerance;
}

// The reserve of a width below the allowed one, at most 100; 100 where
// either is not positive.
double Reserve(double allowed, double width) {
    if (!(allowed > 0.0 && width > 0.0)) return kUnboundedScale;
    return std::fmin((allowed - width) / allowed, kUnboundedScale);
}

// An edge counts for the vertical summary when it cracks and carries bar data.
bool CarriesCrack(const Crack& crack, int edge) {
    return crack.m_dWidth[edge] > 0.0 && (BarStress(crack, edge) != 0.0 || Diameter(crack, edge) != 0.0);
}

void FillEmpty(const Crack& crack, NodeSimpleEffect& effect) {
    const double permitted = crack.m_dPermit;
    const double allowed = GivesNoPermitted(permitted) || permitted > 0.0 ? -kNoMeaning : permitted;
    for (int column = 0; column < kColumns; ++column) {
        effect.SetData(kValueRow, column, -kNoMeaning);
        effect.SetData(kMaximumRow, column, allowed);
        effect.SetData(kCrackPassRow, column, kNoMeaning);
    }
}

void FillEdges(const Crack& crack, NodeSimpleEffect& effect) {
    const double allowed = GivesNoPermitted(crack.m_dPermit) ? -kNoMeaning : crack.m_dPermit;
    CString name;
    for (int edge = kTop; edge <= kRight; ++edge) {
        const int column = 3 * edge;
        const double width = crack.m_dWidth[edge];
        effect.SetData(kValueRow, column, width);
        effect.SetData(kValueRow, column + 1, width == 0.0 ? kNoMeaning : BarStress(crack, edge));
        effect.SetData(kValueRow, column + 2, width == 0.0 ? kNoMeaning : Diameter(crack, edge));
        effect.SetData(kMaximumRow, column, allowed);
        effect.SetData(kScaleRow, column, Reserve(allowed, width));
        effect.SetData(kCrackPassRow, column, crack.m_bOK[edge] != 0 ? 1.0 : 0.0);
        name += width > 0.0 ? SlotName(crack.m_nIndex[edge], 0) : "";
        name += ",";
    }
    effect.m_strText = name;
}

void FillVerticalSummary(const Crack& crack, NodeSimpleEffect& effect) {
    const int edge = CarriesCrack(crack, kTop) ? kTop : CarriesCrack(crack, kBottom) ? kBottom : -1;
    effect.SetData(kValueRow, kAngleColumn, crack.m_dNeutralAngle * std::numbers::pi / 180.0);
    if (edge < 0) {
        effect.SetData(kValueRow, 0, kNoMeaning);
        effect.SetData(kValueRow, 1, 0.0);
        effect.SetData(kValueRow, 2, 0.0);
        effect.SetData(kCrackPassRow, 0, 1.0);
        return;
    }
    effect.m_strText = SlotName(crack.m_nIndex[edge], 1);
    effect.SetData(kValueRow, 0, crack.m_dWidth[edge]);
    effect.SetData(kValueRow, 1, BarStress(crack, edge));
    effect.SetData(kValueRow, 2, Diameter(crack, edge));
    effect.SetData(kCrackPassRow, 0, crack.m_bOK[edge] != 0 ? 1.0 : 0.0);
}

// The governing slots are not stored.
const auto& CrackFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_dWidth", &Crack::m_dWidth), Field("m_dPermit", &Crack::m_dPermit), Field("m_bOK", &Crack::m_bOK),
        Field("m_dDiameterTop", &Crack::m_dDiameterTop), Field("m_dDiameterBottom", &Crack::m_dDiameterBottom),
        Field("m_dBarStressTop", &Crack::m_dBarStressTop), Field("m_dBarStressBottom", &Crack::m_dBarStressBottom),
        Field("m_dDiameterLeft", &Crack::m_dDiameterLeft), Field("m_dDiameterRight", &Crack::m_dDiameterRight),
        Field("m_dBarStressLeft", &Crack::m_dBarStressLeft), Field("m_dBarStressRight", &Crack::m_dBarStressRight),
        Field("m_dNeutralAngle", &Crack::m_dNeutralAngle),
        Field("m_nIndex", &Crack::m_nIndex).Without(record_fields::kBlock));
    return table;
}

}  // namespace

int Crack::GetMaxWidth(double& width) const {
    int widest = kTop;
    for (int edge = kBottom; edge <= kRight; ++edge) {
        // The top keeps its ties; a later side takes a tie from an earlier one.
        const bool wider = widest == kTop ? m_dWidth[edge] > m_dWidth[widest] : m_dWidth[edge] >= m_dWidth[widest];
        if (wider) widest = edge;
    }
    width = m_dWidth[widest];
    return widest;
}

void Crack::Fill(NodeSimpleEffect& effect, bool verticalSummary) const {
    effect.Resize(kColumns, true);
    if (!IsValid()) {
        FillEmpty(*this, effect);
        return;
    }
    FillEdges(*this, effect);
    if (verticalSummary) FillVerticalSummary(*this, effect);
}

void Crack::Print() const {
    const char* const sides[] = {"上缘", "下缘", "左侧", "右侧"};
    for (int edge = kTop; edge <= kRight; ++edge) {
        // The first line has always had two blanks before the angle; readers
        // of the detail files may match it.
        const char* angleGap = edge == kTop ? "  " : " ";
        VnPrint("<验算 位置=\"%s\" 裂缝宽度=\"%G\" 允许值=\"%G\" 是否满足=\"%d\" 换算直径=\"%G\" 钢筋应力=\"%G\"%s中性轴角度=\"%G\"/>\n",
                sides[edge], m_dWidth[edge], m_dPermit, m_bOK[edge], Diameter(*this, edge), BarStress(*this, edge),
                angleGap, m_dNeutralAngle);
    }
}

void Crack::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, CrackFields()); }

// The slots read back as 0; a block cut short leaves the crack as it was
// and fails the block.
bool Crack::Read(CVnBlockFile* file) {
    Crack read;
    if (!record_fields::ReadBlockFields(file, read, CrackFields())) return false;
    *this = read;
    return true;
}

void CrackPair::Print() const {
    VnPrint("<左端>\n");
    m_Left.Print();
    VnPrint("</左端>\n");
    VnPrint("<右端>\n");
    m_Right.Print();
    VnPrint("</右端>\n");
}

void CrackPair::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool CrackPair::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_Left, m_Right); }

void Crack::Merge(const Crack& other) {
    for (int edge = kTop; edge <= kRight; ++edge) {
        if (!(other.m_dWidth[edge] > m_dWidth[edge])) continue;
        m_dWidth[edge] = other.m_dWidth[edge];
        m_bOK[edge] = other.m_bOK[edge];
        Diameter(*this, edge) = Diameter(other, edge);
        BarStress(*this, edge) = BarStress(other, edge);
        m_nIndex[edge] = other.m_nIndex[edge];
        m_dNeutralAngle = other.m_dNeutralAngle;
        if (edge == kTop || edge == kBottom) m_dPermit = other.m_dPermit;
    }
}

}  // namespace VnData
