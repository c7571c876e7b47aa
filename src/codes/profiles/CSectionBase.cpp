#include "codes/profiles/CSectionBase.h"

#include <atomic>

#include "platform/hostlink/HostLink.h"

namespace {

void SectionBaseHostPrint(const char* text) { vn_print_info(hostlink::kMessageInformation, "%s", text); }

std::atomic<CSectionBase::PrintFunction> g_sectionBasePrint{SectionBaseHostPrint};

}  // namespace

std::string CSectionBase::getErrorInfo(int status) {
    switch (status) {
    case analyzeSuccess:
        return "计算成功";
    case analyzeNotComputed:
        return "截面轮廓或材料数据不全,未能计算";
    case analyzeUncollected:
        return "本规范的该项计算未收录";
    case analyzeCrackRingSection:
        return "未计算: 环形截面的裂缝宽度规范没有计算公式";
    case analyzeCrackCircleNotCompressed:
        return "未计算: 圆形截面的裂缝宽度公式只适用于偏心受压构件, 受弯和受拉的圆形截面没有计算公式";
    case analyzeCrackCircleTendons:
        return "未计算: 圆形截面的裂缝宽度公式只适用于钢筋混凝土构件, 配有预应力钢筋的圆形截面没有计算公式";
    case analyzeCrackNoFarBars:
        return "未计算: 偏心受拉构件离轴向拉力较远一侧没有钢筋, 无法按该侧钢筋取矩求钢筋应力";
    case analyzeStrengthOneCrossing:
        return "未计算: 设计内力的作用线只与承载力曲线相交一次, 另一侧的抗力无法确定";
    case analyzeTorsionPrestressTermOmitted:
        return "按钢筋混凝土构件计算 (偏于安全): 截面有普通钢筋, 其收缩徐变损失σl6不在截面记录中, "
               "JTG 3362-2018 5.5.1 的预应力影响项 0.05·Np0/A0·Wt 未计入, α2 取 1";
    default:
        return "计算失败,状态=" + std::to_string(status);
    }
}

void CSectionBase::SetPrintFunction(PrintFunction print) { g_sectionBasePrint = print ? print : SectionBaseHostPrint; }

void CSectionBase::Print(const std::string& text) { g_sectionBasePrint.load()(text.c_str()); }

bool CSectionBase::Report(int level, const std::string& text) const {
    return m_pMessageFunction != nullptr && m_pMessageFunction(level, text.c_str());
}
