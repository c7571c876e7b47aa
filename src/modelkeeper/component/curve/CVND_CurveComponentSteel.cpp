// The stirrups and vertical tendons that act within a stretch of a curve
// component or at a check position on it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The part of a row's stretch that lies within the stretch asked about,
// and how many of the row's positions lie there.
struct RowCut {
    double length = 0;
    int count = 0;
};

struct RowStretch {
    double from = 0;
    double to = 0;
};

double RowEnd(const CVnDistributedSteel& row) { return row.m_dStartPos + (row.m_nCount - 1) * row.m_dSpacing; }

// Steel area per unit length along the component.
double RowDensity(const CVnDistributedSteel& row) {
    return std::numbers::pi * row.m_dDiameter * row.m_dDiameter / 4 * row.m_nLegs / row.m_dSpacing;
}

// A backwards stretch is turned round; one of no length is given length 1,
// so that a check section still finds the rows at its position.
void NormaliseStretch(double& from, double& to) {
    if (IsGreaterEps(from, to)) std::swap(from, to);
    if (IsEqualEps(from, to)) to = from + 1;
}

// A row begun (ended) within two spacings of the component's end is taken
// from (to) that end; a gap of more than 1 and at most two spacings to the
// neighbouring row is closed by the sparser of the two rows.
template <class Row>
std::vector<RowStretch> StretchRows(const std::vector<Row>& rows, double first, double last) {
    std::vector<RowStretch> stretches;
    stretches.reserve(rows.size());
    double previousEnd = 0;
    double previousDensity = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        const CVnDistributedSteel& row = rows[index];
        const double spacing = row.m_dSpacing;
        const double start = row.m_dStartPos;
        const double end = RowEnd(row);
        const double density = RowDensity(row);
        RowStretch stretch{start, end};
        if (index == 0 && first < start && start - first <= 2 * spacing) stretch.from = first;
        if (index + 1 == rows.size() && end < last && last - end <= 2 * spacing) stretch.to = last;
        if (rows.size() > 1) {
            if (index + 1 < rows.size()) {
                const CVnDistributedSteel& next = rows[index + 1];
                const double gap = next.m_dStartPos - stretch.to;
                if (1 < gap && gap <= 2 * std::max(spacing, next.m_dSpacing) && density < RowDensity(next))
                    stretch.to = next.m_dStartPos;
            }
            if (index > 0) {
                const double gap = stretch.from - previousEnd;
                if (1 < gap && gap <= 2 * std::max(rows[index - 1].m_dSpacing, spacing) && density <= previousDensity)
                    stretch.from = previousEnd;
            }
        }
        previousEnd = stretch.to;
        previousDensity = density;
        stretches.push_back(stretch);
    }
    return stretches;
}

// The positions first, first + spacing, ... (count of them) that lie within
// [low, high].
int CountPositions(double first, double spacing, int count, double low, double high) {
    if (!(spacing > 0)) return IsGreaterEqualEps(first, low) && IsLessEqualEps(first, high) ? std::max(count, 0) : 0;
    int inside = 0;
    for (int k = 0; k < count; ++k) {
        const double position = first + k * spacing;
        if (IsGreaterEps(position, high)) break;
        if (IsGreaterEqualEps(position, low)) ++inside;
    }
    return inside;
}

RowCut CutRow(const RowStretch& stretch, const CVnDistributedSteel& row, double from, double to) {
    const double a = stretch.from;
    const double b = stretch.to;
    if (IsGreaterEqualEps(a, from) && IsLessEqualEps(b, to)) return {b - a, row.m_nCount};
    if (IsLessEqualEps(b, from) || IsGreaterEqualEps(a, to)) return {};
    double low = 0;
    double high = 0;
    if (IsLessEqualEps(a, from) && IsGreaterEqualEps(b, to)) {
        low = from, high = to;
    } else if (IsGreaterEps(b, from) && IsLessEqualEps(b, to)) {
        low = from, high = b;
    } else if (IsGreaterEqualEps(a, from) && IsLessEps(a, to)) {
        low = a, high = to;
    } else {
        return {};
    }
    return {high - low, CountPositions(a, row.m_dSpacing, row.m_nCount, low, high)};
}

// 1 ordinary stirrups, 2 and 3 the two other kinds, 0 unknown.
int StirrupCode(int kind) { return kind >= 0 && kind <= 2 ? kind + 1 : 0; }

Vn::VnVerSteel StirrupRecord(const CVnDistributedSteel& row, const RowCut& cut, double diameter, int legs,
                             int firstGroup) {
    Vn::VnVerSteel record;
    record.m_dSpacing = row.m_dSpacing;
    record.m_dArea = std::numbers::pi * diameter * diameter / 4;
    record.m_dLength = cut.length;
    record.m_dDiameter = diameter;
    record.m_nMatValue = static_cast<int>(row.m_Material.m_nID);
    record.m_nFlag = 1;
    record.m_nLegs = legs;
    record.m_nOption = firstGroup;
    record.m_nBarCount = cut.count;
    record.m_nValue = StirrupCode(row.m_nStirrupKind);
    return record;
}

}  // namespace

std::pair<double, double> CVND_CurveComponent::GetEndStations() const {
    if (m_vecCompNode.empty()) return {0.0, GetLength(COMP_LENGTH_CONTROL_LINE)};
    return {m_vecCompNode.front()->GetRealXStart(), m_vecCompNode.back()->GetRealXStart()};
}

HoopingParts CVND_CurveComponent::ScanHoopingParts() const {
    HoopingParts parts;
    parts.originals.insert("主截面");
    for (const auto& [id, section] : m_mapCompSection) {
        if (!section) continue;
        for (int index = 0; index < section->GetSubSectionCount(); ++index) {
            const CVND_SubSection* part = section->GetSubSection(index);
            if (!part) continue;
            parts.circular |= dynamic_cast<const CVND_SubSection_Circle*>(part) != nullptr;
            const int type = part->m_nStrengthenType;
            if (type == 0) parts.originals.insert(part->m_strName);
            if (type == 1 || type == 2) parts.strengthening.insert(part->m_strName);
        }
    }
    return parts;
}

void CVND_CurveComponent::HoldHoopingParts() {
    m_pHeldHoopingParts = std::make_unique<const HoopingParts>(ScanHoopingParts());
}

void CVND_CurveComponent::DropHoopingParts() { m_pHeldHoopingParts.reset(); }

void CVND_CurveComponent::GetHoopingSteel(double start, double end, std::vector<Vn::VnVerSteel>& out,
                                          bool sideParts) const {
    out.clear();
    NormaliseStretch(start, end);
    if (!m_pModel) return;

    // The parts whose stirrups count: the original parts, or the
    // strengthening parts added around them.
    std::optional<HoopingParts> scanned;
    if (!m_pHeldHoopingParts) scanned = ScanHoopingParts();
    const HoopingParts& parts = m_pHeldHoopingParts ? *m_pHeldHoopingParts : *scanned;
    const std::set<CString>& names = sideParts ? parts.strengthening : parts.originals;
    const bool circular = parts.circular;

    // No sub-section of the kind asked for: none of its stirrups either (an
    // empty filter would hand out all of them).
    if (names.empty()) return;
    std::vector<CVnGuJin> sets;
    m_pModel->m_SteelTable.FindGuJin(m_strName, sets, &names);
    const auto [first, last] = GetEndStations();
    bool ordinary = false;
    for (const CVnGuJin& set : sets) {
        const std::vector<RowStretch> stretches = StretchRows(set.m_vecItem, first, last);
        for (size_t index = 0; index < set.m_vecItem.size(); ++index) {
            const CVnDistributedSteel& row = set.m_vecItem[index];
            const RowCut cut = CutRow(stretches[index], row, start, end);
            if (!IsGreaterEps(cut.length, 0)) continue;
            if (row.m_nLegs >= 1) out.push_back(StirrupRecord(row, cut, row.m_dDiameter, row.m_nLegs, 1));
            if (row.m_nLegs2 >= 1) out.push_back(StirrupRecord(row, cut, row.m_dDiameter2, row.m_nLegs2, 0));
            ordinary |= (row.m_nLegs >= 1 || row.m_nLegs2 >= 1) && StirrupCode(row.m_nStirrupKind) == 1;
        }
    }
    if (ordinary && circular)
        vn_print_info(hostlink::kMessageError, "构件[%s]为圆形截面不能配置普通箍筋", m_strName.GetString());
}

void CVND_CurveComponent::GetPlaneTendons(double start, double end, std::vector<Vn::VnVerSteel>& out) const {
    out.clear();
    NormaliseStretch(start, end);
    if (!m_pModel) return;
    std::vector<CVnVerticalTendon> tendons;
    m_pModel->m_TendonTable.FindVerTendon(m_strName, tendons);
    const auto [first, last] = GetEndStations();
    for (const CVnVerticalTendon& tendon : tendons) {
        const std::vector<RowStretch> stretches = StretchRows(tendon.m_vecItem, first, last);
        for (size_t index = 0; index < tendon.m_vecItem.size(); ++index) {
            const CVnDistributedSteel& row = tendon.m_vecItem[index];
            const RowCut cut = CutRow(stretches[index], row, start, end);
            if (!IsGreaterEps(cut.length, 0)) continue;
            Vn::VnVerSteel& record = out.emplace_back();
            record.m_dSpacing = row.m_dSpacing;
            record.m_dLength = cut.length;
            record.m_dDiameter = row.m_dDiameter;
            record.m_nFlag = 1;
            record.m_nBarCount = cut.count;
            CVND_TendonMaterial material;
            if (!m_pModel->m_TendonMaterial.FindTendonMaterial(row.m_Material.m_strName, material)) continue;
            record.m_strMaterial = material.GetGuiFanMatName();
            record.m_nMatValue = material.id();
            const auto* steel = dynamic_cast<const CVND_PreStressSteel*>(
                m_pModel->m_Material.GetMaterial(VND_MatInfo(record.m_strMaterial, VND_MAT_PRESTRESS), ""));
            record.m_dArea = steel ? steel->m_fNorminalArea : 0.0;
            record.m_nLegs = row.m_nLegs * material.m_nStrandNum;
        }
    }
}

namespace {

// The row that acts at the position: one that reaches it, else the sparser
// of two rows across a gap (of at most two spacings) the position lies in.
template <class Row>
const CVnDistributedSteel* RowAtPosition(const std::vector<Row>& rows, double position) {
    for (size_t index = 0; index < rows.size(); ++index) {
        const CVnDistributedSteel& row = rows[index];
        const double end = RowEnd(row);
        if (row.m_nLegs > 0 && IsGreaterEqualEps(position, row.m_dStartPos) && IsLessEqualEps(position, end))
            return &row;
        if (index + 1 == rows.size()) continue;
        const CVnDistributedSteel& next = rows[index + 1];
        const double gap = next.m_dStartPos - end;
        if (!IsGreaterEps(position, end) || !IsLessEps(position, next.m_dStartPos)) continue;
        if (row.m_nLegs <= 0 || next.m_nLegs <= 0) continue;
        if (!(0.001 < gap && gap <= 2 * std::max(row.m_dSpacing, next.m_dSpacing))) continue;
        const bool spaced = row.m_dSpacing != 0 && next.m_dSpacing != 0;
        return spaced && RowDensity(next) < RowDensity(row) ? &next : &row;
    }
    return nullptr;
}

// The first ordinate of the curve at x; false when it has none.
bool FirstOrdinate(const CQVCurve& curve, double x, double& y) {
    std::vector<double> ys;
    if (curve.EvaluateY(x, ys) < 1 || ys.empty()) return false;
    y = ys.front();
    return true;
}

}  // namespace

bool CVND_CurveComponent::GetPlaneTendons(double position, bool unused, Vn::SectionTendon& tendon) const {
    (void)unused;
    tendon = Vn::SectionTendon();
    if (!m_pModel) return false;
    std::vector<CVnVerticalTendon> tendons;
    m_pModel->m_TendonTable.FindVerTendon(m_strName, tendons);
    // The edges visit every node: they are built only for a position that
    // has a row, once.
    CQVCurve top;
    CQVCurve bottom;
    bool found = false;
    for (const CVnVerticalTendon& vertical : tendons) {
        const CVnDistributedSteel* row = RowAtPosition(vertical.m_vecItem, position);
        if (!row) continue;
        if (!found) {
            std::vector<CDblPoint> points;
            GetTopLine_LM(points);
            SetCurvePoints(top, points, true);
            GetBotLine_LM(points);
            SetCurvePoints(bottom, points, true);
        }
        found = true;
        tendon.m_strMaterial = row->m_Material.m_strName;
        tendon.m_nLegs = row->m_nLegs;
        tendon.m_dDiameter = row->m_dDiameter;
        tendon.m_dSpacing = row->m_dSpacing;
        double topY = 0;
        double bottomY = 0;
        if (FirstOrdinate(top, position, topY) && FirstOrdinate(bottom, position, bottomY))
            tendon.m_dLength = std::fabs(topY - bottomY) - row->m_dPlateThickness - row->m_dTensileStrength;
        else
            tendon.m_dLength = 1000;
        CVND_TendonMaterial material;
        m_pModel->m_TendonMaterial.FindTendonMaterial(row->m_Material.m_strName, material);
        tendon.m_dControlStress = material.m_dControlStress;
        tendon.m_bOverTension = material.IsChaoZhangLa();
        tendon.m_nValue = std::atoi(row->m_strLabel.GetString());
    }
    return found;
}
