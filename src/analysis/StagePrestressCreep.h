#pragma once
// The shrinkage-and-creep loss σl6 of the post-tensioned tendons through the
// stages (JTG 3362-2018 6.2.7 with Annex C): at each point of a tendon the
// concrete around it shrinks and creeps from its age at the tendon's
// tensioning to the end of each stage, under the concrete's normal stress
// at the tendon's level from the prestress at its anchored forces and the
// self-weight solved so far.
#include <cstddef>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"
#include "analysis/StageCreepShrinkage.h"

class CVNF_Model;
class CVNM_SynModel;

namespace solver {

// A tendon where it crosses one end section of an element of the frame.
struct StagePrestressSectionPoint {
    int element = 0;
    bool left = true;
    size_t point = 0;
    // From the frame's axis (the gross section's centroid, where the end
    // forces act) along the element's local y and z, m.
    double offsetY = 0.0;
    double offsetZ = 0.0;
    // The section the concrete's stress is taken on (m², m⁴): the net
    // section at the tendon's tensioning, its open ducts out and the tendons
    // grouted before counted at (αEp − 1)·Ap; its concrete's modulus (Pa).
    double area = 0.0;
    double inertiaY = 0.0;
    double inertiaZ = 0.0;
    double concreteModulus = 0.0;
    // That section's centroid from the frame's axis along the local y and
    // z, m.
    double centroidY = 0.0;
    double centroidZ = 0.0;

    // The point's offsets from that centroid, m.
    double LeverY() const { return offsetY - centroidY; }
    double LeverZ() const { return offsetZ - centroidZ; }
};

// The concrete's normal stress (compression positive, Pa) at the point under
// an element's end forces, the moments moved from the frame's axis to the
// section's centroid: N/A + (My − N·cz)·(ez − cz)/Iy + (Mz − N·cy)·(ey − cy)/Iz.
double StagePrestressConcreteStress(const StagePrestressSectionPoint& point, const ElementResult& element);

// The same under an effect of the frame whose elements `index` finds by id;
// 0 where the element is not there.
double StagePrestressConcreteStress(const StagePrestressSectionPoint& point, const LoadCaseResult& effect,
                                    const std::map<int, size_t>& index);

class StagePrestressCreep {
public:
    // Reads the concrete of the frame's elements that no earlier stage held,
    // the stage starting on `day` (days from the start of the first stage).
    void ReadConcrete(const CVNF_Model& stage, const FrameModel& frame, double day);
    // An element of concrete, as ReadConcrete takes it.
    void SetConcrete(int element, const CreepConcrete& concrete) { m_concrete[element] = concrete; }
    // An increment of the effects that make σpc: the self-weight, and the
    // prestress at its anchored forces.
    void AddSustained(const LoadCaseResult& increment);
    // A tendon of area Ap (m²) through the point's section, on the point's
    // side of its centroid.
    void AddSteel(const StagePrestressSectionPoint& point, double area);

    // σl6 (Pa) of a tendon of modulus Ep tensioned on `tensionedDay` at each
    // of its `count` points, reached on `day`: the mean of its crossings at
    // each point. A point whose data are missing or out of the code's range
    // is reported once by tendon, naming the cause, and gives false, as does
    // a model on a railway code; so does a model that leaves out both
    // shrinkage and creep, silently.
    bool Loss(int tendon, double modulus, double tensionedDay,
              const std::vector<const StagePrestressSectionPoint*>& crossings, size_t count, double day,
              std::vector<double>& out);
    // The same, for tendons computed side by side: the refusal is reported
    // but not recorded, `refused` saying whether this call refused the
    // tendon, for RecordRefused to record in the tendons' order.
    bool Loss(int tendon, double modulus, double tensionedDay,
              const std::vector<const StagePrestressSectionPoint*>& crossings, size_t count, double day,
              std::vector<double>& out, bool& refused) const;
    void RecordRefused(int tendon) { m_refused.insert(tendon); }

    // The tendons whose loss was refused, each reported once with its cause.
    const std::set<int>& Refused() const { return m_refused; }

private:
    // False where it refuses the tendon, its cause reported.
    bool CrossingLoss(int tendon, const StagePrestressSectionPoint& point, double modulus, double tensionedDay,
                      double day, double& out) const;
    // Report why a tendon is refused; the caller records it.
    void Refuse(int tendon, const char* why, int element) const;
    void RefuseAge(int tendon, int element, double age) const;
    void RefuseRailway(int tendon) const;

    std::map<int, CreepConcrete> m_concrete;
    std::set<int> m_seen;
    std::map<int, ElementResult> m_sustained;
    // Ap by element, end and side of the centroid (below).
    std::map<std::tuple<int, bool, bool>, double> m_steel;
    std::set<int> m_refused;
    bool m_wanted = true;
    bool m_railway = false;
};

// The operation stage's end, days from the start of the first stage: the
// construction stages' days and its shrinkage-and-creep duration.
double StagePrestressServiceEnd(const CVNM_SynModel& model);

}  // namespace solver
