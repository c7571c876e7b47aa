#include "resulthub/settings/CVnTestConfigure.h"

#include <unistd.h>

#include <cstdlib>
#include <tbb/task_arena.h>

#include "platform/common/StringTools.h"
#include "resulthub/settings/CVnIniReader.h"

namespace {

const char* const kLoadedKeys[] = {
    "内力组合",
    "应力组合",
    "正截面强度",
    "斜截面强度",
    "裂缝宽度",
    "计算选项界面",
    "内存使用",
    "倾覆验算",
    "支座内力组合",
    "并行数量",
    "效率测试",
    "钢结构截面验算",
    "输出验算位置",
    "主应力组合",
    "开裂应力",
    "主拉应力",
    "子截面内力组合",
    "位移组合",
    "纵向剪力组合",
    "计算日志",
    "组合工况过滤",
    "重新生成模型",
    "抗扭强度",
    "截面特征",
    "挠度计算",
    "钢筋应力幅",
    "截面组合后的内力组合",
    "截面组合后的位移组合",
    "组合算法",
    "箍筋间距验算",
    "弯矩曲率分析",
    "DebugCode",
    "配筋率计算",
    "塑性铰破坏状态",
    "阶段类型",
    "连接件",
    "穷举验算输出",
    "主应力组合中间测试结果",
    "弯矩曲率分析时用当前计算步的轴力",
    "Element",
    "EnumElement",
    "StageAll",
    "StageOpera",
    "StageImpact",
    "StageCon",
    "StageRare",
    "计算文件",
    "单项应力",
    "竖向预应力",
};

}  // namespace

std::span<const char* const> CVnTestConfigure::LoadedKeys() { return kLoadedKeys; }

void CVnTestConfigure::Initialize(const CString& fileName) {
    CVnIniReader reader;
    if (!fileName.IsEmpty()) reader.SetFileName(fileName);
    m_mapValues.clear();
    for (const char* key : kLoadedKeys) m_mapValues[key] = reader.ReadString(key);
}

int CVnTestConfigure::IsEnabled(const CString& key, int direct) const {
    if (direct != 0) return CVnIniReader().ReadInteger(CVnIniFile::kSection, key, 0);
    const auto found = m_mapValues.find(key);
    return found == m_mapValues.end() ? 0 : std::atoi(found->second);
}

int CVnTestConfigure::GetIntList(const CString& key, std::vector<int>& out, int direct) const {
    CString text;
    if (direct != 0) {
        text = CVnIniReader().ReadString(key);
    } else if (const auto found = m_mapValues.find(key); found != m_mapValues.end()) {
        text = found->second;
    }
    out.clear();
    for (const CString& token : string_tools::split_string(text, " ")) {
        for (const CString& number : string_tools::parser_qv_string(token)) out.push_back(std::atoi(number));
    }
    return out.empty() ? 0 : 1;
}

int CVnTestConfigure::GetParallelNum() const {
    const int count = IsEnabled("并行数量", 0);
    return count > 0 ? count : GetCpuCoreCount();
}

int CVnTestConfigure::GetCpuCoreCount() {
    // The cores this process may use (its affinity, the arena it runs in),
    // not the machine's: more groups than workers only queue.
    const int count = tbb::this_task_arena::max_concurrency();
    return count > 0 ? count : 1;
}

std::uint32_t CVnTestConfigure::GetMainThreadID() {
    // On Linux the main thread's id is the process id.
    return static_cast<std::uint32_t>(::getpid());
}
