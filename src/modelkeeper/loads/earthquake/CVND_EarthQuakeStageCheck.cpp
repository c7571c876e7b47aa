// The data checks of an earthquake stage before its analysis.
#include <map>
#include <set>

#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The shortest output interval, in analysis steps.
constexpr double kEarthQuakeCheckOutputStep = 1.0;

// Names come from the user: the message is printed as it is.
void EarthQuakeCheckError(const CString& text) { vn_print_info(hostlink::kMessageError, "%s", text.GetString()); }

}  // namespace

int CVND_EarthQuakeStage::Check() const {
    const CString stage = GetName();
    std::set<CString> hingeNodes;
    for (const CVND_PlasticHinge& hinge : m_ModelModify.m_vecPlasticHinge) {
        if (hingeNodes.insert(hinge.m_Node.m_strExpression).second) continue;
        EarthQuakeCheckError("地震阶段[" + stage + "]重复添加塑性铰[" + hinge.m_name + "], 同一位置只能定义一个塑性铰。");
    }
    for (const CVND_EarthQuakeSupplementSeismicForce& force : m_vecSupplementSeismicForce) {
        for (const CVND_LinearLoad& load : force.m_vecLinearLoad) {
            if (load.m_StartPos.m_strExpression == load.m_EndPos.m_strExpression)
                EarthQuakeCheckError("地震阶段[" + stage + "]中补充地震力[" + force.m_sLoadCase +
                                     "]线性荷载的起点和终点重合");
        }
    }
    for (const CVND_EarthQuakeTimeHistory& history : m_vecTimeHistory) {
        if (history.m_dOutputStepTime < kEarthQuakeCheckOutputStep)
            EarthQuakeCheckError("地震阶段[" + stage + "]中时程分析[" + history.m_sLoadCase +
                                 "]的输出间隔步数必须大于0");
    }
    std::set<CString> caseNames;
    for (const CVND_PushOver& pushOver : m_vecPushOver) {
        if (caseNames.insert(pushOver.m_sLoadCase).second) continue;
        EarthQuakeCheckError("地震阶段[" + stage + "]中Pushover分析工况不可重名");
        break;
    }
    std::map<CString, int> waveNames;
    for (const CVND_SeismicWave& wave : m_vecSeismicWave) ++waveNames[wave.m_strName];
    for (const auto& [name, count] : waveNames) {
        if (count > 1) vn_print_info(hostlink::kMessageWarning, "地震波[%s]名称重复%d次。", name.GetString(), count - 1);
    }
    return 1;
}
