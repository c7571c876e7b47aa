#include "analysis/StagePrestress.h"

#include "analysis/StagePrestressTendon.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <tbb/parallel_for.h>

#include "analysis/BeamElement.h"
#include "analysis/FrameSolver.h"
#include "analysis/StagePrestressCreep.h"
#include "analysis/TendonFrameLoads.h"
#include "analysis/TendonLosses.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBuffer.h"
#include "platform/outcomeplus/CVerTendon.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/steel/TendonStageRst.h"

namespace solver {

// What one tendon's share of a loop, run beside the other tendons' shares,
// hands back to be gathered in the tendons' order: the messages it printed,
// the losses it left out (by their number in the code's list), whether it
// refused the tendon's shrinkage and creep loss, whether it went through,
// whether it changed the tendon's force and its equivalent loads.
struct StagePrestressTask {
    hostlink::MessageBuffer messages;
    std::vector<int> leftOut;
    bool creepRefused = false;
    bool done = false;
    bool changed = false;
    LoadCase loads;
};

namespace {

// Runs work(i, task) for every i below count on the cores free, each
// share printing into its own task; the caller gathers the tasks in order,
// so that what is printed, recorded and summed is what a loop over the
// tendons (or elements) one by one gives.
template <class Work>
std::vector<StagePrestressTask> StagePrestressEach(size_t count, const Work& work) {
    std::vector<StagePrestressTask> tasks(count);
    tbb::parallel_for(size_t{0}, count, [&](size_t i) {
        const hostlink::MessageBufferScope held(tasks[i].messages);
        work(i, tasks[i]);
    });
    return tasks;
}

// The tendons in the order of their ids, as the map holds them.
std::vector<StagePrestressTendon*> StagePrestressInOrder(
    const std::map<int, std::unique_ptr<StagePrestressTendon>>& tendons) {
    std::vector<StagePrestressTendon*> all;
    all.reserve(tendons.size());
    for (const auto& [id, tendon] : tendons) all.push_back(tendon.get());
    return all;
}

// Appends a tendon's loads to a case, after those already there.
void StagePrestressAppend(LoadCase& to, LoadCase&& loads) {
    to.nodalLoads.insert(to.nodalLoads.end(), loads.nodalLoads.begin(), loads.nodalLoads.end());
    to.uniformLoads.insert(to.uniformLoads.end(), loads.uniformLoads.begin(), loads.uniformLoads.end());
    to.elementLoads.insert(to.elementLoads.end(), loads.elementLoads.begin(), loads.elementLoads.end());
    to.thermalStrains.insert(to.thermalStrains.end(), loads.thermalStrains.begin(), loads.thermalStrains.end());
    to.supportDisplacements.insert(to.supportDisplacements.end(), loads.supportDisplacements.begin(),
                                   loads.supportDisplacements.end());
}

// Makes room in a case for the loads of the tasks from begin to end, so
// that appending them copies each once.
void StagePrestressReserve(LoadCase& to, const std::vector<StagePrestressTask>& tasks, size_t begin, size_t end) {
    size_t nodal = to.nodalLoads.size();
    size_t element = to.elementLoads.size();
    for (size_t i = begin; i < end; ++i) {
        nodal += tasks[i].loads.nodalLoads.size();
        element += tasks[i].loads.elementLoads.size();
    }
    to.nodalLoads.reserve(nodal);
    to.elementLoads.reserve(element);
}

// A distance and a corner of the tendon's line closer than this share of
// the line's length are at one place.
constexpr double StagePrestressSameShare = 1e-9;
// A tendon running closer than this to across an element (the cosine of its
// angle to the element's axis) has no slope there.
constexpr double StagePrestressAcross = 1e-9;
// The tension-side codes of a tendon's material.
constexpr int StagePrestressStartSide = 0;
constexpr int StagePrestressEndSide = 1;
// The code data's kind of a finish-rolled threaded bar.
constexpr int StagePrestressThreadedBar = 2;
// The relaxation is complete 40 days after tensioning (JTG 3362-2018 6.2.6).
constexpr double StagePrestressFinalRelaxationDays = 40.0;
// The losses that only the highway code's formulas compute here, by their
// number in the code's list: a railway model leaves them out by name. The
// friction loss keeps its one form, σcon·(1 − e^−(μθ + kx)), under both
// codes, with the material's own μ and k.
constexpr int StagePrestressAnchorageLoss = 2;
constexpr int StagePrestressShorteningLoss = 4;
constexpr int StagePrestressRelaxationLoss = 5;

const char* StagePrestressLossName(int loss) {
    switch (loss) {
    case StagePrestressAnchorageLoss: return "锚具变形与钢筋回缩损失(第二项)";
    case StagePrestressShorteningLoss: return "混凝土弹性压缩损失(第四项)";
    case StagePrestressRelaxationLoss: return "钢筋松弛损失(第五项)";
    default: return "预应力损失";
    }
}

bool StagePrestressAnyLoss(const std::vector<double>& loss) {
    return std::any_of(loss.begin(), loss.end(), [](double value) { return value != 0.0; });
}

}  // namespace

namespace {

// The unit tangent of a line at a distance along it (mm): its segment's
// direction, or at a corner the mean of the directions either side (as the
// friction angle takes half the corner there); zero for a line of no length.
Eigen::Vector3d StagePrestressPathTangent(const std::vector<Eigen::Vector3d>& path, double distance) {
    const double same = StagePrestressSameShare * std::max(StagePrestressPathLength(path), 1.0);
    Eigen::Vector3d before = Eigen::Vector3d::Zero();
    double walked = 0.0;
    for (size_t i = 1; i < path.size(); ++i) {
        const double length = (path[i] - path[i - 1]).norm();
        if (!(length > 0.0)) continue;
        const Eigen::Vector3d direction = (path[i] - path[i - 1]) / length;
        if (!before.isZero() && std::abs(distance - walked) <= same) {
            const Eigen::Vector3d mean = before + direction;
            return mean.norm() > 0.0 ? Eigen::Vector3d(mean.normalized()) : direction;
        }
        if (distance < walked + length - same) return direction;
        before = direction;
        walked += length;
    }
    return before;
}

// The points the friction runs along: the start anchor, the tendon's own
// points and the end anchor, an anchor left out where a crossing sits on it;
// `first` is where the tendon's own points begin among them.
struct StagePrestressLossLine {
    std::vector<TendonLossPoint> points;
    size_t first = 0;
};

// The friction is measured from the anchors, whatever element ends the
// tendon first crosses: the distance from the start anchor, and the
// deviation angle that the tendon's own line has turned through from it, so
// that a point just past a bend counts the whole of the bend, however far
// the element ends on either side lie.
StagePrestressLossLine StagePrestressLossPoints(const StagePrestressTendon& tendon) {
    StagePrestressLossLine line;
    std::vector<double> distances;
    const double length = StagePrestressPathLength(tendon.path);
    if (tendon.distance.front() > StagePrestressSamePoint) {
        distances.push_back(0.0);
        line.first = 1;
    }
    distances.insert(distances.end(), tendon.distance.begin(), tendon.distance.end());
    if (length - tendon.distance.back() > StagePrestressSamePoint) distances.push_back(length);
    std::vector<std::array<double, 3>> path;
    for (const Eigen::Vector3d& point : tendon.path) path.push_back({point.x(), point.y(), point.z()});
    const std::vector<double> angles = TendonDeviationAngles(path, distances);
    line.points.resize(distances.size());
    for (size_t i = 0; i < distances.size(); ++i) {
        line.points[i].distance = distances[i] * StagePrestressMetresPerMillimetre;
        line.points[i].angle = angles[i];
    }
    return line;
}

// The tendon instance's line as its item computed it (mm); empty when no
// item of the model knows the instance.
std::vector<Eigen::Vector3d> StagePrestressPath(const CVNM_SynModel& model, int id) {
    std::vector<CVnTendon*> tendons;
    model.m_TendonTable.GetAllVnTendon(tendons);
    std::vector<CDblPoint3> points;
    for (const CVnTendon* tendon : tendons) {
        for (const CVnTendonItem* item : tendon ? tendon->GetTendon() : std::vector<CVnTendonItem*>()) {
            if (!item || !item->GetOneTendonShape(static_cast<unsigned>(id), points, 0) || points.size() < 2) continue;
            std::vector<Eigen::Vector3d> path;
            for (const CDblPoint3& point : points) path.emplace_back(point.x, point.y, point.z);
            return path;
        }
    }
    return {};
}

// The end forces of a less b, element by element; elements only a has are
// taken whole.
LoadCaseResult StagePrestressDifference(const LoadCaseResult& a, const LoadCaseResult& b) {
    LoadCaseResult out = a;
    std::map<int, const ElementResult*> before;
    for (const ElementResult& element : b.elements) before[element.element] = &element;
    for (ElementResult& element : out.elements) {
        const auto found = before.find(element.element);
        if (found == before.end()) continue;
        for (size_t k = 0; k < 6; ++k) {
            element.left.force[k] -= found->second->left.force[k];
            element.right.force[k] -= found->second->right.force[k];
        }
    }
    return out;
}

void StagePrestressAdd(LoadCaseResult& sum, const LoadCaseResult& add) {
    if (sum.elements.empty() && sum.supports.empty()) {
        sum = add;
        return;
    }
    for (size_t i = 0; i < sum.elements.size() && i < add.elements.size(); ++i) {
        for (size_t k = 0; k < 6; ++k) {
            sum.elements[i].left.force[k] += add.elements[i].left.force[k];
            sum.elements[i].right.force[k] += add.elements[i].right.force[k];
            sum.elements[i].left.displacement[k] += add.elements[i].left.displacement[k];
            sum.elements[i].right.displacement[k] += add.elements[i].right.displacement[k];
        }
    }
    for (size_t i = 0; i < sum.supports.size() && i < add.supports.size(); ++i) {
        for (size_t k = 0; k < 6; ++k) {
            sum.supports[i].force[k] += add.supports[i].force[k];
            sum.supports[i].displacement[k] += add.supports[i].displacement[k];
        }
    }
}

// The tendon's slopes at a crossing, in the element's local axes, from the
// tangent of the tendon's own line at the crossing's distance.
void StagePrestressTangent(const StagePrestressTendon& tendon, StagePrestressCrossing& crossing) {
    const Eigen::Vector3d local = crossing.axes * StagePrestressPathTangent(tendon.path, tendon.distance[crossing.point]);
    crossing.tangent = std::abs(local.x()) > StagePrestressAcross;
    if (!crossing.tangent) return;
    crossing.slopeY = local.y() / local.x();
    crossing.slopeZ = local.z() / local.x();
}

// The tendon's steel from one of its records.
void StagePrestressSteel(const CVND_SubSectionTendon& record, StagePrestressTendon& tendon) {
    const double mm = StagePrestressMetresPerMillimetre;
    tendon.area = record.m_dStrandArea * record.m_nStrandCount * std::max(record.m_nCount, 1) * mm * mm;
    tendon.modulus = record.m_dSteelE * StagePrestressPascalsPerMegapascal;
    tendon.control = record.m_dConStress * StagePrestressPascalsPerMegapascal;
    tendon.strength = record.m_dSteelFpk * StagePrestressPascalsPerMegapascal;
    tendon.steelKind = record.m_nSteelKind;
    tendon.relaxationFactor = record.m_dRelaxFactor;
    tendon.relaxationRate = record.m_dRelaxation;
    tendon.overTensioned = record.m_dOverTension > 0.0;
}

// The relaxation loss σl5 of a tendon at its points (JTG 3362-2018 6.2.6)
// reached `days` after tensioning, from its stress once anchored and
// shortened; a final rate the user gave, as a share of σcon, takes the place
// of the code's formula and grows by the code's ratios all the same.
bool StagePrestressRelaxation(const StagePrestressTendon& tendon, double days, std::vector<double>& out) {
    const std::vector<double> effective = tendon.Shortened();
    if (tendon.relaxationRate != 0.0) {
        out.assign(effective.size(), VerTendonRelaxationRatio(days) * tendon.relaxationRate * tendon.control);
        return true;
    }
    TendonRelaxationInput input;
    input.threadedBar = tendon.steelKind == StagePrestressThreadedBar;
    input.strength = tendon.strength;
    input.controlStress = tendon.control;
    input.overTensioned = tendon.overTensioned;
    input.relaxationFactor = tendon.relaxationFactor;
    if (ComputeTendonRelaxation(input, effective, days, out)) return true;
    vn_print_info(hostlink::kMessageDataError, "钢束 %d 的松弛损失无法计算", tendon.id);
    return false;
}

// Brings a loss list to the loss reached and adds the change of the
// tendon's force (N) per point to the change given.
void StagePrestressReach(std::vector<double>& reached, const std::vector<double>& loss, double area,
                         std::vector<double>& change) {
    if (reached.size() != loss.size()) reached.assign(loss.size(), 0.0);
    change.resize(loss.size(), 0.0);
    for (size_t i = 0; i < loss.size(); ++i) {
        change[i] -= (loss[i] - reached[i]) * area;
        reached[i] = loss[i];
    }
}

// Brings the tendon's relaxation to its value on the day and adds the
// change of its force (N) per point to the change given.
bool StagePrestressRelax(StagePrestressTendon& tendon, double day, std::vector<double>& change) {
    std::vector<double> loss;
    if (!StagePrestressRelaxation(tendon, std::max(0.0, day - tendon.tensionedDay), loss)) return false;
    StagePrestressReach(tendon.losses.m_vecLoss5, loss, tendon.area, change);
    return true;
}

// Brings the tendon's shrinkage and creep loss to its value on the day, as
// the relaxation; a loss that cannot be computed is reported and left, and
// `refused` says whether this refused it.
void StagePrestressShrinkCreep(StagePrestressTendon& tendon, const StagePrestressCreep& creep, double day,
                               std::vector<double>& change, bool& refused) {
    std::vector<const StagePrestressSectionPoint*> crossings;
    for (const StagePrestressCrossing& crossing : tendon.crossings) crossings.push_back(&crossing);
    std::vector<double> loss;
    if (creep.Loss(tendon.id, tendon.modulus, tendon.tensionedDay, crossings, tendon.distance.size(), day, loss,
                   refused))
        StagePrestressReach(tendon.losses.m_vecLoss6, loss, tendon.area, change);
}

// The friction and anchorage losses of a placed tendon.
bool StagePrestressInstantLosses(StagePrestressTendon& tendon, const CVND_SubSectionTendon& record) {
    if (tendon.path.size() < 2) {
        vn_print_info(hostlink::kMessageDataError, "钢束 %d 没有线形, 其摩阻与锚具损失无法计算", tendon.id);
        return false;
    }
    const StagePrestressLossLine line = StagePrestressLossPoints(tendon);
    TendonFrictionInput input;
    input.points = line.points;
    input.area = tendon.area;
    input.modulus = tendon.modulus;
    input.strength = tendon.strength;
    input.controlStress = tendon.control;
    input.friction = record.m_dFrictionCoef;
    input.deviation = record.m_dWobbleCoef;
    input.slipLeft = input.slipRight = record.m_dAnchorDrawIn;
    input.ends = record.m_nTensionSide == StagePrestressStartSide ? TendonTensionedEnds::Left
                 : record.m_nTensionSide == StagePrestressEndSide ? TendonTensionedEnds::Right
                                                                 : TendonTensionedEnds::Both;
    TendonInstantLosses losses;
    if (!ComputeTendonInstantLosses(input, losses)) {
        vn_print_info(hostlink::kMessageDataError, "钢束 %d 的摩阻与锚具损失无法计算", tendon.id);
        return false;
    }
    // The anchors themselves are no points of the tendon's record.
    const auto own = [&](const std::vector<double>& all) {
        const auto begin = all.begin() + static_cast<std::ptrdiff_t>(line.first);
        return std::vector<double>(begin, begin + static_cast<std::ptrdiff_t>(tendon.distance.size()));
    };
    tendon.losses = VnData::TendonStressLost();
    tendon.losses.m_vecLoss1 = own(losses.friction);
    tendon.losses.m_vecLoss2 = own(losses.anchorage);
    tendon.losses.m_vecLoss4.assign(tendon.distance.size(), 0.0);
    tendon.losses.m_dExtensionLeft = losses.elongationLeft;
    tendon.losses.m_dExtensionRight = losses.elongationRight;
    return true;
}

}  // namespace

StagePrestress::StagePrestress(const CVNM_SynModel& model) : m_model(model) {}

StagePrestress::~StagePrestress() = default;

bool StagePrestress::Railway() const {
    const CGuiFanP0* code = m_model.GetGuiFan();
    return code && CCodeSettings::IsRailwayCode(code->m_eCalType);
}

void StagePrestress::LeaveOut(int loss, int tendon, StagePrestressTask& task) const {
    const auto named = m_leftOut.find(loss);
    if (named != m_leftOut.end() && named->second.count(tendon) != 0) return;
    if (std::find(task.leftOut.begin(), task.leftOut.end(), loss) != task.leftOut.end()) return;
    task.leftOut.push_back(loss);
    vn_print_info(hostlink::kMessageWarning, "钢束 %d 的%s未计算: 铁路规范的预应力损失, 本规范的该项计算未收录", tendon,
                  StagePrestressLossName(loss));
}

void StagePrestress::Gather(int tendon, StagePrestressTask& task) {
    task.messages.Emit();
    for (int loss : task.leftOut) m_leftOut[loss].insert(tendon);
    if (task.creepRefused) m_creepLoss.RecordRefused(tendon);
}

bool StagePrestress::Relax(StagePrestressTendon& tendon, double day, std::vector<double>& change,
                           StagePrestressTask& task) const {
    if (!Railway()) return StagePrestressRelax(tendon, day, change);
    LeaveOut(StagePrestressRelaxationLoss, tendon.id, task);
    change.resize(tendon.distance.size(), 0.0);
    return true;
}

std::vector<std::pair<const char*, std::set<int>>> StagePrestress::LossesLeftOut() const {
    std::vector<std::pair<const char*, std::set<int>>> out;
    for (const auto& [loss, tendons] : m_leftOut) out.emplace_back(StagePrestressLossName(loss), tendons);
    if (!m_creepLoss.Refused().empty()) out.emplace_back("收缩徐变损失(第六项)", m_creepLoss.Refused());
    return out;
}

bool StagePrestress::PlaceTendons(const CVNF_Model& stage, unsigned number, const FrameModel& frame) {
    m_batches.clear();
    const CVNM_ConstructStage* entry = m_model.m_ConsStageTable.GetConstructStageAt(static_cast<int>(number) - 1);
    if (!entry) return true;
    std::set<int> wanted;
    for (const CVND_TendonGroup& group : entry->GetVNDConstructStage().m_vecTensiledTendon) {
        std::vector<unsigned> ids;
        if (!group.GetTendonInfo(&m_model, ids, -1)) return false;
        std::vector<int>& batch = m_batches.emplace_back();
        for (unsigned id : ids) {
            const int tendon = static_cast<int>(id);
            // A tendon tensioned again keeps its first tensioning.
            if (m_tendons.count(tendon) != 0 || !wanted.insert(tendon).second) continue;
            batch.push_back(tendon);
        }
    }
    if (wanted.empty()) return true;
    CVNM_SynModel* model = stage.GetModel();
    // The tendons of the stages before are grouted by now.
    std::set<int> grouted;
    for (const auto& [id, tendon] : m_tendons) grouted.insert(id);
    // Each element's end sections are searched on their own; what they
    // find goes to the tendons, and the first that fails stops the search,
    // in the order of the frame's elements.
    struct Crossed {
        int tendon = 0;
        StagePrestressCrossing crossing;
        double position = 0.0;  // mm along the tendon
        const CVND_SubSectionTendon* record = nullptr;
    };
    std::vector<std::vector<Crossed>> crossed(frame.elements.size());
    std::vector<StagePrestressTask> searched =
        StagePrestressEach(frame.elements.size(), [&](size_t e, StagePrestressTask& task) {
            const FrameElement& member = frame.elements[e];
            const CVNF_Element* element = stage.GetFemElement(static_cast<unsigned>(member.id));
            task.done = true;
            if (!element || member.axialOnly) return;
            for (bool left : {true, false}) {
                const CVND_SectionInst* section = element->GetSectionInst(left ? 1 : 0);
                if (!section) continue;
                for (const auto& part : section->m_vecSubSection) {
                    if (!part) continue;
                    for (const CVND_SubSectionTendon& record : left ? part->m_ThroughtTendons : part->m_ThroughtTendons2) {
                        if (wanted.count(record.m_nInstance) == 0) continue;
                        // A pre-tensioned tendon acts through its bond, which
                        // this solve does not model.
                        if (record.m_bPreTension != 0) {
                            vn_print_info(hostlink::kMessageDataError, "钢束 %d 为先张法钢束, 其预应力无法计算",
                                          record.m_nInstance);
                            task.done = false;
                            return;
                        }
                        StagePrestressCrossing crossing;
                        if (!StagePrestressSection(*element, left, record, model, member, frame, grouted, crossing)) {
                            vn_print_info(hostlink::kMessageDataError, "钢束 %d 在单元 %d 处的截面或材料缺失",
                                          record.m_nInstance, member.id);
                            task.done = false;
                            return;
                        }
                        crossed[e].push_back({record.m_nInstance, crossing, record.m_dTendonPos, &record});
                    }
                }
            }
        });
    std::map<int, std::vector<std::pair<StagePrestressCrossing, double>>> found;
    std::map<int, CVND_SubSectionTendon> records;
    for (size_t e = 0; e < crossed.size(); ++e) {
        searched[e].messages.Emit();
        if (!searched[e].done) return false;
        for (const Crossed& entry : crossed[e]) {
            found[entry.tendon].push_back({entry.crossing, entry.position});
            records.emplace(entry.tendon, *entry.record);
        }
    }
    // Each tendon is placed on its own; the steel they add to the sections,
    // what they print and where the first that fails stops go by the
    // tendons' order.
    const std::vector<int> order(wanted.begin(), wanted.end());
    std::vector<std::unique_ptr<StagePrestressTendon>> placed(order.size());
    std::vector<StagePrestressTask> tasks =
        StagePrestressEach(order.size(), [&](size_t i, StagePrestressTask& task) {
            const auto crossings = found.find(order[i]);
            const auto record = records.find(order[i]);
            placed[i] = PlaceTendon(order[i], number, crossings == found.end() ? nullptr : &crossings->second,
                                    record == records.end() ? nullptr : &record->second, task);
        });
    for (size_t i = 0; i < order.size(); ++i) {
        Gather(order[i], tasks[i]);
        if (!placed[i]) return false;
        for (const StagePrestressCrossing& crossing : placed[i]->crossings)
            m_creepLoss.AddSteel(crossing, placed[i]->area);
        if (!tasks[i].done) return false;
        m_tendons[order[i]] = std::move(placed[i]);
    }
    return true;
}

std::unique_ptr<StagePrestressTendon> StagePrestress::PlaceTendon(
    int id, unsigned number, std::vector<std::pair<StagePrestressCrossing, double>>* found,
    const CVND_SubSectionTendon* record, StagePrestressTask& task) const {
    if (!found || !record || found->size() < 2) {
        vn_print_info(hostlink::kMessageDataError, "施工阶段 %u 张拉的钢束 %d 没有穿过本阶段的两个以上单元截面",
                      number, id);
        return nullptr;
    }
    auto tendon = std::make_unique<StagePrestressTendon>();
    tendon->id = id;
    tendon->stage = number;
    tendon->tensionedDay = m_model.m_ConsStageTable.GetStageDay(static_cast<int>(number) - 1);
    std::stable_sort(found->begin(), found->end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (auto& [crossing, distance] : *found) {
        if (tendon->distance.empty() || distance - tendon->distance.back() > StagePrestressSamePoint)
            tendon->distance.push_back(distance);
        crossing.point = tendon->distance.size() - 1;
        tendon->crossings.push_back(crossing);
    }
    tendon->path = StagePrestressPath(m_model, id);
    for (StagePrestressCrossing& crossing : tendon->crossings) StagePrestressTangent(*tendon, crossing);
    StagePrestressSteel(*record, *tendon);
    if (!StagePrestressInstantLosses(*tendon, *record)) return tendon;
    if (Railway() && StagePrestressAnyLoss(tendon->losses.m_vecLoss2)) {
        LeaveOut(StagePrestressAnchorageLoss, id, task);
        tendon->losses.m_vecLoss2.assign(tendon->distance.size(), 0.0);
    }
    task.done = true;
    return tendon;
}

LoadCaseResult StagePrestress::Primary(const FrameModel& frame) const {
    const StagePrestressFramePlaces places(frame);
    const std::vector<StagePrestressTendon*> all = StagePrestressInOrder(m_tendons);
    std::vector<std::vector<TendonSpan>> own(all.size());
    tbb::parallel_for(size_t{0}, all.size(), [&](size_t i) {
        std::vector<double> force = all[i]->Effective();
        for (double& value : force) value *= all[i]->area;
        own[i] = StagePrestressSpans(*all[i], places, force);
    });
    // The spans in the tendons' order, which the sums of the effect follow.
    std::vector<TendonSpan> spans;
    for (const std::vector<TendonSpan>& tendon : own) spans.insert(spans.end(), tendon.begin(), tendon.end());
    return TendonPrimaryEffect(frame, spans);
}

namespace {

// The cases solved on the frame: on its factorisation where one is given,
// else on one of their own.
bool StagePrestressSolveCases(const FrameModel& frame, const FrameCaseSolver* elastic, std::vector<LoadCase> cases,
                              std::vector<LoadCaseResult>& results) {
    if (elastic) return elastic->Solve(cases, results);
    FrameModel loaded = frame;
    loaded.loadCases = std::move(cases);
    return SolveFrame(loaded, results);
}

}  // namespace

bool StagePrestress::Solve(const FrameModel& frame, double endDay, const FrameCaseSolver* elastic) {
    // First the batches of the stage, one case each, at their forces once
    // anchored.
    const StagePrestressFramePlaces places(frame);
    const TendonFramePlaces loadPlaces(frame);
    // Each tendon's loads are made on its own and handed to its batch's
    // case in the order of the batches.
    std::vector<int> tensioned;
    for (const std::vector<int>& batch : m_batches) tensioned.insert(tensioned.end(), batch.begin(), batch.end());
    std::vector<StagePrestressTask> made =
        StagePrestressEach(tensioned.size(), [&](size_t i, StagePrestressTask& task) {
            const StagePrestressTendon& tendon = *m_tendons.at(tensioned[i]);
            std::vector<double> force = tendon.Effective();
            for (double& value : force) value *= tendon.area;
            task.loads.name = "预应力";
            task.done = TendonEquivalentLoads(loadPlaces, StagePrestressSpans(tendon, places, force), task.loads);
        });
    std::vector<LoadCase> batchCases;
    size_t next = 0;
    for (size_t k = 0; k < m_batches.size(); ++k) {
        LoadCase& batch = batchCases.emplace_back();
        batch.name = "预应力";
        StagePrestressReserve(batch, made, next, next + m_batches[k].size());
        for (size_t n = 0; n < m_batches[k].size(); ++n, ++next) {
            Gather(tensioned[next], made[next]);
            if (!made[next].done) return false;
            StagePrestressAppend(batch, std::move(made[next].loads));
        }
    }
    for (const LoadCase& batch : batchCases)
        m_nodalIncrement.insert(m_nodalIncrement.end(), batch.nodalLoads.begin(), batch.nodalLoads.end());
    std::vector<LoadCaseResult> batches;
    if (!batchCases.empty() && !StagePrestressSolveCases(frame, elastic, std::move(batchCases), batches)) return false;
    for (const LoadCaseResult& batch : batches) m_creepLoss.AddSustained(batch);
    std::map<int, size_t> index;
    for (size_t i = 0; i < frame.elements.size(); ++i) index[frame.elements[i].id] = i;
    // Elastic shortening (JTG 3362-2018 6.2.5): σl4 = αEp·ΣΔσpc, the
    // concrete's normal stress at the tendon from every batch tensioned after
    // it, here and in the stages before; then the relaxation that the end of
    // the stage has reached.
    std::map<int, size_t> batchOf;
    for (size_t k = 0; k < m_batches.size(); ++k) {
        for (int id : m_batches[k]) batchOf[id] = k;
    }
    LoadCase shortening;
    shortening.name = "预应力";
    bool shortened = false;
    const std::vector<StagePrestressTendon*> all = StagePrestressInOrder(m_tendons);
    std::vector<StagePrestressTask> tasks = StagePrestressEach(all.size(), [&](size_t t, StagePrestressTask& task) {
        StagePrestressTendon& tendon = *all[t];
        const auto own = batchOf.find(tendon.id);
        const size_t first = own == batchOf.end() ? 0 : own->second + 1;
        std::vector<double> loss(tendon.distance.size(), 0.0);
        std::vector<int> seen(tendon.distance.size(), 0);
        for (const StagePrestressCrossing& crossing : tendon.crossings) {
            double stress = 0.0;
            for (size_t k = first; k < batches.size(); ++k) stress += StagePrestressConcreteStress(crossing, batches[k], index);
            if (!(crossing.concreteModulus > 0.0)) continue;
            loss[crossing.point] += tendon.modulus / crossing.concreteModulus * stress;
            ++seen[crossing.point];
        }
        for (size_t i = 0; i < loss.size(); ++i) {
            if (seen[i] > 0) loss[i] /= seen[i];
        }
        if (Railway() && StagePrestressAnyLoss(loss)) {
            LeaveOut(StagePrestressShorteningLoss, tendon.id, task);
            loss.assign(loss.size(), 0.0);
        }
        std::vector<double> change(loss.size(), 0.0);
        for (size_t i = 0; i < loss.size(); ++i) change[i] = -loss[i] * tendon.area;
        if (tendon.losses.m_vecLoss4.size() != loss.size()) tendon.losses.m_vecLoss4.assign(loss.size(), 0.0);
        for (size_t i = 0; i < loss.size(); ++i) tendon.losses.m_vecLoss4[i] += loss[i];
        // The relaxation reached at the end of the stage.
        if (!Relax(tendon, endDay, change, task)) return;
        StagePrestressShrinkCreep(tendon, m_creepLoss, endDay, change, task.creepRefused);
        for (double value : change) task.changed = task.changed || value != 0.0;
        task.loads.name = shortening.name;
        task.done = TendonEquivalentLoads(loadPlaces, StagePrestressSpans(tendon, places, change), task.loads);
    });
    StagePrestressReserve(shortening, tasks, 0, tasks.size());
    for (size_t t = 0; t < all.size(); ++t) {
        Gather(all[t]->id, tasks[t]);
        if (!tasks[t].done) return false;
        shortened = shortened || tasks[t].changed;
        StagePrestressAppend(shortening, std::move(tasks[t].loads));
    }
    m_totalIncrement = TendonPrimaryEffect(frame, {});
    for (LoadCaseResult& batch : batches) StagePrestressAdd(m_totalIncrement, batch);
    return SolveChange(frame, std::move(shortening), shortened, elastic);
}

// Adds the solve of a change of the tendons' forces to the stage's total
// increment.
bool StagePrestress::SolveChange(const FrameModel& frame, LoadCase&& change, bool changed,
                                 const FrameCaseSolver* elastic) {
    if (!changed) return true;
    m_nodalIncrement.insert(m_nodalIncrement.end(), change.nodalLoads.begin(), change.nodalLoads.end());
    // The change's many loads are handed on, not copied.
    std::vector<LoadCase> cases;
    cases.push_back(std::move(change));
    std::vector<LoadCaseResult> results;
    if (!StagePrestressSolveCases(frame, elastic, std::move(cases), results)) return false;
    StagePrestressAdd(m_totalIncrement, results.front());
    return true;
}

void StagePrestress::Keep() {
    m_nodalIncrement.clear();
    m_kept.clear();
    m_before.clear();
    for (const auto& [id, tendon] : m_tendons) {
        m_kept[id] = std::make_unique<StagePrestressTendon>(*tendon);
        m_before[id] = tendon->Record();
    }
}

void StagePrestress::Finish(const FrameModel& frame, bool construction) {
    m_kept.clear();
    AccumulateResult(m_totalSoFar, m_totalIncrement);
    std::map<int, size_t> index;
    for (size_t i = 0; i < m_totalSoFar.elements.size(); ++i) index[m_totalSoFar.elements[i].element] = i;
    const std::vector<StagePrestressTendon*> all = StagePrestressInOrder(m_tendons);
    tbb::parallel_for(size_t{0}, all.size(), [&](size_t i) { StagePrestressSigmaP0(*all[i], m_totalSoFar, index); });
    m_primaryBefore = m_primaryTotal;
    m_primaryTotal = Primary(frame);
    // An element a construction stage removes takes its tendons' force in
    // its sections with it: its primary total goes to zero, so that its
    // secondary effect, the total (released to zero) less the primary, goes
    // to zero too.
    if (construction) {
        std::set<int> kept;
        for (const ElementResult& element : m_primaryTotal.elements) kept.insert(element.element);
        for (const ElementResult& element : m_primaryBefore.elements) {
            if (kept.count(element.element) == 0) m_primaryTotal.elements.push_back({element.element, {}, {}});
        }
    }
    m_primaryIncrement = StagePrestressDifference(m_primaryTotal, m_primaryBefore);
}

bool StagePrestress::SolveOperation(const FrameModel& frame, const FrameCaseSolver* elastic) {
    Keep();
    m_batches.clear();
    m_totalIncrement = TendonPrimaryEffect(frame, {});
    LoadCase relaxation;
    relaxation.name = "预应力";
    bool changed = false;
    // The relaxation runs to its end in the service life.
    const StagePrestressFramePlaces places(frame);
    const TendonFramePlaces loadPlaces(frame);
    const double lastDay = m_model.m_ConsStageTable.GetStageDay(m_model.m_ConsStageTable.size());
    const double serviceEnd = StagePrestressServiceEnd(m_model);
    const std::vector<StagePrestressTendon*> all = StagePrestressInOrder(m_tendons);
    std::vector<StagePrestressTask> tasks = StagePrestressEach(all.size(), [&](size_t t, StagePrestressTask& task) {
        StagePrestressTendon& tendon = *all[t];
        const double day = std::max(lastDay, tendon.tensionedDay + StagePrestressFinalRelaxationDays);
        std::vector<double> change;
        if (!Relax(tendon, day, change, task)) return;
        StagePrestressShrinkCreep(tendon, m_creepLoss, serviceEnd, change, task.creepRefused);
        task.loads.name = relaxation.name;
        task.done = TendonEquivalentLoads(loadPlaces, StagePrestressSpans(tendon, places, change), task.loads);
        for (double value : change) task.changed = task.changed || value != 0.0;
    });
    StagePrestressReserve(relaxation, tasks, 0, tasks.size());
    for (size_t t = 0; t < all.size(); ++t) {
        Gather(all[t]->id, tasks[t]);
        if (!tasks[t].done) {
            m_tendons = std::move(m_kept);
            return false;
        }
        changed = changed || tasks[t].changed;
        StagePrestressAppend(relaxation, std::move(tasks[t].loads));
    }
    if (!SolveChange(frame, std::move(relaxation), changed, elastic)) {
        m_tendons = std::move(m_kept);
        return false;
    }
    Finish(frame, false);
    return true;
}

bool StagePrestress::SolveConstruction(const CVNF_Model& stage, unsigned number, const FrameModel& frame,
                                       const FrameCaseSolver* elastic) {
    Keep();
    const double endDay = m_model.m_ConsStageTable.GetStageDay(static_cast<int>(number));
    m_creepLoss.ReadConcrete(stage, frame, m_model.m_ConsStageTable.GetStageDay(static_cast<int>(number) - 1));
    if (!PlaceTendons(stage, number, frame) || !Solve(frame, endDay, elastic)) {
        m_tendons = std::move(m_kept);
        return false;
    }
    Finish(frame, true);
    return true;
}

VnData::StageTendonResult StagePrestress::TendonBlock(bool increment) const {
    VnData::StageTendonResult block;
    for (const auto& [id, tendon] : m_tendons) {
        VnData::TendonStRst record = tendon->Record();
        const auto before = m_before.find(id);
        if (increment && before != m_before.end()) {
            record.m_loss -= before->second.m_loss;
            record.m_status -= before->second.m_status;
        }
        block.m_mapTendon[id] = record;
    }
    for (const ElementResult& element : (increment ? m_primaryIncrement : m_primaryTotal).elements) {
        VnData::TdBeamEffect& effect = block.m_mapElement[element.element];
        for (size_t k = 0; k < 6; ++k) {
            effect.m_LeftForce[k] = element.left.force[k];
            effect.m_RightForce[k] = element.right.force[k];
        }
    }
    return block;
}

VnData::TendonStageRst StagePrestress::ElementStresses() const {
    VnData::TendonStageRst block;
    for (const auto& [id, tendon] : m_tendons) {
        const std::vector<double> effective = tendon->Effective();
        for (const StagePrestressCrossing& crossing : tendon->crossings) {
            VnData::TendonElementRst& element = block.m_mapElement[crossing.element];
            VnData::TendonPointRst& point = (crossing.left ? element.m_mapLeft : element.m_mapRight)[id];
            point.pe = effective[crossing.point];
            point.p0 = point.pe + StagePrestressModularRatio(*tendon, crossing) * crossing.concreteStress;
        }
    }
    return block;
}

}  // namespace solver
