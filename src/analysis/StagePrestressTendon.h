#pragma once
// What the stage solver of the prestress keeps of each tendon: where it
// crosses the element ends of the frame with the section it finds there,
// its steel and its losses; the section and σp0 at a crossing, which
// StagePrestressSection.cpp works out; and the tendon's line and its spans
// through the frame (StagePrestressSpans.cpp). Only the solver's own sources
// include it.
#include <Eigen/Core>
#include <map>
#include <set>
#include <vector>

#include "analysis/FrameSolver.h"
#include "analysis/StagePrestressCreep.h"
#include "analysis/TendonFrameLoads.h"
#include "resulthub/records/steel/TendonStRst.h"

class CVNF_Element;
class CVNM_SynModel;
class CVND_SubSectionTendon;

namespace solver {

constexpr double StagePrestressMetresPerMillimetre = 1e-3;
constexpr double StagePrestressPascalsPerMegapascal = 1e6;

// A tendon where it crosses one end section of an element of the frame.
struct StagePrestressCrossing : StagePrestressSectionPoint {
    Eigen::Vector3d global = Eigen::Vector3d::Zero();
    // The element's local axes, row by row, and the tendon's slopes dy/dx
    // and dz/dx in them: the tangent of the tendon's own line there.
    // Without a tangent (a tendon across the element) the chords stand in.
    Eigen::Matrix3d axes = Eigen::Matrix3d::Identity();
    bool tangent = false;
    double slopeY = 0.0;
    double slopeZ = 0.0;
    // The concrete's normal stress there under the prestress so far
    // (compression positive, Pa).
    double concreteStress = 0.0;
};

// One tendon instance: its points along it (the distinct crossings, by
// distance), its crossings, its steel and its losses per point.
struct StagePrestressTendon {
    int id = 0;
    unsigned stage = 0;
    std::vector<double> distance;  // mm
    std::vector<StagePrestressCrossing> crossings;
    // The tendon's line from its start anchor to its end anchor (mm, the
    // model's axes): what the crossings' distances are measured along.
    std::vector<Eigen::Vector3d> path;
    double area = 0.0;     // Ap, m²
    double modulus = 0.0;  // Ep, Pa
    double control = 0.0;  // σcon, Pa
    double strength = 0.0;  // fpk, Pa
    // The code data's steel kind, the material's relaxation factor ζ, the
    // user's final relaxation as a share of σcon (0: the code's), and
    // whether it is over-tensioned.
    int steelKind = 0;
    double relaxationFactor = 0.0;
    double relaxationRate = 0.0;
    bool overTensioned = false;
    // The day from the start of construction on which it is tensioned: the
    // start of its stage.
    double tensionedDay = 0.0;
    VnData::TendonStressLost losses;
    // σp0 per point, Pa.
    std::vector<double> sigmaP0;

    std::vector<double> Effective() const {
        std::vector<double> stress(distance.size(), control);
        for (const std::vector<double>* loss : {&losses.m_vecLoss1, &losses.m_vecLoss2, &losses.m_vecLoss3,
                                                &losses.m_vecLoss4, &losses.m_vecLoss5, &losses.m_vecLoss6}) {
            for (size_t i = 0; i < loss->size() && i < stress.size(); ++i) stress[i] -= (*loss)[i];
        }
        return stress;
    }

    // σpe once anchored and shortened, which the relaxation goes by.
    std::vector<double> Shortened() const {
        std::vector<double> stress(distance.size(), control);
        for (const std::vector<double>* loss : {&losses.m_vecLoss1, &losses.m_vecLoss2, &losses.m_vecLoss3,
                                                &losses.m_vecLoss4}) {
            for (size_t i = 0; i < loss->size() && i < stress.size(); ++i) stress[i] -= (*loss)[i];
        }
        return stress;
    }

    VnData::TendonStRst Record() const {
        VnData::TendonStRst record;
        record.m_vecDistance = distance;
        record.m_loss = losses;
        record.m_status.m_vecEffectStress = Effective();
        record.m_status.m_sigmaP0 = sigmaP0;
        return record;
    }
};

// αEp = Ep/Ec of a tendon at a crossing, 0 where the concrete has no modulus.
double StagePrestressModularRatio(const StagePrestressTendon& tendon, const StagePrestressCrossing& crossing);

// σp0 of the tendon at each crossing under the total effect of the
// prestress so far (see the definition).
void StagePrestressSigmaP0(StagePrestressTendon& tendon, const LoadCaseResult& total,
                           const std::map<int, size_t>& index);

// The section a tendon finds at one end of an element: false, named, where
// it has none to be checked on.
bool StagePrestressSection(const CVNF_Element& element, bool left, const CVND_SubSectionTendon& record,
                           CVNM_SynModel* model, const FrameElement& member, const FrameModel& frame,
                           const std::set<int>& grouted, StagePrestressCrossing& out);

// Two crossings closer than this along the tendon (mm) are one point.
inline constexpr double StagePrestressSamePoint = 1e-6;

// The point of a line at a distance along it (mm), the last point beyond
// its end.
Eigen::Vector3d StagePrestressPathPoint(const std::vector<Eigen::Vector3d>& path, double distance);
// The length of a line (mm).
double StagePrestressPathLength(const std::vector<Eigen::Vector3d>& path);

// The frame's elements and nodes by id, looked up for every tendon of a
// stage: made once per frame, not once per tendon.
struct StagePrestressFramePlaces {
    explicit StagePrestressFramePlaces(const FrameModel& frame) {
        for (const FrameElement& element : frame.elements) elements[element.id] = &element;
        for (const FrameNode& node : frame.nodes) nodes[node.id] = &node;
    }
    std::map<int, const FrameElement*> elements;
    std::map<int, const FrameNode*> nodes;
};

// The spans of the tendon through the frame's elements with the tendon's
// tension at each point (N); the slope at a crossing is the tangent of the
// tendon's line there, or, where the tendon runs across the element, the
// mean of the chords of the spans that meet at its point. An element whose
// end section lies beyond an anchor inside it takes the tendon from the
// anchor on, at the crossing's tension.
std::vector<TendonSpan> StagePrestressSpans(const StagePrestressTendon& tendon, const StagePrestressFramePlaces& places,
                                            const std::vector<double>& force);

}  // namespace solver
