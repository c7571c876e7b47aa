// The influence lines of the frame by reciprocity: dual loads, unit loads,
// reaction rows and the lines of element ends, nodes and supports.
#include "analysis/FrameSystem.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/hostlink/HostLink.h"

namespace solver::frame_system {

namespace {

// An element's end forces but the shears: per row, its stiffness row's
// terms for the left end's six displacements and then the right end's.
constexpr size_t kOtherEndForces = 8;
using OtherEndRows = std::array<std::array<double, kOtherEndForces>, 12>;
using OtherEndSums = std::array<double, kOtherEndForces>;

// Four rows side by side, aligned as a double, as the arrays that hold
// them are.
using OtherEndFour = double __attribute__((vector_size(32), aligned(8)));
constexpr size_t kOtherEndVectors = kOtherEndForces / 4;

// For each line p, each row's sum Σ rows[m][r] · u_p(m), m from the left
// end's first displacement to the right end's last, from zero term by term
// as the matrix product takes it: the rows side by side, four to a vector,
// each sum in its own order, a product and then a sum (never fused).
[[gnu::always_inline]] inline void OtherEndForcesOf(const OtherEndRows& rows, const Six* left, const Six* right,
                                                     size_t count, OtherEndSums* sums) {
    OtherEndFour row[12][kOtherEndVectors];
    for (size_t m = 0; m < 12; ++m)
        for (size_t v = 0; v < kOtherEndVectors; ++v) std::memcpy(&row[m][v], rows[m].data() + 4 * v, sizeof(OtherEndFour));
    // Two lines at a time, four sums in registers: each sum waits on its
    // last term, and the four take their terms in turn.
    size_t p = 0;
    for (; p + 1 < count; p += 2) {
        OtherEndFour sum[4] = {};
#pragma GCC unroll 12
        for (size_t m = 0; m < 12; ++m) {
            const double first = m < kDofs ? left[p][m] : right[p][m - kDofs];
            const double second = m < kDofs ? left[p + 1][m] : right[p + 1][m - kDofs];
            const OtherEndFour one = {first, first, first, first};
            const OtherEndFour two = {second, second, second, second};
            sum[0] += row[m][0] * one;
            sum[1] += row[m][1] * one;
            sum[2] += row[m][0] * two;
            sum[3] += row[m][1] * two;
        }
        std::memcpy(sums[p].data(), sum, 2 * sizeof(OtherEndFour));
        std::memcpy(sums[p + 1].data(), sum + 2, 2 * sizeof(OtherEndFour));
    }
    if (p < count) {
        OtherEndFour sum[2] = {};
#pragma GCC unroll 12
        for (size_t m = 0; m < 12; ++m) {
            const double value = m < kDofs ? left[p][m] : right[p][m - kDofs];
            const OtherEndFour displacement = {value, value, value, value};
            sum[0] += row[m][0] * displacement;
            sum[1] += row[m][1] * displacement;
        }
        std::memcpy(sums[p].data(), sum, sizeof(sum));
    }
}

// Four rows a vector where the processor has them: the same products and
// sums (none fused), so the same bits.
__attribute__((target("avx2"))) void OtherEndForcesWide(const OtherEndRows& rows, const Six* left, const Six* right,
                                                        size_t count, OtherEndSums* sums) {
    OtherEndForcesOf(rows, left, right, count, sums);
}

void OtherEndForcesNarrow(const OtherEndRows& rows, const Six* left, const Six* right, size_t count,
                          OtherEndSums* sums) {
    OtherEndForcesOf(rows, left, right, count, sums);
}

void OtherEndForces(const OtherEndRows& rows, const Six* left, const Six* right, size_t count, OtherEndSums* sums) {
    static const bool wide = __builtin_cpu_supports("avx2");
    wide ? OtherEndForcesWide(rows, left, right, count, sums) : OtherEndForcesNarrow(rows, left, right, count, sums);
}

}  // namespace

bool FrameSystem::SolveDual(const FreeLoads& loads, Eigen::MatrixXd& turned) const {
    if (m_freeDofs.empty()) {
        turned = Eigen::MatrixXd::Zero(loads.columns, 0);
        return true;
    }
    if (!SolveFreeColumns(loads, turned, true)) {
        vn_print_info(hostlink::kMessageDataError, "影响线求解失败");
        return false;
    }
    return true;
}

bool FrameSystem::MakeUnitLoad(const ElementLoad& load, UnitLoads& units) const {
    const auto found = m_elementIndex.find(load.element);
    bool valid = found != m_elementIndex.end() && load.start >= 0.0 && load.end <= 1.0 && load.start <= load.end;
    for (size_t k = 0; k < load.startValues.size(); ++k)
        valid = valid && std::isfinite(load.startValues[k]) && std::isfinite(load.endValues[k]);
    if (!valid) {
        vn_print_info(hostlink::kMessageDataError, "影响线的单位荷载无效: 单元 %d", load.element);
        return false;
    }
    const BeamElement& beam = m_elements[found->second];
    UnitLoad unit;
    unit.element = found->second;
    unit.dofs = ElementDofs(found->second);
    unit.fixedEnd = beam.FixedEndForces(load);
    unit.nodal = -(beam.Transformation().transpose() * unit.fixedEnd);
    std::map<int, double> free;
    for (int i = 0; i < 12; ++i) {
        if (unit.nodal(i) == 0.0) continue;
        for (const auto& [unknown, factor] : m_dofs->Of(unit.dofs(i))) free[m_freeIndex[unknown]] += factor * unit.nodal(i);
    }
    units.free.insert(units.free.end(), free.begin(), free.end());
    units.starts.push_back(units.free.size());
    units.elements.push_back(unit.element);
    units.loads.push_back(unit);
    return true;
}

void FrameSystem::IndexCouplingUsers() {
    const std::vector<DofElimination::Combination>& couplings = m_dofs->Couplings();
    m_couplingUsers.assign(static_cast<size_t>(m_dofCount), {});
    for (int dof = 0; dof < m_dofCount; ++dof) {
        for (const auto& [unknown, factor] : couplings[dof])
            m_couplingUsers[static_cast<size_t>(unknown)].emplace_back(dof, factor);
    }
}

std::map<int, double> FrameSystem::ReactionRow(int dof) const {
    std::map<int, double> row;
    const std::vector<DofElimination::Combination>& couplings = m_dofs->Couplings();
    for (const std::vector<int>& members : m_fixedGroups) {
        const auto at = std::find(members.begin(), members.end(), dof);
        if (at == members.end()) continue;
        // As Reactions solves the group: its forces A⁺ b, b the residual
        // projected on the group's unknowns.
        std::map<int, int> rows;
        for (int member : members) {
            for (const auto& [unknown, factor] : couplings[member]) rows.emplace(unknown, static_cast<int>(rows.size()));
        }
        const auto rowCount = static_cast<Eigen::Index>(rows.size());
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(rowCount, static_cast<Eigen::Index>(members.size()));
        for (size_t column = 0; column < members.size(); ++column) {
            for (const auto& [unknown, factor] : couplings[members[column]])
                a(rows.at(unknown), static_cast<Eigen::Index>(column)) = factor;
        }
        const Eigen::MatrixXd inverse = a.colPivHouseholderQr().solve(Eigen::MatrixXd::Identity(rowCount, rowCount));
        const auto column = static_cast<Eigen::Index>(at - members.begin());
        for (const auto& [unknown, index] : rows) {
            const double weight = inverse(column, index);
            if (weight == 0.0) continue;
            for (const auto& [user, factor] : m_couplingUsers[static_cast<size_t>(unknown)]) row[user] += weight * factor;
        }
        break;
    }
    return row;
}

bool FrameSystem::ElementForceLines(size_t element, const UnitLoads& units,
                                    std::vector<ElementResult>& lines) const {
    const BeamElement& beam = m_elements[element];
    const Matrix12 forces = beam.LocalStiffness() * beam.Transformation();
    const Eigen::Matrix<int, 12, 1> dofs = ElementDofs(element);
    // Each column an end force's dual load: the row of the stiffness that
    // gives it from the end displacements. (The right end's rows are the
    // left end's moved along the element, but the forces made from them
    // round otherwise, down to a torsion that is zero or not.)
    FreeLoads loads;
    loads.Clear(12);
    for (int row = 0; row < 12; ++row) {
        for (int m = 0; m < 12; ++m) {
            if (forces(row, m) != 0.0) AddFreeLoad(dofs(m), forces(row, m), loads, row);
        }
    }
    Eigen::MatrixXd turned;
    if (!SolveDual(loads, turned)) return false;
    lines.assign(units.size(), ElementResult{});
    Eigen::VectorXd work;
    Vector12 endForces;
    for (size_t p = 0; p < units.size(); ++p) {
        UnitWork(units, p, turned, work);
        endForces = work;
        if (units.elements[p] == element) endForces += units.loads[p].fixedEnd;
        ElementResult& out = lines[p];
        out.element = m_model->elements[element].id;
        BeamElement::SectionForces(endForces, out.left.force, out.right.force);
    }
    return true;
}

bool FrameSystem::ElementForceLinesFromNodes(size_t element, const UnitLoads& units,
                                             const std::vector<Six>& left, const std::vector<Six>& right,
                                             std::vector<std::vector<ElementResult>>& parts) const {
    const BeamElement& beam = m_elements[element];
    const Matrix12 forces = beam.LocalStiffness() * beam.Transformation();
    const Eigen::Matrix<int, 12, 1> dofs = ElementDofs(element);
    // The shears' rows (Qy, Qz at each end), each its dual load as in
    // ElementForceLines: every column is solved alone to the bit.
    constexpr std::array<int, 4> shears{1, 2, 7, 8};
    // The loads and their solutions kept by the thread from element to
    // element.
    thread_local FreeLoads loads;
    thread_local Eigen::MatrixXd turned;
    loads.Clear(4);
    for (size_t column = 0; column < shears.size(); ++column) {
        for (int m = 0; m < 12; ++m) {
            const double value = forces(shears[column], m);
            if (value != 0.0) AddFreeLoad(dofs(m), value, loads, static_cast<Eigen::Index>(column));
        }
    }
    if (!SolveDual(loads, turned)) return false;
    // The other end forces' rows of the stiffness, each the sum the matrix
    // product would take: from zero, term by term from the first column,
    // to the same bits. The rows' sums are taken side by side, a column of
    // all eight at a time, each still in its own order: one row's terms
    // after another waited on every sum before. A stretch of lines at a
    // time, their sums kept in the cache for the loop that takes them.
    constexpr std::array<int, kOtherEndForces> others{0, 3, 4, 5, 6, 9, 10, 11};
    OtherEndRows columns;
    for (size_t r = 0; r < others.size(); ++r)
        for (int m = 0; m < 12; ++m) columns[static_cast<size_t>(m)][r] = forces(others[r], m);
    constexpr size_t kStretch = 256;
    std::array<OtherEndSums, kStretch> stretch;
    // Every field of every line is written below: parts kept from an
    // element of the same size are not cleared first.
    Eigen::VectorXd work;
    Vector12 endForces;
    size_t part = 0, inPart = 0;
    for (size_t p = 0; p < units.size(); ++p, ++inPart) {
        while (inPart == parts[part].size()) {
            ++part;
            inPart = 0;
        }
        if (p % kStretch == 0)
            OtherEndForces(columns, left.data() + p, right.data() + p, std::min(kStretch, units.size() - p),
                           stretch.data());
        const OtherEndSums& sums = stretch[p % kStretch];
        for (size_t r = 0; r < others.size(); ++r) endForces(others[r]) = sums[r];
        UnitWork(units, p, turned, work);
        for (size_t column = 0; column < shears.size(); ++column) endForces(shears[column]) = work(static_cast<Eigen::Index>(column));
        if (units.elements[p] == element) endForces += units.loads[p].fixedEnd;
        ElementResult& out = parts[part][inPart];
        out.element = m_model->elements[element].id;
        BeamElement::SectionForces(endForces, out.left.force, out.right.force);
        out.left.displacement = left[p];
        out.right.displacement = right[p];
    }
    return true;
}

bool FrameSystem::NodeLines(int nodeId, const UnitLoads& units, std::vector<Six>& lines) const {
    const std::optional<int> node = NodeIndex(nodeId);
    if (!node) return false;
    // The loads and their solutions kept by the thread from node to node.
    thread_local FreeLoads loads;
    thread_local Eigen::MatrixXd turned;
    loads.Clear(kDofs);
    for (int direction = 0; direction < kDofs; ++direction) AddFreeLoad(Dof(*node, direction), 1.0, loads, direction);
    if (!SolveDual(loads, turned)) return false;
    lines.assign(units.size(), Six{});
    Eigen::VectorXd work;
    for (size_t p = 0; p < units.size(); ++p) {
        UnitWork(units, p, turned, work);
        for (int direction = 0; direction < kDofs; ++direction) lines[p][direction] = work(direction);
    }
    return true;
}

bool FrameSystem::SupportLines(size_t support, const UnitLoads& units,
                               std::vector<SupportResult>& lines) const {
    const FrameSupport& given = m_model->supports[support];
    const int node = *NodeIndex(given.node);
    // Columns 0-5: the forces, each r(u) − g u of its DOF with the residual
    // r = K u − P read by the DOF's row of weights q, so that its dual load
    // is K q − g; columns 6-11: the node's displacements.
    FreeLoads loads;
    loads.Clear(12);
    std::array<std::map<int, double>, kDofs> rows;
    for (int direction = 0; direction < kDofs; ++direction) {
        const int dof = Dof(node, direction);
        rows[direction] = ReactionRow(dof);
        std::map<int, double> dual;
        for (const auto& [column, weight] : rows[direction]) {
            for (SparseMatrix::InnerIterator entry(m_stiffness, column); entry; ++entry)
                dual[static_cast<int>(entry.row())] += entry.value() * weight;
        }
        dual[dof] -= m_groundStiffness(dof);
        for (const auto& [at, value] : dual) {
            if (value != 0.0) AddFreeLoad(at, value, loads, direction);
        }
        AddFreeLoad(dof, 1.0, loads, kDofs + direction);
    }
    Eigen::MatrixXd turned;
    if (!SolveDual(loads, turned)) return false;
    lines.assign(units.size(), SupportResult{});
    Eigen::VectorXd work;
    for (size_t p = 0; p < units.size(); ++p) {
        UnitWork(units, p, turned, work);
        SupportResult& out = lines[p];
        out.node = given.node;
        for (int direction = 0; direction < kDofs; ++direction) {
            double loaded = 0.0;
            for (int i = 0; i < 12; ++i) {
                const auto weight = rows[direction].find(units.loads[p].dofs(i));
                if (weight != rows[direction].end()) loaded += weight->second * units.loads[p].nodal(i);
            }
            out.force[direction] = work(direction) - loaded;
            out.displacement[direction] = work(kDofs + direction);
        }
    }
    return true;
}

}  // namespace solver::frame_system
