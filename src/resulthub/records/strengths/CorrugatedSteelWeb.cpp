#include "resulthub/records/strengths/CorrugatedSteelWeb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/results/forces/Force.h"

namespace VnData {

namespace {

// Slenderness up to which the shear strength is reached unreduced, and the
// slope of the linear reduction beyond it.
constexpr double kPlasticSlenderness = 0.6;
constexpr double kReductionSlope = 0.614;

// A divisor not above zero means the web is not filled yet: the caller gets
// 0 and the trace names what was missing.
bool IsFilled(double divisor, const char* what) {
    if (divisor > 0.0) return true;
    VnTraceEx(__FILE__, __LINE__, "波形钢腹板的%s不大于0, 无法计算, 取0", what);
    return false;
}

double Reduced(double slenderness, double shearStrength) {
    if (slenderness <= kPlasticSlenderness) return shearStrength;
    return (1.0 - kReductionSlope * (slenderness - kPlasticSlenderness)) * shearStrength;
}

// τ from τy and the elastic buckling stress τe.
double FromBucklingStress(double bucklingStress, double shearStrength) {
    if (!IsFilled(bucklingStress, "弹性屈曲应力")) return 0.0;
    return Reduced(std::sqrt(shearStrength / bucklingStress), shearStrength);
}

const auto& WebFields() {
    using record_fields::Field;
    using Web = CorrugatedSteelWeb;
    static const auto table = record_fields::Fields(
        Field("m_b0", &Web::m_b0), Field("m_h0", &Web::m_h0), Field("m_t3", &Web::m_t3), Field("m_t4", &Web::m_t4),
        Field("m_tw", &Web::m_tw), Field("m_hw", &Web::m_hw), Field("m_aw", &Web::m_aw), Field("m_bw", &Web::m_bw),
        Field("m_cw", &Web::m_cw), Field("m_dw", &Web::m_dw), Field("m_n", &Web::m_n),
        Field("m_strMaterial", &Web::m_strMaterial));
    return table;
}

}  // namespace

void CorrugatedSteelWeb::From(const CVND_CorrugatedSteelWeb& definition, CVNM_SynModel* model) {
    m_b0 = definition.m_b0.GetValue();
    m_h0 = definition.m_h0.GetValue();
    m_t3 = definition.m_t3.GetValue();
    m_t4 = definition.m_t4.GetValue();
    m_tw = definition.m_tw.GetValue();
    m_hw = definition.m_hw.GetValue();
    m_aw = definition.m_aw.GetValue();
    m_bw = definition.m_bw.GetValue();
    m_cw = definition.m_cw.GetValue();
    m_dw = definition.m_dw.GetValue();
    m_n = definition.m_nWebCount;
    if (!model) return;
    if (const CVND_Material* material = model->GetMaterial().GetMaterial(definition.m_Material, CString())) {
        m_strMaterial = material->GetGuifanName();
    }
}

double CorrugatedSteelWeb::GetYita() const {
    if (!IsFilled(m_aw + m_cw, "直幅段与斜幅段长度之和aw+cw")) return 0.0;
    return (m_aw + m_bw) / (m_aw + m_cw);
}

double CorrugatedSteelWeb::GetTaum(double shear) const {
    if (!IsFilled(m_hw, "高度hw") || !IsFilled(m_tw, "厚度tw") || !IsFilled(m_n, "道数n")) return 0.0;
    return shear / (m_hw * m_tw) / m_n;
}

double CorrugatedSteelWeb::GetTaut(double torsion) const {
    if (!IsFilled(m_b0, "中线间距离b0") || !IsFilled(m_h0, "中线间距离h0") || !IsFilled(m_tw, "厚度tw")) return 0.0;
    const double ratio = m_h0 / m_b0;
    const double k = ratio <= 0.2 ? 0.0 : 0.4 * ratio - 0.06;
    return torsion * 1000.0 / (2.0 * m_h0 * m_b0 * m_tw * (1.0 + k));
}

double CorrugatedSteelWeb::GetTau(const Force& force) const { return GetTaum(force[2]) + GetTaut(force[3]); }

double CorrugatedSteelWeb::GetTaucrL(double poisson, double modulus, double shearStrength) const {
    double panel = std::max(m_aw, m_cw);
    if (m_hw <= panel) panel = m_hw;
    if (!IsFilled(m_hw, "高度hw") || !IsFilled(panel, "直幅段或斜幅段长度")) return 0.0;
    const double k = 4.0 + 5.34 * std::pow(m_hw / panel, 2);
    const double bucklingStress = k * std::numbers::pi * std::numbers::pi * modulus / (12.0 * (1.0 - poisson * poisson)) *
                                  std::pow(m_tw / m_hw, 2);
    return FromBucklingStress(bucklingStress, shearStrength);
}

double CorrugatedSteelWeb::GetTaucrG(double poisson, double modulus, double shearStrength) const {
    const double yita = GetYita();
    if (!IsFilled(yita, "η") || !IsFilled(m_tw, "厚度tw") || !IsFilled(m_hw, "高度hw")) return 0.0;
    const double tw3 = m_tw * m_tw * m_tw;
    const double dx = std::pow(modulus * tw3 / (12.0 * (1.0 - poisson * poisson)), 0.25);
    const double dy = std::pow(modulus * tw3 * (1.0 + std::pow(m_dw / m_tw, 2)) / (6.0 * yita), 0.75);
    const double bucklingStress = 36.0 * dx * dy / (m_hw * m_hw * m_tw);
    return FromBucklingStress(bucklingStress, shearStrength);
}

double CorrugatedSteelWeb::GetTauStability(double poisson, double modulus, double shearStrength) const {
    const double local = GetTaucrL(poisson, modulus, shearStrength);
    const double global = GetTaucrG(poisson, modulus, shearStrength);
    if (!IsFilled(local, "局部屈曲强度") || !IsFilled(global, "整体屈曲强度")) return 0.0;
    return 1.0 / std::pow(1.0 / std::pow(local, 4) + 1.0 / std::pow(global, 4), 0.25);
}

void CorrugatedSteelWeb::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, WebFields()); }

// A block cut short leaves the web as it was.
bool CorrugatedSteelWeb::Read(CVnBlockFile* file) {
    CorrugatedSteelWeb read;
    if (!record_fields::ReadBlockFields(file, read, WebFields())) return false;
    *this = read;
    return true;
}

void CorrugatedSteelWeb::Print() const {
    VnPrint("<波形钢腹板中线间的距离b0>%.6f</波形钢腹板中线间的距离b0>\n", m_b0);
    VnPrint("<顶底板中线间的距离h0>%.6f</顶底板中线间的距离h0>\n", m_h0);
    VnPrint("<顶板厚度t3>%.6f</顶板厚度t3>\n", m_t3);
    VnPrint("<底板厚度t4>%.6f</底板厚度t4>\n", m_t4);
    VnPrint("<厚度tw>%.6f</厚度tw>\n", m_tw);
    VnPrint("<竖直方向的高度hw>%.6f</竖直方向的高度hw>\n", m_hw);
    VnPrint("<直幅段长度aw>%.6f</直幅段长度aw>\n", m_aw);
    VnPrint("<斜幅段投影长度bw>%.6f</斜幅段投影长度bw>\n", m_bw);
    VnPrint("<斜幅段长度cw>%.6f</斜幅段长度cw>\n", m_cw);
    VnPrint("<波形的高度dw>%.6f</波形的高度dw>\n", m_dw);
    VnPrint("<道数n>%d</道数n>\n", m_n);
    VnPrint("<钢板的规范材料名称>%s</钢板的规范材料名称>\n", m_strMaterial.GetString());
}

}  // namespace VnData
