#include "analysis/StagePrestressCreep.h"

#include <algorithm>
#include <tuple>

#include "analysis/StageCreepCases.h"
#include "analysis/TendonLosses.h"
#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"

namespace solver {

namespace {

constexpr double StagePrestressCreepPascalsPerMegapascal = 1e6;
constexpr double StagePrestressCreepMetresPerMillimetre = 1e-3;

}  // namespace

double StagePrestressConcreteStress(const StagePrestressSectionPoint& point, const ElementResult& element) {
    if (!(point.area > 0.0)) return 0.0;
    const Six& force = point.left ? element.left.force : element.right.force;
    double stress = force[0] / point.area;
    if (point.inertiaY > 0.0) stress += (force[4] - force[0] * point.centroidZ) * point.LeverZ() / point.inertiaY;
    if (point.inertiaZ > 0.0) stress += (force[5] - force[0] * point.centroidY) * point.LeverY() / point.inertiaZ;
    return stress;
}

double StagePrestressConcreteStress(const StagePrestressSectionPoint& point, const LoadCaseResult& effect,
                                    const std::map<int, size_t>& index) {
    const auto found = index.find(point.element);
    if (found == index.end()) return 0.0;
    return StagePrestressConcreteStress(point, effect.elements[found->second]);
}

double StagePrestressServiceEnd(const CVNM_SynModel& model) {
    const double built = model.m_ConsStageTable.GetStageDay(model.m_ConsStageTable.size());
    return built + std::max(model.m_Operation.GetVNDOperStage().m_General.m_nCSDuration, 0);
}

void StagePrestressCreep::ReadConcrete(const CVNF_Model& stage, const FrameModel& frame, double day) {
    // A model that leaves out both shrinkage and creep has no such loss; a
    // railway code's concrete time functions are not carried.
    if (const CVNM_SynModel* model = stage.GetModel()) {
        const CVND_SynModelGeneral& general = model->GetSynModelGeneral().m_General;
        m_wanted = general.m_bShrink != 0 || general.m_bCreep != 0;
        const CGuiFanP0* code = model->GetGuiFan();
        m_railway = code && CCodeSettings::IsRailwayCode(code->m_eCalType);
    }
    for (const FrameElement& member : frame.elements) {
        if (!m_seen.insert(member.id).second) continue;
        CreepConcrete data;
        double loadAge = 0.0;
        if (!ReadCreepConcrete(stage, member.id, data, loadAge)) continue;
        // Cast its loading age before the stage that installs it began.
        data.castDay = day - loadAge;
        SetConcrete(member.id, data);
    }
}

void StagePrestressCreep::AddSustained(const LoadCaseResult& increment) {
    for (const ElementResult& element : increment.elements) {
        auto [found, added] = m_sustained.try_emplace(element.element, element);
        if (added) continue;
        for (size_t k = 0; k < 6; ++k) {
            found->second.left.force[k] += element.left.force[k];
            found->second.right.force[k] += element.right.force[k];
        }
    }
}

namespace {

// The element end and the side of the section's centroid (below it, else
// above) where a tendon crosses: the steel on the tendon's own side is the
// tension zone's steel of the clause.
std::tuple<int, bool, bool> StagePrestressCreepZone(const StagePrestressSectionPoint& point) {
    return {point.element, point.left, point.LeverZ() < 0.0};
}

}  // namespace

void StagePrestressCreep::AddSteel(const StagePrestressSectionPoint& point, double area) {
    m_steel[StagePrestressCreepZone(point)] += area;
}

void StagePrestressCreep::Refuse(int tendon, const char* why, int element) const {
    vn_print_info(hostlink::kMessageWarning, "钢束 %d 的收缩徐变损失(第六项)未计算: 单元 %d %s", tendon, element, why);
}

void StagePrestressCreep::RefuseRailway(int tendon) const {
    vn_print_info(hostlink::kMessageWarning,
                  "钢束 %d 的收缩徐变损失(第六项)未计算: 铁路规范的混凝土收缩徐变, 本规范的该项计算未收录", tendon);
}

void StagePrestressCreep::RefuseAge(int tendon, int element, double age) const {
    vn_print_info(hostlink::kMessageWarning,
                  "钢束 %d 的收缩徐变损失(第六项)未计算: 单元 %d 的混凝土在张拉时的龄期 %g 天不大于 0 (加载龄期缺失)",
                  tendon, element, age);
}

// σl6 at one crossing (6.2.7): σpc at the tendon's level, ρ = ΣAp/A of the
// tendons through the section on the tendon's side of its centroid (its
// bars are not counted, which errs on the side of a larger loss), eps the
// tendon's offset from the centroid in the plane of bending about y and
// i² = Iy/A, all on the crossing's net section. The transfer strength f'cu,
// which the model does not carry, is taken as the grade's fcu,k.
bool StagePrestressCreep::CrossingLoss(int tendon, const StagePrestressSectionPoint& point, double modulus,
                                       double tensionedDay, double day, double& out) const {
    out = 0.0;
    const auto concrete = m_concrete.find(point.element);
    if (concrete == m_concrete.end()) {
        Refuse(tendon, "不是混凝土单元或截面缺失", point.element);
        return false;
    }
    const CreepConcrete& data = concrete->second;
    const auto sustained = m_sustained.find(point.element);
    const auto steel = m_steel.find(StagePrestressCreepZone(point));
    TendonCreepShrinkageInput input;
    input.modulus = modulus;
    input.modularRatio = point.concreteModulus > 0.0 ? modulus / point.concreteModulus : 0.0;
    input.concreteStress = sustained == m_sustained.end() ? 0.0 : StagePrestressConcreteStress(point, sustained->second);
    input.gradeStrength = data.gradeStrength * StagePrestressCreepPascalsPerMegapascal;
    input.transferStrength = input.gradeStrength;
    input.reinforcementRatio = steel == m_steel.end() || !(point.area > 0.0) ? 0.0 : steel->second / point.area;
    input.eccentricity = point.LeverZ();
    input.gyrationSquared = point.area > 0.0 ? point.inertiaY / point.area : 0.0;
    input.humidity = data.humidity;
    input.notionalThickness = data.thicknessMm * StagePrestressCreepMetresPerMillimetre;
    input.shrinkAge = data.shrinkAge;
    input.loadAge = tensionedDay - data.castDay;
    if (!(input.loadAge > 0.0)) {
        RefuseAge(tendon, point.element, input.loadAge);
        return false;
    }
    if (ComputeTendonCreepShrinkage(input, day - data.castDay, out)) return true;
    Refuse(tendon, "的收缩徐变数据缺失或超出规范范围", point.element);
    return false;
}

bool StagePrestressCreep::Loss(int tendon, double modulus, double tensionedDay,
                               const std::vector<const StagePrestressSectionPoint*>& crossings, size_t count,
                               double day, std::vector<double>& out) {
    bool refused = false;
    const bool computed = Loss(tendon, modulus, tensionedDay, crossings, count, day, out, refused);
    if (refused) RecordRefused(tendon);
    return computed;
}

bool StagePrestressCreep::Loss(int tendon, double modulus, double tensionedDay,
                               const std::vector<const StagePrestressSectionPoint*>& crossings, size_t count,
                               double day, std::vector<double>& out, bool& refused) const {
    refused = false;
    out.assign(count, 0.0);
    // Refused once, a tendon is not computed again.
    if (!m_wanted || m_refused.count(tendon) != 0) {
        out.clear();
        return false;
    }
    if (m_railway) {
        RefuseRailway(tendon);
        refused = true;
        out.clear();
        return false;
    }
    std::vector<int> seen(count, 0);
    for (const StagePrestressSectionPoint* crossing : crossings) {
        if (!crossing || crossing->point >= count) continue;
        double loss = 0.0;
        if (!CrossingLoss(tendon, *crossing, modulus, tensionedDay, day, loss)) {
            refused = true;
            out.clear();
            return false;
        }
        out[crossing->point] += loss;
        ++seen[crossing->point];
    }
    for (size_t i = 0; i < count; ++i) {
        if (seen[i] > 0) out[i] /= seen[i];
    }
    return true;
}

}  // namespace solver
