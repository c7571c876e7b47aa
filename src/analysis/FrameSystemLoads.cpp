// The load cases solved on the frame: load vectors, end forces and
// reactions, and solves of many columns at once.
#include "analysis/FrameSystem.h"

#include <algorithm>
#include <cstring>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "platform/hostlink/HostLink.h"

namespace solver::frame_system {

namespace {

// Two columns of a row side by side, as the processor's narrowest vectors
// hold them, aligned as a double, as the vectors that hold the rows are;
// and the bits of each.
using Lanes = double __attribute__((vector_size(16), aligned(8)));
using LaneBits = long long __attribute__((vector_size(16), aligned(8)));
constexpr size_t kLanes = 2;
constexpr size_t kMostColumns = 2 * kSolveBlockColumns;
constexpr size_t kMostPairs = kMostColumns / kLanes;
constexpr long long kMagnitudeBits = 0x7fffffffffffffffLL;
using ColumnFlags = std::array<bool, kMostColumns>;
using ColumnValues = std::array<double, kMostColumns>;

// All bits of each lane whose column is flagged, none of the others.
void LaneMasks(const ColumnFlags& flags, LaneBits (&masks)[kMostPairs]) {
    for (size_t pair = 0; pair < kMostPairs; ++pair)
        for (size_t lane = 0; lane < kLanes; ++lane) masks[pair][lane] = flags[pair * kLanes + lane] ? -1LL : 0LL;
}

// Each column's largest displacement and, where sought, its largest
// correction (rows rows of stride columns side by side): false when a
// displacement or a sought correction is not finite. The largest of
// magnitudes is the same whatever order they are taken in.
bool LargestOfColumns(const double* moved, const double* left, size_t rows, size_t stride, const ColumnFlags& sought,
                      ColumnValues& sizes, ColumnValues& corrections) {
    const LaneBits magnitude = {kMagnitudeBits, kMagnitudeBits};
    LaneBits kept[kMostPairs];
    LaneMasks(sought, kept);
    for (LaneBits& mask : kept) mask &= magnitude;
    Lanes size[kMostPairs] = {}, correction[kMostPairs] = {}, probe[kMostPairs] = {};
    const size_t pairs = stride / kLanes;
    for (size_t i = 0; i < rows; ++i) {
        for (size_t b = 0; b < pairs; ++b) {
            Lanes u, change;
            std::memcpy(&u, moved + i * stride + b * kLanes, sizeof(Lanes));
            std::memcpy(&change, left + i * stride + b * kLanes, sizeof(Lanes));
            u = reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(u) & magnitude);
            change = reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(change) & kept[b]);
            // Nought for a finite value, not a number for any other.
            probe[b] += (u - u) + (change - change);
            size[b] = size[b] < u ? u : size[b];
            correction[b] = correction[b] < change ? change : correction[b];
        }
    }
    bool finite = true;
    for (size_t b = 0; b < pairs; ++b) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            finite = finite && probe[b][lane] == 0.0;
            sizes[b * kLanes + lane] = size[b][lane];
            corrections[b * kLanes + lane] = correction[b][lane];
        }
    }
    return finite;
}

// Adds each correction to its column's displacements where asked: false
// when a sum is not finite.
bool AddCorrections(double* moved, const double* left, size_t rows, size_t stride, const ColumnFlags& asked) {
    LaneBits apply[kMostPairs];
    LaneMasks(asked, apply);
    Lanes probe[kMostPairs] = {};
    const size_t pairs = stride / kLanes;
    for (size_t i = 0; i < rows; ++i) {
        for (size_t b = 0; b < pairs; ++b) {
            double* at = moved + i * stride + b * kLanes;
            Lanes u, change;
            std::memcpy(&u, at, sizeof(Lanes));
            std::memcpy(&change, left + i * stride + b * kLanes, sizeof(Lanes));
            const Lanes sum = u + change;
            u = apply[b] ? sum : u;
            probe[b] += u - u;
            std::memcpy(at, &u, sizeof(Lanes));
        }
    }
    bool finite = true;
    for (size_t b = 0; b < pairs; ++b)
        for (size_t lane = 0; lane < kLanes; ++lane) finite = finite && probe[b][lane] == 0.0;
    return finite;
}

}  // namespace

template <typename Load, typename Valid, typename Nodal>
bool FrameSystem::AddElementLoads(const std::vector<Load>& given, const Valid& valid, const Nodal& nodal,
                                  const char* kind, const std::string& name, Eigen::VectorXd& loads) const {
    std::vector<Vector12> made(given.size());
    constexpr size_t grain = 64;
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(tbb::blocked_range<size_t>(0, given.size(), grain), [&](const tbb::blocked_range<size_t>& range) {
            for (size_t i = range.begin(); i != range.end(); ++i) {
                if (valid(given[i])) made[i] = nodal(m_elementIndex.at(given[i].element), given[i]);
            }
        });
    });
    for (size_t i = 0; i < given.size(); ++i) {
        if (!valid(given[i])) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s 的%s无效: 单元 %d", name.c_str(), kind,
                          given[i].element);
            return false;
        }
        const Eigen::Matrix<int, 12, 1> dofs = ElementDofs(m_elementIndex.at(given[i].element));
        for (int k = 0; k < 12; ++k) loads(dofs(k)) += made[i](k);
    }
    return true;
}

bool FrameSystem::LoadVector(const LoadCase& loadCase, Eigen::VectorXd& loads) const {
    loads = Eigen::VectorXd::Zero(m_dofCount);
    for (const NodalLoad& load : loadCase.nodalLoads) {
        const std::optional<int> node = NodeIndex(load.node);
        if (!node || !IsFinite(load.values)) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s 的节点荷载无效: 节点 %d", loadCase.name.c_str(),
                          load.node);
            return false;
        }
        for (int direction = 0; direction < kDofs; ++direction) loads(Dof(*node, direction)) += load.values[direction];
    }
    // Each element load's nodal loads are made on every core, then added
    // in the order of the loads, which checks them in that order.
    const auto uniformValid = [&](const UniformLoad& load) {
        return m_elementIndex.count(load.element) != 0 &&
               Eigen::Vector3d(load.perLength[0], load.perLength[1], load.perLength[2]).allFinite();
    };
    // The fixed ends' forces, turned round, are the loads on the nodes.
    const auto uniformNodal = [&](size_t element, const UniformLoad& load) -> Vector12 {
        const BeamElement& beam = m_elements[element];
        return -(beam.Transformation().transpose() *
                 beam.FixedEndForces(Eigen::Vector3d(load.perLength[0], load.perLength[1], load.perLength[2])));
    };
    if (!AddElementLoads(loadCase.uniformLoads, uniformValid, uniformNodal, "均布荷载", loadCase.name, loads)) return false;
    const auto strainValid = [&](const ThermalStrain& strain) {
        return m_elementIndex.count(strain.element) != 0 && std::isfinite(strain.strain) && std::isfinite(strain.curvature);
    };
    const auto strainNodal = [&](size_t element, const ThermalStrain& strain) -> Vector12 {
        return -(m_elements[element].Transformation().transpose() * ThermalEndForces(element, strain));
    };
    if (!AddElementLoads(loadCase.thermalStrains, strainValid, strainNodal, "温度荷载", loadCase.name, loads)) return false;
    const auto loadValid = [&](const ElementLoad& load) {
        bool valid = m_elementIndex.count(load.element) != 0 && load.start >= 0.0 && load.end <= 1.0 && load.start <= load.end;
        for (size_t k = 0; k < load.startValues.size(); ++k) valid = valid && std::isfinite(load.startValues[k]) && std::isfinite(load.endValues[k]);
        return valid;
    };
    const auto loadNodal = [&](size_t element, const ElementLoad& load) -> Vector12 {
        const BeamElement& beam = m_elements[element];
        return -(beam.Transformation().transpose() * beam.FixedEndForces(load));
    };
    if (!AddElementLoads(loadCase.elementLoads, loadValid, loadNodal, "单元荷载", loadCase.name, loads)) return false;
    return true;
}

void FrameSystem::FillElements(const Eigen::VectorXd& displacements, const LoadCase& loadCase,
                               LoadCaseResult& result) const {
    std::vector<Eigen::Vector3d> perLength(m_elements.size(), Eigen::Vector3d::Zero());
    for (const UniformLoad& load : loadCase.uniformLoads) {
        perLength[m_elementIndex.at(load.element)] += Eigen::Vector3d(load.perLength[0], load.perLength[1], load.perLength[2]);
    }
    std::vector<std::vector<const ElementLoad*>> loadsOn(m_elements.size());
    for (const ElementLoad& load : loadCase.elementLoads) loadsOn[m_elementIndex.at(load.element)].push_back(&load);
    // Each element's strains found once: a search per element would grow
    // with the square of the elements when every element is heated.
    std::vector<std::vector<const ThermalStrain*>> strainsOn(m_elements.size());
    for (const ThermalStrain& strain : loadCase.thermalStrains)
        strainsOn[m_elementIndex.at(strain.element)].push_back(&strain);
    result.elements.resize(m_elements.size());
    // Each element's end forces on their own, in their own place: on every
    // core, a few score elements a task.
    constexpr size_t grain = 64;
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(tbb::blocked_range<size_t>(0, m_elements.size(), grain), [&](const tbb::blocked_range<size_t>& range) {
            for (size_t element = range.begin(); element != range.end(); ++element)
                FillElement(element, displacements, perLength[element], loadsOn[element], strainsOn[element],
                            result.elements[element]);
        });
    });
}

void FrameSystem::FillElement(size_t element, const Eigen::VectorXd& displacements, const Eigen::Vector3d& perLength,
                              const std::vector<const ElementLoad*>& loads,
                              const std::vector<const ThermalStrain*>& strains, ElementResult& out) const {
    const BeamElement& beam = m_elements[element];
    const Eigen::Matrix<int, 12, 1> dofs = ElementDofs(element);
    Vector12 global;
    for (int i = 0; i < 12; ++i) global(i) = displacements(dofs(i));
    const Vector12 local = beam.Transformation() * global;
    Vector12 endForces = beam.LocalStiffness() * local + beam.FixedEndForces(perLength);
    for (const ElementLoad* load : loads) endForces += beam.FixedEndForces(*load);
    for (const ThermalStrain* strain : strains) endForces += ThermalEndForces(element, *strain);
    out.element = m_model->elements[element].id;
    BeamElement::SectionForces(endForces, out.left.force, out.right.force);
    for (int direction = 0; direction < kDofs; ++direction) {
        out.left.displacement[direction] = global(direction);
        out.right.displacement[direction] = global(kDofs + direction);
    }
}

void FrameSystem::FillSupports(const Eigen::VectorXd& displacements, const Eigen::VectorXd& loads,
                               const Eigen::VectorXd& springLoads, LoadCaseResult& result) const {
    // What the supports add to the applied loads to keep every node in
    // equilibrium: K u = P + R.
    const Eigen::VectorXd reactions = Reactions(m_stiffness * displacements - loads);
    result.supports.clear();
    for (const FrameSupport& support : m_model->supports) {
        const int node = *NodeIndex(support.node);
        SupportResult out;
        out.node = support.node;
        for (int direction = 0; direction < kDofs; ++direction) {
            const int dof = Dof(node, direction);
            // A grounded spring pushes by k (g - u) when its ground end
            // moves by g.
            out.force[direction] = reactions(dof) - m_groundStiffness(dof) * displacements(dof) + springLoads(dof);
            out.displacement[direction] = displacements(dof);
        }
        result.supports.push_back(out);
    }
}

bool FrameSystem::SolveCase(const LoadCase& loadCase, LoadCaseResult& result) const {
    Eigen::VectorXd loads, springLoads, imposed;
    std::map<int, double> prescribed;
    if (!LoadVector(loadCase, loads) || !SupportMoves(loadCase, prescribed, springLoads) ||
        !ImposedDisplacements(prescribed, loadCase.name, imposed))
        return false;
    loads += springLoads;
    // The free unknowns carry what the imposed displacements leave.
    const Eigen::VectorXd effective =
        loads - m_stiffness * imposed - m_groundStiffness.cwiseProduct(imposed);
    FreeLoads freeLoads;
    freeLoads.Clear(1);
    for (int dof = 0; dof < m_dofCount; ++dof) {
        if (effective(dof) != 0.0) AddFreeLoad(dof, effective(dof), freeLoads, 0);
    }
    Eigen::VectorXd displacements = imposed;
    if (!m_freeDofs.empty()) {
        Eigen::MatrixXd freeDisplacements;
        if (!SolveFreeColumns(freeLoads, freeDisplacements)) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s 求解失败", loadCase.name.c_str());
            return false;
        }
        for (int dof = 0; dof < m_dofCount; ++dof) {
            for (const auto& [unknown, factor] : m_dofs->Of(dof))
                displacements(dof) += factor * freeDisplacements(m_freeIndex[unknown], 0);
        }
    }
    result.name = loadCase.name;
    FillElements(displacements, loadCase, result);
    FillSupports(displacements, loads, springLoads, result);
    return true;
}

bool FrameSystem::SolveFreeColumns(const FreeLoads& loads, Eigen::MatrixXd& displacements, bool turned) const {
    if (m_factor.info() != Eigen::Success) return false;
    const auto size = static_cast<Eigen::Index>(m_freeDofs.size());
    const Eigen::Index width = loads.columns;
    if (turned)
        displacements.resize(width, size);
    else
        displacements.resize(size, width);
    const std::vector<int>& order = m_columnSolves.Order();
    const auto rows = static_cast<size_t>(size);
    // Up to eight columns at a time go through the factor and the residual
    // together, held from the first solve to the last correction in the
    // factor's order, a row's columns side by side: each column takes the
    // same operations as alone, and nothing is gathered or scattered again
    // between the steps. Kept by the thread from solve to solve: the lines'
    // solves take thousands of them on the same frame.
    thread_local std::vector<double> given, moved, left;
    for (Eigen::Index first = 0; first < width;) {
        const int blocks = width - first > kSolveBlockColumns ? 2 : 1;
        const auto stride = static_cast<size_t>(blocks * kSolveBlockColumns);
        const auto count = static_cast<size_t>(std::min<Eigen::Index>(static_cast<Eigen::Index>(stride), width - first));
        given.resize(rows * stride);
        moved.resize(rows * stride);
        left.resize(rows * stride);
        // Each load its terms added to zero in turn; columns beside the last
        // ones hold zeros, which solve to zeros. The loads hold nothing but
        // zeros between solves: the places of the terms are cleared again
        // below.
        std::fill(moved.begin(), moved.end(), 0.0);
        const auto place = [&](const FreeLoads::Term& term) {
            const Eigen::Index column = term.column - first;
            if (column < 0 || column >= static_cast<Eigen::Index>(count)) return rows * stride;
            return static_cast<size_t>(order[static_cast<size_t>(term.unknown)]) * stride + static_cast<size_t>(column);
        };
        for (const FreeLoads::Term& term : loads.terms) {
            const size_t at = place(term);
            if (at == rows * stride) continue;
            given[at] += term.value;
            moved[at] += term.value;
        }
        const auto clearLoads = [&] {
            for (const FreeLoads::Term& term : loads.terms) {
                const size_t at = place(term);
                if (at != rows * stride) given[at] = 0.0;
            }
        };
        m_columnSolves.SolveBlocks(moved.data(), blocks);
        std::array<bool, 2 * kSolveBlockColumns> refining{};
        std::fill(refining.begin(), refining.begin() + static_cast<std::ptrdiff_t>(count), true);
        for (int step = 0; step < kRefinementSteps; ++step) {
            if (std::none_of(refining.begin(), refining.end(), [](bool on) { return on; })) break;
            m_compensatedFreeStiffness.ResidualBlocks(given.data(), moved.data(), left.data(), blocks);
            m_columnSolves.SolveBlocks(left.data(), blocks);
            std::array<double, 2 * kSolveBlockColumns> sizes{}, corrections{};
            if (!LargestOfColumns(moved.data(), left.data(), rows, stride, refining, sizes, corrections)) {
                clearLoads();
                return false;
            }
            std::array<bool, 2 * kSolveBlockColumns> corrected{};
            for (size_t a = 0; a < count; ++a) {
                if (!refining[a]) continue;
                const double share = corrections[a] / sizes[a];
                if (!(share > kRefinedEnough)) {
                    refining[a] = false;
                    continue;
                }
                corrected[a] = true;
                // A correction of this share of the solution measures how far
                // the factors miss it, and leaves about its square: far below
                // the share a correction is applied at, no residual is needed.
                if (share * share <= kRefinedEnough * kSettledMargin) refining[a] = false;
            }
            if (std::none_of(corrected.begin(), corrected.end(), [](bool on) { return on; })) break;
            if (!AddCorrections(moved.data(), left.data(), rows, stride, corrected)) {
                clearLoads();
                return false;
            }
        }
        clearLoads();
        for (size_t i = 0; i < rows; ++i) {
            const double* row = moved.data() + static_cast<size_t>(order[i]) * stride;
            const auto at = static_cast<Eigen::Index>(i);
            for (size_t a = 0; a < count; ++a) {
                const Eigen::Index column = first + static_cast<Eigen::Index>(a);
                (turned ? displacements(column, at) : displacements(at, column)) = row[a];
            }
        }
        first += static_cast<Eigen::Index>(stride);
    }
    return true;
}

}  // namespace solver::frame_system
