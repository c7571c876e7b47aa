#include "resulthub/records/effects/VnAdjustEffect.h"

#include <algorithm>

#include "platform/hostlink/HostLink.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/vnelasticstress/CalcPointSingleStress.h"

namespace {

// The cable-force adjustment's property code.
constexpr int AdjustCableForceProp = 10;

// A case whose result field is not the total asks for its stage alone.
bool AdjustIsOneStage(const Vn::LoadCase& loadCase) { return loadCase.m_nSubIndex != 0; }

template <class Pair>
void AddAdjustExtreme(const Pair& pair, bool max, double out[6]) {
    const auto& extreme = max ? pair.first : pair.second;
    for (int component = 0; component < 6; ++component) out[component] += extreme[component];
}

template <class Record>
void AddAdjustProperty(const Record& record, bool max, Vn::VN_LOAD_PROP prop, double out[6]) {
    switch (static_cast<int>(prop)) {
    case Vn::LOAD_PRESTRESS_TOTAL:
        AddAdjustExtreme(record.m_Total, max, out);
        break;
    case Vn::LOAD_PRESTRESS_PRIMARY:
        AddAdjustExtreme(record.m_Primary, max, out);
        break;
    case Vn::LOAD_PRESTRESS_SECONDARY:
        AddAdjustExtreme(record.m_Secondary, max, out);
        break;
    case AdjustCableForceProp:
        AddAdjustExtreme(record.m_Cable, max, out);
        break;
    case Vn::LOAD_OTHER:
        AddAdjustExtreme(record.m_Total, max, out);
        AddAdjustExtreme(record.m_Cable, max, out);
        break;
    default:
        break;
    }
}

}  // namespace

namespace VnData {

VnAdjustForce& VnAdjustForce::operator+=(const VnAdjustForce& other) {
    m_Primary += other.m_Primary;
    m_Total += other.m_Total;
    m_Secondary += other.m_Secondary;
    m_Cable += other.m_Cable;
    return *this;
}

VnAdjustDisplace& VnAdjustDisplace::operator+=(const VnAdjustDisplace& other) {
    m_Primary += other.m_Primary;
    m_Total += other.m_Total;
    m_Secondary += other.m_Secondary;
    m_Cable += other.m_Cable;
    return *this;
}

VnAdjustIncreEffect& VnAdjustIncreEffect::operator+=(const VnAdjustIncreEffect& other) {
    m_Force += other.m_Force;
    m_Displace += other.m_Displace;
    return *this;
}

bool VnAdjustIncreEffect::Find(VnAdjustForce& out) const {
    out = m_Force;
    return true;
}

bool VnAdjustIncreEffect::Find(VnAdjustDisplace& out) const {
    out = m_Displace;
    return true;
}

bool VnAdjustIncreEffect::GetEffect(bool max, Vn::VN_LOAD_PROP prop, bool force, double out[6]) const {
    std::fill(out, out + 6, 0.0);
    if (force) {
        AddAdjustProperty(m_Force, max, prop, out);
    } else {
        AddAdjustProperty(m_Displace, max, prop, out);
    }
    return true;
}

bool VnAdjustIncreEleEffects::GetAdjustOneStageEffect(bool max, Vn::VN_LOAD_PROP prop, unsigned stage, bool force,
                                                      double out[6]) const {
    VnAdjustIncreEffect key;
    key.m_nStage = stage;
    const auto found = m_setEffect.find(key);
    return found != m_setEffect.end() && found->GetEffect(max, prop, force, out);
}

bool VnAdjustIncreEleEffects::GetAdjustStageSumEffect(bool max, Vn::VN_LOAD_PROP prop, unsigned stage, bool force,
                                                      double out[6]) const {
    std::fill(out, out + 6, 0.0);
    for (const VnAdjustIncreEffect& increment : m_setEffect) {
        if (stage != 0 && increment.m_nStage > stage) break;
        double values[6];
        increment.GetEffect(max, prop, force, values);
        for (int component = 0; component < 6; ++component) out[component] += values[component];
    }
    return true;
}

bool VnAdjustIncreEleEffects::GetAdjustEffect(bool max, const Vn::LoadCase& loadCase, bool force,
                                              double out[6]) const {
    if (AdjustIsOneStage(loadCase)) {
        return GetAdjustOneStageEffect(max, loadCase.m_eLoadProp, loadCase.m_nStageNo, force, out);
    }
    return GetAdjustStageSumEffect(max, loadCase.m_eLoadProp, loadCase.m_nStageNo, force, out);
}

VnAdjustIncreEleEffects& VnAdjustIncreEleEffects::operator+=(const VnAdjustIncreEleEffects& other) {
    for (const VnAdjustIncreEffect& increment : other.m_setEffect) {
        auto held = m_setEffect.find(increment);
        if (held == m_setEffect.end()) {
            m_setEffect.insert(increment);
            continue;
        }
        // The stage, the set's key, stays as it is; only the values change.
        auto node = m_setEffect.extract(held);
        node.value() += increment;
        m_setEffect.insert(std::move(node));
    }
    return *this;
}

namespace {

// The stage's force of the property at the element end the maximum flag
// picks; zero when the stage has no increment.
Force AdjustStageForce(const VnAdjustIncreEleEffects& effects, bool max, Vn::VN_LOAD_PROP prop, unsigned stage) {
    double values[6] = {0, 0, 0, 0, 0, 0};
    Force force;
    if (effects.GetAdjustOneStageEffect(max, prop, stage, true, values)) {
        for (int component = 0; component < 6; ++component) force[component] = values[component];
    }
    return force;
}

}  // namespace

bool VnAdjustIncreEleStresses::GetAdjustStress(const CVnResultHub* post, const _FemModel* model,
                                               const Vn::LoadCase& loadCase, Stress& out) const {
    const bool done = AdjustIsOneStage(loadCase) ? GetAdjustOneStageStress(post, loadCase, out)
                                                 : GetAdjustStageSumStress(post, model, loadCase, out);
    if (done) out.Normalize(m_bMax != 0);
    return done;
}

bool VnAdjustIncreEleStresses::GetAdjustOneStageStress(const CVnResultHub* post, const Vn::LoadCase& loadCase,
                                                       Stress& out) const {
    if (!m_Effects.m_pElement) return false;
    out = Stress(m_StressPoint.IsMainPoint() != 0);
    const Force force = AdjustStageForce(m_Effects, m_bMax != 0, loadCase.m_eLoadProp, loadCase.m_nStageNo);
    VnPointAssistStressAll assist;
    return CalcPointSingleStress(post, *m_Effects.m_pElement, loadCase, force, m_StressPoint, m_bMax != 0, out,
                                 assist);
}

bool VnAdjustIncreEleStresses::GetAdjustStageSumStress(const CVnResultHub* post, const _FemModel*,
                                                       const Vn::LoadCase& loadCase, Stress& out) const {
    if (!m_Effects.m_pElement) return false;
    out = Stress(m_StressPoint.IsMainPoint() != 0);
    if (loadCase.m_eStageType == Vn::STAGE_NONE) {
        vn_print_info(hostlink::kMessageWarning, "查询阶段未知");
        return false;
    }
    for (const VnAdjustIncreEffect& increment : m_Effects.m_setEffect) {
        // A construction stage takes the increments up to its own; the
        // operation stage, and the stages after it, every increment.
        if (loadCase.m_eStageType == Vn::STAGE_CONSTRUCTION && increment.m_nStage > loadCase.m_nStageNo) continue;
        const Force force = AdjustStageForce(m_Effects, m_bMax != 0, loadCase.m_eLoadProp, increment.m_nStage);
        Vn::LoadCase stageCase = loadCase;
        Stress stress(m_StressPoint.IsMainPoint() != 0);
        VnPointAssistStressAll assist;
        if (!CalcPointSingleStress(post, *m_Effects.m_pElement, stageCase, force, m_StressPoint, m_bMax != 0, stress,
                                   assist)) {
            return false;
        }
        out += stress;
    }
    return true;
}

}  // namespace VnData
