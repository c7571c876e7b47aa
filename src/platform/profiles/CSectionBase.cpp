#include "platform/profiles/CSectionBase.h"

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
    default:
        return "计算失败,状态=" + std::to_string(status);
    }
}

void CSectionBase::SetPrintFunction(PrintFunction print) { g_sectionBasePrint = print ? print : SectionBaseHostPrint; }

void CSectionBase::Print(const std::string& text) { g_sectionBasePrint.load()(text.c_str()); }

bool CSectionBase::Report(int level, const std::string& text) const {
    return m_pMessageFunction != nullptr && m_pMessageFunction(level, text.c_str());
}
