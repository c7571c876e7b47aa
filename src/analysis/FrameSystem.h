#pragma once
// The frame as the solver holds it: the model with its ids resolved to
// positions, its elements built, its stiffness assembled and factorised,
// and the solves of load cases and of influence lines on it. Only the
// solver's own sources include it.
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "analysis/BeamElement.h"
#include "analysis/CompensatedStiffness.h"
#include "analysis/DofElimination.h"
#include "analysis/FrameSolver.h"
#include "analysis/LdltColumns.h"

namespace solver {

namespace frame_system {

inline constexpr int kDofs = 6;
// Whether the structure can move without resistance is judged by a probe:
// the displacements v = 1 are turned into their loads K v and solved back.
// A supported structure gives v back to within the rounding of its
// conditioning, however finely it is divided; a direction with no
// stiffness gives back rounding divided by a pivot that is itself rounding,
// as large as v or larger. A fixed ratio of a pivot to its diagonal will
// not do: a real pivot of a well-supported member falls as
// (element length / span)³ of its row's stiffness when the member is divided
// finer, and a 10 mm element of a 40 m span sits below 1e-10.
inline constexpr double kSingularProbeError = 1e-3;
// At most this many corrections of a solution by its residual, computed in
// extended precision; a correction below this share of the solution ends
// them and is not applied.
constexpr int kRefinementSteps = 4;
constexpr double kRefinedEnough = 1e-12;
// How far below that a column's next correction must be expected to be for
// the lines' solves to leave it unsought.
constexpr double kSettledMargin = 1e-3;
// The columns side by side in each block of the factor's many-column
// solves and of the residuals.
constexpr int kSolveBlockColumns = 4;

// How far given local axes may stray from an orthonormal system along the
// element.
constexpr double FrameSolverAxesTolerance = 1e-6;
// How far imposed displacements may miss the values the supports are given,
// relative to them.
constexpr double FrameSolverImposedTolerance = 1e-9;

inline const char* const kDofNames[kDofs] = {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"};

using SparseMatrix = Eigen::SparseMatrix<double>;

inline bool IsPositive(double value) { return std::isfinite(value) && value > 0.0; }

// Whether every value is finite, as Eigen's allFinite answers, read
// straight from the storage: the lines' solves ask it of every column.
inline bool AllFinite(const Eigen::MatrixXd& values) {
    const double* const end = values.data() + values.size();
    return std::all_of(values.data(), end, [](double value) { return std::isfinite(value); });
}

inline bool IsFinite(const Six& values) {
    for (double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// The model with its ids resolved to positions and its elements built.
class FrameSystem {
public:
    bool Build(const FrameModel& model);
    bool Factorise();
    bool SolveCase(const LoadCase& loadCase, LoadCaseResult& result) const;

    // A unit load as its lines need it: the element it stands on, its loads
    // on that element's DOFs (global) and on the free unknowns, and the
    // forces it leaves at the element's fixed ends (local).
    struct UnitLoad {
        size_t element = 0;
        Eigen::Matrix<int, 12, 1> dofs;
        Vector12 nodal;
        Vector12 fixedEnd;
    };
    // The unit loads, and what a line's sweep over every load reads of them
    // side by side: each load's loads on the free unknowns, load after load
    // (load p's from starts[p] to starts[p + 1]), and the element it stands
    // on. Kept apart from the loads, the sweeps read a few bytes a load
    // where they read every load's whole record and a list of its own.
    struct UnitLoads {
        std::vector<UnitLoad> loads;
        std::vector<size_t> starts{0};
        std::vector<std::pair<int, double>> free;
        std::vector<size_t> elements;
        size_t size() const { return loads.size(); }
    };
    // Adds the unit load to the loads; false, reported, when it is not valid.
    bool MakeUnitLoad(const ElementLoad& load, UnitLoads& units) const;
    // Per DOF, the DOFs whose coupling holds it as an unknown, with the
    // factor: what the reactions' rows are read by.
    void IndexCouplingUsers();
    // The element's end forces under each unit load (displacements zero).
    bool ElementForceLines(size_t element, const UnitLoads& units, std::vector<ElementResult>& lines) const;
    // The same from the lines of its nodes' displacements (each unit
    // load's, in their order), which it keeps as its end displacements:
    // the end forces its stiffness times its end displacements,
    // with the fixed-end forces of a load on the element itself; but the
    // shears, which that product gives as the difference of terms that grow
    // as the cube of the elements' shortness (a million times the shear in
    // an element a four-thousandth of its span), by their own dual solves as
    // ElementForceLines makes them. The lines go into parts, the loads in
    // their order, each part as long as it is (all of them together as
    // many as the loads). False when a solve gives no finite values.
    bool ElementForceLinesFromNodes(size_t element, const UnitLoads& units, const std::vector<Six>& left,
                                    const std::vector<Six>& right,
                                    std::vector<std::vector<ElementResult>>& parts) const;
    // The node's displacements under each unit load; false for a node not
    // in the model.
    bool NodeLines(int node, const UnitLoads& units, std::vector<Six>& lines) const;
    const FrameModel& Model() const { return *m_model; }
    bool SupportLines(size_t support, const UnitLoads& units, std::vector<SupportResult>& lines) const;

private:
    bool IndexNodes();
    bool BuildElements();
    bool IndexSupports();
    bool CoupleRestraints();
    bool IndexSprings();
    void FixBarRotations();
    void Assemble();
    // The fixed DOFs in groups that share unknowns of the couplings.
    void GroupFixedDofs();
    // The free unknowns' displacements under their loads, corrected by the
    // residual against the loads; false when the factors give no finite
    // solution.
    bool SolveFree(const Eigen::VectorXd& loads, Eigen::VectorXd& displacements) const;
    // Columns of loads on the free unknowns as the terms that make them:
    // each load the sum of its terms from zero, in their order. The lines'
    // loads stand on a few unknowns of thousands.
    struct FreeLoads {
        struct Term {
            int unknown = 0;
            Eigen::Index column = 0;
            double value = 0.0;
        };
        Eigen::Index columns = 0;
        std::vector<Term> terms;
        void Clear(Eigen::Index width) {
            columns = width;
            terms.clear();
        }
    };
    // The same for many loads at once, each column corrected on its own,
    // its residual summed in twice a double's precision: the load cases'
    // and the lines' solves. (The probe for a free direction keeps the
    // one above: its threshold was set against that refinement.) Turned,
    // the solutions come out a column of loads a row.
    bool SolveFreeColumns(const FreeLoads& loads, Eigen::MatrixXd& displacements, bool turned = false) const;
    // Adds a load on a DOF to a column of loads on the free unknowns.
    void AddFreeLoad(int dof, double value, FreeLoads& loads, Eigen::Index column) const {
        for (const auto& [unknown, factor] : m_dofs->Of(dof)) loads.terms.push_back({m_freeIndex[unknown], column, factor * value});
    }
    // The free solutions of the loads, turned so that each unknown's values
    // for every column lie together; zeros when nothing is free.
    bool SolveDual(const FreeLoads& loads, Eigen::MatrixXd& turned) const;
    // Each column's work of the unit load: Σ its free loads times the dual
    // displacements, added load by load in their order (each column of
    // turned an unknown's values, one a dual column).
    static void UnitWork(const UnitLoads& units, size_t load, const Eigen::MatrixXd& turned, Eigen::VectorXd& work) {
        const Eigen::Index columns = turned.rows();
        work.setZero(columns);
        const auto* first = units.free.data() + units.starts[load];
        const auto* last = units.free.data() + units.starts[load + 1];
        if (columns == 4) return UnitWorkOf<4>(first, last, turned, work);
        if (columns == 6) return UnitWorkOf<6>(first, last, turned, work);
        double* sums = work.data();
        for (const auto* entry = first; entry != last; ++entry) {
            const auto& [unknown, value] = *entry;
            const double* values = turned.data() + static_cast<Eigen::Index>(unknown) * columns;
            for (Eigen::Index c = 0; c < columns; ++c) sums[c] += value * values[c];
        }
    }
    // The same for the lines' usual widths (an element's four shears, a
    // node's six displacements), the sums held apart from the work until
    // they are made: each sum otherwise went through memory for every
    // load, which the compiler cannot tell from the values they read.
    template <size_t Columns>
    static void UnitWorkOf(const std::pair<int, double>* first, const std::pair<int, double>* last,
                           const Eigen::MatrixXd& turned, Eigen::VectorXd& work) {
        std::array<double, Columns> sums{};
        for (const auto* entry = first; entry != last; ++entry) {
            const auto& [unknown, value] = *entry;
            constexpr auto width = static_cast<Eigen::Index>(Columns);
            const double* values = turned.data() + static_cast<Eigen::Index>(unknown) * width;
            // Written out, so that the sums stay in registers.
            [&]<size_t... c>(std::index_sequence<c...>) {
                ((sums[c] += value * values[c]), ...);
            }(std::make_index_sequence<Columns>{});
        }
        for (size_t c = 0; c < Columns; ++c) work(static_cast<Eigen::Index>(c)) = sums[c];
    }
    // The support force of a fixed DOF as the weights of the residual
    // K u − P that Reactions gives it from.
    std::map<int, double> ReactionRow(int dof) const;
    // The free unknown that moves without resistance, none when the
    // structure is held in every direction.
    std::optional<int> FreeUnknown() const;
    Eigen::VectorXd Reactions(const Eigen::VectorXd& residual) const;
    // A displacement of every DOF that keeps the couplings, moves each
    // fixed DOF by its prescribed value and every other one by none.
    bool ImposedDisplacements(const std::map<int, double>& prescribed, const std::string& name,
                              Eigen::VectorXd& imposed) const;
    // The case's support displacements: the prescribed values of fixed
    // DOFs, and the forces k g of grounded springs whose ground end moves.
    bool SupportMoves(const LoadCase& loadCase, std::map<int, double>& prescribed, Eigen::VectorXd& springLoads) const;
    // The forces that fixed ends exert on an element whose free strain and
    // curvature are held: they push a lengthening element back and bend a
    // curving one straight, EI·κ of sagging along the whole element for a
    // top that lengthens.
    Vector12 ThermalEndForces(size_t element, const ThermalStrain& free) const {
        const FrameElement& given = m_model->elements[element];
        Vector12 forces = Vector12::Zero();
        forces(0) = given.stiffness.EA * free.strain;
        forces(6) = -forces(0);
        if (given.axialOnly) return forces;
        forces(4) = given.stiffness.EIy * free.curvature;
        forces(10) = -forces(4);
        return forces;
    }
    bool LoadVector(const LoadCase& loadCase, Eigen::VectorXd& loads) const;
    // Adds the nodal loads of loads on elements, each made by nodal from
    // its element's position where valid says it is valid; false at the
    // first that is not, reported as a load of the kind named.
    template <typename Load, typename Valid, typename Nodal>
    bool AddElementLoads(const std::vector<Load>& given, const Valid& valid, const Nodal& nodal, const char* kind,
                         const std::string& name, Eigen::VectorXd& loads) const;
    void FillElements(const Eigen::VectorXd& displacements, const LoadCase& loadCase, LoadCaseResult& result) const;
    // One element's end forces and displacements, with its loads.
    void FillElement(size_t element, const Eigen::VectorXd& displacements, const Eigen::Vector3d& perLength,
                     const std::vector<const ElementLoad*>& loads, const std::vector<const ThermalStrain*>& strains,
                     ElementResult& out) const;
    void FillSupports(const Eigen::VectorXd& displacements, const Eigen::VectorXd& loads,
                      const Eigen::VectorXd& springLoads, LoadCaseResult& result) const;
    std::optional<int> NodeIndex(int id) const;
    Eigen::Matrix<int, 12, 1> ElementDofs(size_t element) const;
    int Dof(int node, int direction) const { return node * kDofs + direction; }

    const FrameModel* m_model = nullptr;
    std::unordered_map<int, int> m_nodeIndex;
    std::unordered_map<int, size_t> m_elementIndex;
    std::vector<BeamElement> m_elements;
    std::unique_ptr<DofElimination> m_dofs;
    // Per spring: its nodes' positions (-1 for the ground).
    std::vector<std::pair<int, int>> m_springNodes;
    // The stiffness of the grounded springs per global DOF.
    Eigen::VectorXd m_groundStiffness;
    std::vector<std::vector<int>> m_fixedGroups;
    int m_dofCount = 0;
    std::vector<int> m_freeIndex;   // per global DOF, -1 when eliminated
    std::vector<int> m_freeDofs;    // global DOF of each free unknown
    SparseMatrix m_stiffness;       // all DOFs
    SparseMatrix m_freeStiffness;   // free DOFs only
    // The same, summed in extended precision: the residual of a solution is
    // taken against it.
    Eigen::SparseMatrix<long double> m_exactFreeStiffness;
    // And in twice a double's precision, against which the many solves of
    // the lines are corrected: as exact, and far quicker to sum.
    CompensatedStiffness m_compensatedFreeStiffness;
    Eigen::SimplicialLDLT<SparseMatrix> m_factor;
    LdltColumns m_columnSolves;  // the factor's solves, many columns at once
    std::vector<std::vector<std::pair<int, double>>> m_couplingUsers;
};

}  // namespace frame_system

}  // namespace solver
