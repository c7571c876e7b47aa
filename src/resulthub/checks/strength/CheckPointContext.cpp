#include "resulthub/checks/strength/CheckPointContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/common/FileNameTools.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/records/strengths/StrengthCalcOptions.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/strength/ShearStrengthCalc.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/checks/strength/StrengthCheckCodes.h"

namespace VnData {

namespace {

constexpr double kPointZero = 1e-30;
constexpr double kFallbackProjection = 1.8;
// Halving the bracket this often brings any component's element below the
// 1 mm the search asks for.
constexpr int kBisectDepth = 60;

bool IsZero(double value) { return std::fabs(value) <= kPointZero; }

}  // namespace

CheckPointContext::CheckPointContext(CVnResultHub* hub, const _CompFemModel* component, const CVNF_Model* femModel,
                                     Vn::STAGE_TYPE stageType, unsigned stage, const CString& comb)
    : m_pHub(hub), m_pCompModel(component), m_pFemModel(femModel), m_nStageType(stageType), m_strComb(comb),
      m_nStageNo(stage) {
    m_Comb.m_eStageType = stageType;
    m_Comb.m_strName = comb;
    m_Comb.m_nStageNo = static_cast<int>(stage);
}

void CheckPointContext::SetPoint(double position, int side, bool maximum) {
    m_dPos = position;
    m_nSide = side;
    m_bMax = maximum;
    m_Comb.m_nEnvelopeIndex = maximum ? 5 : 6;
    m_dCompXi = -1.0;
    m_dAngle = 0.0;
}

bool CheckPointContext::TakeHeights(double leftMoment, double rightMoment) {
    const int stage = m_nStageType == Vn::STAGE_CONSTRUCTION ? static_cast<int>(m_nStageNo) : 0;
    const CVnCheckSection* left = m_pHub->GetCheckSection(m_nElement, true, stage, true);
    const CVnCheckSection* right = m_pHub->GetCheckSection(m_nElement, false, stage, true);
    if (!left || !right) return false;
    const double h0Left = left->GetValidHeight(leftMoment > 0.0, m_bXOZ);
    const double h0Right = right->GetValidHeight(rightMoment > 0.0, m_bXOZ);
    if (IsZero(m_dRel)) {
        m_dH0 = h0Left;
        m_dH = left->GetHeight(m_bXOZ);
    } else if (IsZero(m_dRel - 1.0)) {
        m_dH0 = h0Right;
        m_dH = right->GetHeight(m_bXOZ);
    } else {
        m_dH0 = h0Left + m_dRel * (h0Right - h0Left);
        m_dH = left->GetHeight(m_bXOZ) + m_dRel * (right->GetHeight(m_bXOZ) - left->GetHeight(m_bXOZ));
        if (leftMoment * rightMoment < 0.0) {
            VnWarn("抗剪计算: 单元%d的左端和右端受压侧不一致,插值计算的h0可能不准确", static_cast<int>(m_nElement));
        }
    }
    return true;
}

bool CheckPointContext::Setup(bool interpolate) {
    if (!m_pHub || !m_pCompModel) return false;
    unsigned id = 0;
    const double t = m_pCompModel->FindElementAtPosition(m_nSide == 1, m_pHub, m_dPos, id);
    if (t < 0.0) return false;
    if (interpolate) {
        const int stage = m_nStageType == Vn::STAGE_CONSTRUCTION ? static_cast<int>(m_nStageNo) : 0;
        const CVnCheckSection* left = m_pHub->DirectGetCheckSection(id, true, stage);
        const CVnCheckSection* right = m_pHub->DirectGetCheckSection(id, false, stage);
        if (!left || !right) return false;
        m_Section.FromInterpolate(*left, *right, t);
    }
    m_nElement = id;
    m_dRel = t;
    ForcePair forces;
    if (!m_pHub->GetCombForce(id, m_Comb, forces)) return false;
    const int momentIndex = m_bXOZ ? kForceMy : kForceMz;
    const int shearIndex = m_bXOZ ? kForceQz : kForceQy;
    const double leftMoment = forces.first[momentIndex] / kKilo;
    const double rightMoment = forces.second[momentIndex] / kKilo;
    const double leftShear = forces.first[shearIndex] / kKilo;
    const double rightShear = forces.second[shearIndex] / kKilo;
    if (IsZero(t) || IsZero(t - 1.0)) {
        m_dM = m_nSide == 1 ? rightMoment : leftMoment;
        m_dV = m_nSide == 1 ? rightShear : leftShear;
    } else {
        m_dM = leftMoment + t * (rightMoment - leftMoment);
        m_dV = leftShear + t * (rightShear - leftShear);
    }
    if (!interpolate) return true;
    if (!TakeHeights(leftMoment, rightMoment)) return false;
    double ratio = IsZero(m_dV) || IsZero(m_dH0) ? (m_dM >= 0.0 ? kLargestSpanRatio : -kLargestSpanRatio)
                                                 : m_dM / m_dV / (m_dH0 * 0.001);
    ratio = std::clamp(ratio, -kLargestSpanRatio, kLargestSpanRatio);
    m_dC = 0.6 * ratio * m_dH0;
    return true;
}

double CheckPointContext::Distance(int side, double position) {
    const double point = m_dPos;
    const int pointSide = m_nSide;
    m_dPos = position;
    m_nSide = side;
    const bool found = Setup(true);
    if (found) m_nCompElement = m_nElement;
    m_dPos = point;
    m_nSide = pointSide;
    // A position without design values takes part in no bracket.
    return found ? position - m_dC - point : std::numeric_limits<double>::quiet_NaN();
}

double CheckPointContext::Bisect(double a, double b) { return Bisect(a, b, 0); }

double CheckPointContext::Bisect(double a, double b, int depth) {
    if (std::fabs(a - b) < 1.0 || depth >= kBisectDepth) {
        const double f = Distance(1, a);
        return std::isnan(f) || std::fabs(f) > 1.0 ? -a : a;
    }
    const double mid = (a + b) / 2.0;
    const double fa = Distance(0, a);
    const double fm = Distance(1, mid);
    return fa * fm <= 0.0 ? Bisect(a, mid, depth + 1) : Bisect(mid, b, depth + 1);
}

bool CheckPointContext::LocateCrack() {
    const double x = m_dPos;
    if (!Setup(false)) return false;
    const double m0 = m_dM;
    const double v0 = m_dV;
    m_nSign = IsZero(m0) ? 0 : (m0 > 0.0 ? 1 : -1);
    m_dPointMoment = m0;
    if (m0 * v0 == 0.0) return false;
    const bool rightwards = m0 * v0 > 0.0;
    std::vector<std::pair<bool, double>> ends;
    m_pCompModel->GetPositionsBeyond(m_pHub, x, !rightwards, ends);
    if (ends.empty()) return false;
    // Nearest first, so that the crack ends at the first root from x.
    std::stable_sort(ends.begin(), ends.end(), [x](const auto& first, const auto& second) {
        return std::fabs(first.second - x) < std::fabs(second.second - x);
    });
    m_dCompXi = -1.0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double first = Distance(ends[i].first ? 1 : 0, ends[i].second);
        const double second = Distance(ends[i + 1].first ? 1 : 0, ends[i + 1].second);
        if (first * second <= 0.0) {
            m_dCompXi = Bisect(std::min(ends[i].second, ends[i + 1].second), std::max(ends[i].second, ends[i + 1].second));
            break;
        }
    }
    if (m_dCompXi < 0.0) {
        // No root: the fallback projection from the check point's own depth,
        // and the section and design values at that crack's compressed end,
        // as a root leaves them, never those of the last position tried.
        m_Section = CVnCheckSection();
        if (!Setup(true)) return false;
        const double projection = kFallbackProjection * m_dH0;
        m_dCompXi = rightwards ? x + projection : x - projection;
        m_Section = CVnCheckSection();
        if (std::isnan(Distance(m_nSide, m_dCompXi))) return false;
        m_dC = projection;
    }
    const double r = 0.8;
    // The projection's size gives the crack's slope; its side comes from
    // the signs below alone. C keeps the sign of M / V, and with it a0 would
    // turn a crack whose moment and shear differ in sign away from the
    // check point, gathering the steel of a crack mirrored about its
    // compressed end rather than of the one the range gives.
    const double a0 = std::atan2(std::fabs(m_dC), r * m_dH0 + m_dH - m_dH0);
    const double s1 = m0 > 0.0 ? -1.0 : 1.0;
    const double s2 = v0 > 0.0 ? -1.0 : 1.0;
    m_dAngle = s1 * std::numbers::pi / 2 + s2 * a0;
    return m_dCompXi > 0.0;
}

bool CheckPointContext::CalcSection(const ShearRun& run, CheckSectShearStrength& record) {
    const double x = m_dPos;
    // The crack's search places the section; one it cannot place must not
    // leave the last check point's section in its stead.
    m_Section = CVnCheckSection();
    if (!LocateCrack()) return false;
    const auto* component = dynamic_cast<const CVND_CurveComponent*>(m_pCompModel->m_pComponent);
    if (!component) return false;
    record.m_dCompXi = m_dCompXi;
    record.m_nCompElement = static_cast<int>(m_nCompElement);
    record.m_dCompressHeight = 0.2 * m_dH0;
    record.m_dSectHeight = m_dH;
    record.m_bUpperCompressed = m_nSign;
    record.m_dProjection = m_dC;
    const double low = std::min(m_dCompXi, x);
    const double high = std::max(m_dCompXi, x);
    record.m_dCrackRange[0] = low;
    record.m_dCrackRange[1] = high;
    record.m_dCrackAngle = m_dAngle;

    SectShearCalcOption option;
    option.m_Force[m_bXOZ ? kForceQz : kForceQy] = m_dV * kKilo;
    // The check point's moment tells the engine which side the crack
    // stretches, and so which steel reaches h0 and P: the side opposite the
    // compressed end the crack was searched for, even where the moment at
    // that end (prestress in it) has turned. Without it a hogging zone was
    // taken as sagging.
    option.m_Force[m_bXOZ ? kForceMy : kForceMz] = m_dPointMoment * kKilo;
    option.m_bXOZ = m_bXOZ;
    option.m_nCodeID = run.m_nCalcType;
    const CGuiFanShearFactors& factors = run.m_Factors;
    option.m_dCoef[0] = 1.0;
    // The factor of moments of opposite sign belongs to the zone of the
    // crack the point's moment sets, as its h0 does: a hogging crack keeps
    // the hogging factor where the moment at its compressed end has turned.
    if (m_dPointMoment > 0.0 && factors.m_dAlpha1Positive) option.m_dCoef[1] = *factors.m_dAlpha1Positive;
    if (m_dPointMoment <= 0.0 && factors.m_dAlpha1Negative) option.m_dCoef[1] = *factors.m_dAlpha1Negative;
    if (factors.m_dVerTendon) option.m_dCoef[4] = *factors.m_dVerTendon;

    std::vector<Vn::VnSteelTendonInfo> crossing;
    component->GetIntersectSteelTendon(m_bXOZ, crossing, m_dCompXi, m_dAngle, m_nSign == 1, 0.2 * m_dH0);
    bool crossingTendon = false;
    for (const Vn::VnSteelTendonInfo& item : crossing) {
        const double position = item.m_dShapePos;
        if (position < low || position > high) {
            VnTrace("忽略抗剪钢筋:X=%G超出裂缝范围[%G](%G~%G),xi=%G,Angle=%G,%s", position,
                    position < low ? low - position : position - high, low, high, x,
                    m_dAngle * 180.0 / std::numbers::pi, m_nSign == 1 ? "TOP" : "BOT");
        }
        // A bar's kind is 1; a tendon's is its layout instance.
        crossingTendon = crossingTendon || item.m_nKind != 1;
        m_Section.m_vecSteelTendonInfo.push_back(item);
    }
    const bool prestressed = (!m_Section.m_vecTendons.empty() || crossingTendon) && component->IsPreSteel() != 0;
    option.m_dCoef[2] = prestressed && factors.m_dAlpha2 ? *factors.m_dAlpha2 : 1.0;
    option.m_dCoef[3] = 1.1;
    option.m_dCoef[5] = 1.1;
    if (std::any_of(std::begin(option.m_dCoef), std::end(option.m_dCoef),
                    [](double factor) { return std::fabs(factor) <= 1e-6; })) {
        return false;
    }
    option.m_dSectionHeight = m_Section.GetHeight(true);
    const CVNF_Element* element = m_pFemModel ? m_pFemModel->GetFemElement(m_nElement) : nullptr;
    option.m_dSpan = m_pHub->GetElementValidSpan(element, true);
    option.m_CombCase = m_Comb;
    std::vector<std::pair<int, bool>> ends;
    if (m_pFemModel) component->GetRangeElements(*m_pFemModel, low - kRangeMargin, high + kRangeMargin, ends);
    // A crack that ends inside the point's own element holds none of the
    // element's ends, yet its shear runs between them: without them the
    // largest shear in the crack would read 0.
    const int own = static_cast<int>(m_nElement);
    if (m_pFemModel && std::none_of(ends.begin(), ends.end(), [own](const auto& end) { return end.first == own; })) {
        ends.emplace_back(own, true);
        ends.emplace_back(own, false);
    }
    if (high > low) m_Section.FillVerSteel(low, high, component);
    // The check point's design values are in kN; its record holds them in N
    // like the resistances it is compared with.
    record.m_dMaxShearInCrack = m_dV * kKilo;
    if (run.m_nCalcType == 5 && m_pFemModel) {
        // The crack starts at its point: a range that finds no larger shear
        // (none at all where it runs past the component's end) keeps the
        // point's own.
        const double ranged = m_pHub->GetRangeMaxShear(static_cast<int>(m_nElement),
                                                       const_cast<CVNF_Model*>(m_pFemModel), low, high, m_Comb, ends,
                                                       m_bXOZ);
        if (std::fabs(ranged) > std::fabs(record.m_dMaxShearInCrack)) record.m_dMaxShearInCrack = ranged;
    }
    record.m_dShear = m_dV * kKilo;
    CSectChecker checker(m_pHub, nullptr);
    checker.m_pElement = element;
    checker.m_strStructName = component->GetName();
    const CString path = DetailPath(x);
    if (path.IsEmpty()) {
        record.m_bValid = checker.GetSectShear(&m_Section, option, record);
        return record.m_bValid;
    }
    record.m_strDetailPath = path;
    option.m_strName = path;
    checker.m_bDetail = true;
    CString file;
    file.Format("%s.%s", path.GetString(), GetReportFileExtension());
    VnMsgFileDirect redirect{std::string(file.GetString())};
    PrintDetailHead(option, low, high);
    record.m_bValid = checker.GetSectShear(&m_Section, option, record);
    PrintShearDetailResult(record);
    return record.m_bValid;
}

CString CheckPointContext::DetailPath(double x) const {
    if (!m_pHub->GetTestConfigure().IsEnabled("斜截面强度", 0) || !m_pHub->IsTargetElement(Vn::STAGE_OPERATION, x)) {
        return CString();
    }
    CString folder;
    m_pHub->GetModelFolder(folder);
    // Each side of the check point has a file of its own, and the
    // combination's name must not lead it out of the model folder.
    CString path;
    path.Format("%s/斜截面强度阶段[%u]平面[%s]位置[%.0f]%s截面组合[%s]%s剪力", folder.GetString(), m_nStageNo,
                m_bXOZ ? "XOZ" : "XOY", x, SideName(m_nSide == 1), SanitizeFileName(m_strComb).GetString(),
                m_bMax ? "Max" : "Min");
    return path;
}

void CheckPointContext::PrintDetailHead(const SectShearCalcOption& option, double low, double high) const {
    if (!CVnResultHub::IsXmlFormat()) {
        VnPrint("弯矩M: %f\n", m_dM);
        VnPrint("剪力V: %f\n", m_dV);
        VnPrint("异号弯矩影响系数: %f\n", option.m_dCoef[1]);
        VnPrint("预应力提高系数: %f\n", option.m_dCoef[2]);
        VnPrint("抗剪下限提高系数: %f\n", option.m_dCoef[0]);
        VnPrint("竖向预应力筋折减系数: %f\n", option.m_dCoef[4]);
        return;
    }
    PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
    PrintXmlReportLine("<Root>\n");
    PrintXmlReportLine("<基本参数>\n");
    PrintXmlReportLine("<弯矩设计值>%G</弯矩设计值>\n", m_dM);
    PrintXmlReportLine("<剪力设计值>%G</剪力设计值>\n", m_dV);
    PrintXmlReportLine("<异号弯矩影响系数>%f</异号弯矩影响系数>\n", option.m_dCoef[1]);
    PrintXmlReportLine("<预应力提高系数>%f</预应力提高系数>\n", option.m_dCoef[2]);
    PrintXmlReportLine("<抗剪下限提高系数>%f</抗剪下限提高系数>\n", option.m_dCoef[0]);
    PrintXmlReportLine("<竖向预应力筋折减系数>%f</竖向预应力筋折减系数>\n", option.m_dCoef[4]);
    PrintXmlReportLine("<斜裂缝范围>%G~%G</斜裂缝范围>\n", low, high);
    PrintXmlReportLine("</基本参数>\n");
    PrintXmlReportLine("<验算中间数据>\n");
}

}  // namespace VnData
