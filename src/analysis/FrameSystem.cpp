// The frame's indexing, assembly, supports and factorisation.
#include "analysis/FrameSystem.h"

#include <algorithm>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>

#include "platform/hostlink/HostLink.h"

namespace solver::frame_system {

std::optional<int> FrameSystem::NodeIndex(int id) const {
    const auto found = m_nodeIndex.find(id);
    if (found == m_nodeIndex.end()) return std::nullopt;
    return found->second;
}

bool FrameSystem::IndexNodes() {
    for (const FrameNode& node : m_model->nodes) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y) || !std::isfinite(node.z)) {
            vn_print_info(hostlink::kMessageDataError, "节点 %d 的坐标不是有效数值", node.id);
            return false;
        }
        if (!m_nodeIndex.emplace(node.id, static_cast<int>(m_nodeIndex.size())).second) {
            vn_print_info(hostlink::kMessageDataError, "节点编号 %d 重复", node.id);
            return false;
        }
    }
    if (m_nodeIndex.empty()) {
        vn_print_info(hostlink::kMessageDataError, "模型没有节点");
        return false;
    }
    return true;
}

bool FrameSystem::BuildElements() {
    for (const FrameElement& element : m_model->elements) {
        const std::optional<int> left = NodeIndex(element.leftNode);
        const std::optional<int> right = NodeIndex(element.rightNode);
        if (!left || !right) {
            vn_print_info(hostlink::kMessageDataError, "单元 %d 的节点 %d 不存在", element.id,
                          left ? element.rightNode : element.leftNode);
            return false;
        }
        const FrameNode& a = m_model->nodes[*left];
        const FrameNode& b = m_model->nodes[*right];
        const Eigen::Vector3d start(a.x, a.y, a.z);
        const Eigen::Vector3d end(b.x, b.y, b.z);
        if ((end - start).norm() <= 0.0) {
            vn_print_info(hostlink::kMessageDataError, "单元 %d 的长度为零", element.id);
            return false;
        }
        const SectionStiffness& s = element.stiffness;
        const bool bending = !element.axialOnly;
        if (!IsPositive(s.EA) || (bending && (!IsPositive(s.GJ) || !IsPositive(s.EIy) || !IsPositive(s.EIz)))) {
            vn_print_info(hostlink::kMessageDataError, "单元 %d 的截面刚度必须为正数", element.id);
            return false;
        }
        if (!m_elementIndex.emplace(element.id, m_elements.size()).second) {
            vn_print_info(hostlink::kMessageDataError, "单元编号 %d 重复", element.id);
            return false;
        }
        if (!element.givenAxes) {
            m_elements.emplace_back(start, end, s);
            if (element.axialOnly) m_elements.back().SetAxialOnly();
            continue;
        }
        const Eigen::Matrix3d axes = Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(element.axes.data());
        // Axes that are not orthonormal or whose x does not run along the
        // element would turn its stiffness into nonsense.
        const bool orthonormal = (axes * axes.transpose() - Eigen::Matrix3d::Identity()).norm() < FrameSolverAxesTolerance;
        if (!orthonormal || (axes.row(0).transpose() - (end - start).normalized()).norm() > FrameSolverAxesTolerance) {
            vn_print_info(hostlink::kMessageDataError, "单元 %d 的局部坐标轴无效", element.id);
            return false;
        }
        m_elements.emplace_back(start, end, s, axes);
        if (element.axialOnly) m_elements.back().SetAxialOnly();
    }
    return true;
}

bool FrameSystem::CoupleRestraints() {
    for (const FrameRestraint& restraint : m_model->restraints) {
        const std::optional<int> master = NodeIndex(restraint.master);
        const std::optional<int> slave = NodeIndex(restraint.slave);
        if (!master || !slave || *master == *slave) {
            vn_print_info(hostlink::kMessageDataError, "主从约束的节点 %d 或 %d 不存在或相同", restraint.master,
                          restraint.slave);
            return false;
        }
        const FrameNode& m = m_model->nodes[*master];
        const FrameNode& s = m_model->nodes[*slave];
        const double r[3] = {s.x - m.x, s.y - m.y, s.z - m.z};
        for (int direction = 0; direction < kDofs; ++direction) {
            if (!restraint.coupled[direction]) continue;
            std::vector<std::pair<int, double>> masters{{Dof(*master, direction), 1.0}};
            if (direction < 3) {
                // (θ × r) along this direction: θ(k+1) r(k+2) − θ(k+2) r(k+1).
                const int next = (direction + 1) % 3;
                const int after = (direction + 2) % 3;
                masters.emplace_back(Dof(*master, 3 + next), r[after]);
                masters.emplace_back(Dof(*master, 3 + after), -r[next]);
            }
            if (!m_dofs->Couple(Dof(*slave, direction), masters)) {
                vn_print_info(hostlink::kMessageDataError, "节点 %d 的 %s 方向重复作为从节点或成环", restraint.slave,
                              kDofNames[direction]);
                return false;
            }
        }
    }
    return true;
}

bool FrameSystem::IndexSprings() {
    m_springNodes.clear();
    for (const FrameSpring& spring : m_model->springs) {
        const std::optional<int> node = NodeIndex(spring.node);
        const std::optional<int> other = spring.other == 0 ? std::optional<int>(-1) : NodeIndex(spring.other);
        bool valid = node && other && *node != *other;
        for (double k : spring.stiffness) valid = valid && std::isfinite(k) && k >= 0.0;
        if (!valid) {
            vn_print_info(hostlink::kMessageDataError, "节点 %d 的弹簧无效", spring.node);
            return false;
        }
        m_springNodes.emplace_back(*node, *other);
    }
    return true;
}

// A node that only bars reach has no stiffness against turning: its
// rotations are held, which changes no force.
void FrameSystem::FixBarRotations() {
    std::vector<bool> turns(m_nodeIndex.size(), false);
    std::vector<bool> reached(m_nodeIndex.size(), false);
    for (const FrameElement& element : m_model->elements) {
        for (int id : {element.leftNode, element.rightNode}) {
            const int node = *NodeIndex(id);
            reached[node] = true;
            if (!element.axialOnly) turns[node] = true;
        }
    }
    for (const auto& [node, other] : m_springNodes) {
        turns[node] = true;
        if (other >= 0) turns[other] = true;
    }
    for (const FrameRestraint& restraint : m_model->restraints) {
        turns[*NodeIndex(restraint.master)] = true;
        turns[*NodeIndex(restraint.slave)] = true;
    }
    for (size_t node = 0; node < turns.size(); ++node) {
        if (!reached[node] || turns[node]) continue;
        for (int direction = 3; direction < kDofs; ++direction) m_dofs->Hold(Dof(static_cast<int>(node), direction));
    }
}

bool FrameSystem::IndexSupports() {
    m_dofCount = static_cast<int>(m_nodeIndex.size()) * kDofs;
    m_dofs = std::make_unique<DofElimination>(m_dofCount);
    if (!CoupleRestraints() || !IndexSprings()) return false;
    m_dofs->KeepCouplings();
    FixBarRotations();
    for (const FrameSupport& support : m_model->supports) {
        const std::optional<int> node = NodeIndex(support.node);
        if (!node) {
            vn_print_info(hostlink::kMessageDataError, "支座的节点 %d 不存在", support.node);
            return false;
        }
        for (int direction = 0; direction < kDofs; ++direction) {
            if (support.fixed[direction]) m_dofs->Fix(Dof(*node, direction));
        }
    }
    m_freeIndex = m_dofs->Remaining();
    m_freeDofs.clear();
    for (int dof = 0; dof < m_dofCount; ++dof) {
        if (m_freeIndex[dof] >= 0) m_freeDofs.push_back(dof);
    }
    return true;
}

Eigen::Matrix<int, 12, 1> FrameSystem::ElementDofs(size_t element) const {
    const FrameElement& e = m_model->elements[element];
    const int left = *NodeIndex(e.leftNode);
    const int right = *NodeIndex(e.rightNode);
    Eigen::Matrix<int, 12, 1> dofs;
    for (int direction = 0; direction < kDofs; ++direction) {
        dofs(direction) = Dof(left, direction);
        dofs(kDofs + direction) = Dof(right, direction);
    }
    return dofs;
}

void FrameSystem::Assemble() {
    // The elements' entries on every core, each element's at its own place
    // in the lists: counted first, then written, in the order one element
    // after another would give them.
    const size_t elements = m_elements.size();
    std::vector<Matrix12> globals(elements);
    std::vector<size_t> allStarts(elements + 1, 0), freeStarts(elements + 1, 0);
    const auto onEveryCore = [](size_t count, const auto& body) {
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(tbb::blocked_range<size_t>(0, count), [&](const tbb::blocked_range<size_t>& range) {
                for (size_t item = range.begin(); item != range.end(); ++item) body(item);
            });
        });
    };
    onEveryCore(elements, [&](size_t element) {
        const BeamElement& beam = m_elements[element];
        const Matrix12 t = beam.Transformation();
        const Matrix12 k = t.transpose() * beam.LocalStiffness() * t;
        globals[element] = k;
        const Eigen::Matrix<int, 12, 1> dofs = ElementDofs(element);
        size_t all = 0, free = 0;
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 12; ++column) {
                if (k(row, column) == 0.0) continue;
                ++all;
                free += m_dofs->Of(dofs(row)).size() * m_dofs->Of(dofs(column)).size();
            }
        }
        allStarts[element + 1] = all;
        freeStarts[element + 1] = free;
    });
    for (size_t element = 0; element < elements; ++element) {
        allStarts[element + 1] += allStarts[element];
        freeStarts[element + 1] += freeStarts[element];
    }
    std::vector<Eigen::Triplet<double>> all(allStarts.back());
    std::vector<Eigen::Triplet<double>> free(freeStarts.back());
    onEveryCore(elements, [&](size_t element) {
        const Matrix12& k = globals[element];
        const Eigen::Matrix<int, 12, 1> dofs = ElementDofs(element);
        auto* toAll = all.data() + allStarts[element];
        auto* toFree = free.data() + freeStarts[element];
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 12; ++column) {
                if (k(row, column) == 0.0) continue;
                *toAll++ = Eigen::Triplet<double>(dofs(row), dofs(column), k(row, column));
                // K of the unknowns: Cᵀ K C over the DOFs' combinations.
                for (const auto& [a, ca] : m_dofs->Of(dofs(row))) {
                    for (const auto& [b, cb] : m_dofs->Of(dofs(column)))
                        *toFree++ = Eigen::Triplet<double>(m_freeIndex[a], m_freeIndex[b], ca * k(row, column) * cb);
                }
            }
        }
    });
    for (size_t spring = 0; spring < m_springNodes.size(); ++spring) {
        const auto [node, other] = m_springNodes[spring];
        for (int direction = 0; direction < kDofs; ++direction) {
            const double k = m_model->springs[spring].stiffness[direction];
            if (k == 0.0) continue;
            // A grounded spring's force is a reaction: it stays out of the
            // stiffness that gives the residual.
            std::vector<std::pair<int, double>> ends{{Dof(node, direction), 1.0}};
            if (other >= 0) ends.emplace_back(Dof(other, direction), -1.0);
            for (const auto& [row, rowSign] : ends) {
                for (const auto& [column, columnSign] : ends) {
                    if (other >= 0) all.emplace_back(row, column, rowSign * columnSign * k);
                    for (const auto& [a, ca] : m_dofs->Of(row)) {
                        for (const auto& [b, cb] : m_dofs->Of(column))
                            free.emplace_back(m_freeIndex[a], m_freeIndex[b], rowSign * columnSign * ca * k * cb);
                    }
                }
            }
        }
    }
    const int freeSize = static_cast<int>(m_freeDofs.size());
    // The four matrices from the same entries, side by side.
    const auto whole = [&] {
        m_stiffness.resize(m_dofCount, m_dofCount);
        m_stiffness.setFromTriplets(all.begin(), all.end());
    };
    // Where many elements meet, their stiffnesses are summed in extended
    // precision: summed in doubles, a finely divided member's rows no longer
    // add up to nothing under a rigid move, and the rounding bears it like
    // an elastic foundation (a 10 mm element of a 40 m span deflects 0.25 %
    // short that way).
    const auto exact = [&] {
        std::vector<Eigen::Triplet<long double>> entries;
        entries.reserve(free.size());
        for (const Eigen::Triplet<double>& entry : free) entries.emplace_back(entry.row(), entry.col(), entry.value());
        m_exactFreeStiffness.resize(freeSize, freeSize);
        m_exactFreeStiffness.setFromTriplets(entries.begin(), entries.end());
        m_exactFreeStiffness.makeCompressed();
    };
    const auto compensated = [&] {
        std::vector<CompensatedStiffness::Part> parts;
        parts.reserve(free.size());
        for (const Eigen::Triplet<double>& entry : free) parts.push_back({entry.row(), entry.col(), entry.value()});
        m_compensatedFreeStiffness.Build(freeSize, parts);
    };
    // The factors come from the sums in doubles, so that a structure whose
    // solution needs no correction gives the same digits as ever.
    const auto doubles = [&] {
        m_freeStiffness.resize(freeSize, freeSize);
        m_freeStiffness.setFromTriplets(free.begin(), free.end());
    };
    // Isolated, as the loops above: a frame is often built on a worker
    // while other tasks wait in the same arena, and a thread waiting here
    // must not take one of those up meanwhile.
    tbb::this_task_arena::isolate([&] { tbb::parallel_invoke(whole, exact, compensated, doubles); });
}

// The supports' forces in their fixed DOFs. Without restraints each is the
// residual K u − P of its DOF. A restraint passes forces between its nodes,
// so the supports' forces are what balances the residual in every unknown
// the couplings left (Cᵀ r = Cᵀ R), solved in groups of fixed DOFs that
// share unknowns.
Eigen::VectorXd FrameSystem::Reactions(const Eigen::VectorXd& residual) const {
    const std::vector<DofElimination::Combination>& couplings = m_dofs->Couplings();
    // By unknown (a DOF), summed in the order of the DOFs; one place an
    // unknown, where a search tree took a node for nearly every DOF of
    // every case solved.
    std::vector<double> projected(static_cast<size_t>(m_dofCount), 0.0);
    for (int dof = 0; dof < m_dofCount; ++dof) {
        if (residual(dof) == 0.0) continue;
        for (const auto& [unknown, factor] : couplings[dof]) projected[static_cast<size_t>(unknown)] += factor * residual(dof);
    }
    Eigen::VectorXd reactions = Eigen::VectorXd::Zero(m_dofCount);
    for (const std::vector<int>& members : m_fixedGroups) {
        std::map<int, int> rows;
        for (int member : members) {
            for (const auto& [unknown, factor] : couplings[member]) rows.emplace(unknown, static_cast<int>(rows.size()));
        }
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(members.size()));
        Eigen::VectorXd b(static_cast<Eigen::Index>(rows.size()));
        for (const auto& [unknown, row] : rows) b(row) = projected[static_cast<size_t>(unknown)];
        for (size_t column = 0; column < members.size(); ++column) {
            for (const auto& [unknown, factor] : couplings[members[column]])
                a(rows.at(unknown), static_cast<Eigen::Index>(column)) = factor;
        }
        const Eigen::VectorXd forces = a.colPivHouseholderQr().solve(b);
        for (size_t column = 0; column < members.size(); ++column) reactions(members[column]) = forces(column);
    }
    return reactions;
}

void FrameSystem::GroupFixedDofs() {
    const std::vector<DofElimination::Combination>& couplings = m_dofs->Couplings();
    const std::vector<int> fixed(m_dofs->Fixed().begin(), m_dofs->Fixed().end());
    // Groups by shared unknowns: union-find over the fixed DOFs.
    std::vector<size_t> parent(fixed.size());
    for (size_t i = 0; i < parent.size(); ++i) parent[i] = i;
    const auto root = [&](size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::map<int, size_t> owner;
    for (size_t i = 0; i < fixed.size(); ++i) {
        for (const auto& [unknown, factor] : couplings[fixed[i]]) {
            const auto [held, added] = owner.emplace(unknown, i);
            if (!added) parent[root(i)] = root(held->second);
        }
    }
    std::map<size_t, std::vector<int>> groups;
    for (size_t i = 0; i < fixed.size(); ++i) groups[root(i)].push_back(fixed[i]);
    m_fixedGroups.clear();
    for (auto& [group, members] : groups) m_fixedGroups.push_back(std::move(members));
}

bool FrameSystem::ImposedDisplacements(const std::map<int, double>& prescribed, const std::string& name,
                                       Eigen::VectorXd& imposed) const {
    imposed = Eigen::VectorXd::Zero(m_dofCount);
    if (prescribed.empty()) return true;
    const std::vector<DofElimination::Combination>& couplings = m_dofs->Couplings();
    // The unknowns of the couplings: solved group by group, so that the
    // fixed DOFs that share them keep their own values.
    std::map<int, double> unknowns;
    for (const std::vector<int>& members : m_fixedGroups) {
        if (std::none_of(members.begin(), members.end(), [&](int dof) { return prescribed.count(dof) != 0; }))
            continue;
        std::map<int, int> columns;
        for (int member : members) {
            for (const auto& [unknown, factor] : couplings[member])
                columns.emplace(unknown, static_cast<int>(columns.size()));
        }
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(members.size()),
                                                  static_cast<Eigen::Index>(columns.size()));
        Eigen::VectorXd b = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(members.size()));
        for (size_t row = 0; row < members.size(); ++row) {
            for (const auto& [unknown, factor] : couplings[members[row]])
                a(static_cast<Eigen::Index>(row), columns.at(unknown)) = factor;
            const auto given = prescribed.find(members[row]);
            if (given != prescribed.end()) b(static_cast<Eigen::Index>(row)) = given->second;
        }
        const Eigen::VectorXd x = a.colPivHouseholderQr().solve(b);
        if (!x.allFinite() || (a * x - b).norm() > FrameSolverImposedTolerance * (1.0 + b.norm())) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s 的强迫位移与节点的约束矛盾", name.c_str());
            return false;
        }
        for (const auto& [unknown, column] : columns) unknowns[unknown] = x(column);
    }
    for (int dof = 0; dof < m_dofCount; ++dof) {
        for (const auto& [unknown, factor] : couplings[dof]) {
            const auto found = unknowns.find(unknown);
            if (found != unknowns.end()) imposed(dof) += factor * found->second;
        }
    }
    return true;
}

bool FrameSystem::SupportMoves(const LoadCase& loadCase, std::map<int, double>& prescribed,
                               Eigen::VectorXd& springLoads) const {
    prescribed.clear();
    springLoads = Eigen::VectorXd::Zero(m_dofCount);
    for (const SupportDisplacement& move : loadCase.supportDisplacements) {
        const std::optional<int> node = NodeIndex(move.node);
        if (!node || !IsFinite(move.values)) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s 的强迫位移无效: 节点 %d", loadCase.name.c_str(),
                          move.node);
            return false;
        }
        for (int direction = 0; direction < kDofs; ++direction) {
            const double value = move.values[direction];
            if (value == 0.0) continue;
            const int dof = Dof(*node, direction);
            if (m_dofs->Fixed().count(dof) != 0) {
                prescribed[dof] += value;
            } else if (m_groundStiffness(dof) > 0.0) {
                springLoads(dof) += m_groundStiffness(dof) * value;
            } else {
                vn_print_info(hostlink::kMessageWarning, "荷载工况 %s: 节点 %d 的 %s 方向没有约束, 强迫位移未施加",
                              loadCase.name.c_str(), move.node, kDofNames[direction]);
            }
        }
    }
    return true;
}

bool FrameSystem::Build(const FrameModel& model) {
    m_model = &model;
    if (!IndexNodes() || !BuildElements() || !IndexSupports()) return false;
    Assemble();
    GroupFixedDofs();
    m_groundStiffness = Eigen::VectorXd::Zero(m_dofCount);
    for (size_t spring = 0; spring < m_springNodes.size(); ++spring) {
        if (m_springNodes[spring].second >= 0) continue;
        for (int direction = 0; direction < kDofs; ++direction)
            m_groundStiffness(Dof(m_springNodes[spring].first, direction)) += m_model->springs[spring].stiffness[direction];
    }
    return true;
}

bool FrameSystem::Factorise() {
    const Eigen::VectorXd diagonal = m_freeStiffness.diagonal();
    for (int i = 0; i < diagonal.size(); ++i) {
        if (diagonal(i) > 0.0) continue;
        const int dof = m_freeDofs[i];
        vn_print_info(hostlink::kMessageDataError, "节点 %d 的 %s 方向没有刚度也没有约束, 结构可自由运动",
                      m_model->nodes[dof / kDofs].id, kDofNames[dof % kDofs]);
        return false;
    }
    if (diagonal.size() == 0) return true;
    m_factor.compute(m_freeStiffness);
    if (m_factor.info() == Eigen::Success) {
        m_columnSolves.Build(m_factor);
        m_compensatedFreeStiffness.Reorder(m_columnSolves.Order());
    }
    const std::optional<int> free = FreeUnknown();
    if (free) {
        const int dof = m_freeDofs[*free];
        vn_print_info(hostlink::kMessageDataError, "结构刚度矩阵奇异: 支座不足, 结构可自由运动 (节点 %d 的 %s 方向)",
                      m_model->nodes[dof / kDofs].id, kDofNames[dof % kDofs]);
        return false;
    }
    return true;
}

bool FrameSystem::SolveFree(const Eigen::VectorXd& loads, Eigen::VectorXd& displacements) const {
    displacements = m_factor.solve(loads);
    if (m_factor.info() != Eigen::Success || !displacements.allFinite()) return false;
    // A finely divided member loses to the rounding of its factors far more
    // digits than a deflection may: the residual against the loads, summed
    // in extended precision so that it is not rounding itself, and solved
    // again, wins them back.
    const Eigen::Index size = loads.size();
    Eigen::VectorXd residual(size);
    for (int step = 0; step < kRefinementSteps; ++step) {
        std::vector<long double> sums(static_cast<size_t>(size));
        for (Eigen::Index i = 0; i < size; ++i) sums[static_cast<size_t>(i)] = loads(i);
        for (int column = 0; column < m_exactFreeStiffness.outerSize(); ++column) {
            const long double value = displacements(column);
            for (Eigen::SparseMatrix<long double>::InnerIterator entry(m_exactFreeStiffness, column); entry; ++entry)
                sums[static_cast<size_t>(entry.row())] -= entry.value() * value;
        }
        for (Eigen::Index i = 0; i < size; ++i) residual(i) = static_cast<double>(sums[static_cast<size_t>(i)]);
        const Eigen::VectorXd correction = m_factor.solve(residual);
        if (!correction.allFinite()) return false;
        // A correction below the digits a result is given to is rounding
        // itself: left out, the solution keeps the digits it had.
        if (!(correction.lpNorm<Eigen::Infinity>() > kRefinedEnough * displacements.lpNorm<Eigen::Infinity>())) break;
        displacements += correction;
    }
    return displacements.allFinite();
}

std::optional<int> FrameSystem::FreeUnknown() const {
    const Eigen::Index size = m_freeStiffness.rows();
    const Eigen::VectorXi order = m_factor.permutationPinv().indices();
    if (m_factor.info() != Eigen::Success) {
        // The factorisation stops at its first zero pivot.
        const Eigen::VectorXd pivots = m_factor.vectorD();
        for (Eigen::Index i = 0; i < pivots.size(); ++i)
            if (!(pivots(i) != 0.0)) return order(i);
        return order(0);
    }
    // A stiffness held by its supports has only positive pivots; one that
    // is not is rounding of a direction without any.
    const Eigen::VectorXd pivots = m_factor.vectorD();
    for (Eigen::Index i = 0; i < pivots.size(); ++i)
        if (!(pivots(i) > 0.0) || !std::isfinite(pivots(i))) return order(i);
    const Eigen::VectorXd probe = Eigen::VectorXd::Ones(size);
    const Eigen::VectorXd loads = (m_exactFreeStiffness * probe.cast<long double>()).cast<double>();
    Eigen::VectorXd back;
    if (!SolveFree(loads, back)) return order(0);
    // The direction that moves most is the free one.
    Eigen::Index worst = 0;
    const double error = (back - probe).cwiseAbs().maxCoeff(&worst);
    if (!(error <= kSingularProbeError)) return static_cast<int>(worst);
    return std::nullopt;
}

}  // namespace solver::frame_system
