#include "host/analysis/SubstructureJob.h"
#include "host/FigureText.h"

#include <cstdint>

#include "host/Job.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/analysis/RecalcJob.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/hostlink/HostLink.h"
#include "platform/pierbase/Result.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

// The record's forces in kN and moments in kN·m, to the N and N·m, a zero
// printed as 0.
CString Shown(double value, const char* unit) { return TrimmedText(value, 3) + " " + unit; }

void PrintGroups(const char* title, const std::vector<vn_substructure::Load>& groups) {
    for (const vn_substructure::Load& group : groups) {
        for (const vn_substructure::UserLoad& load : group.m_vecUserLoad) {
            for (const vn_substructure::ForceRecord& force : load.m_vecForce) {
                CString line;
                line.Format("  %s %s %s%d: N=%s Qy=%s Qz=%s T=%s My=%s Mz=%s", title, load.m_strName.GetString(),
                            force.m_bSupport ? "支座" : "单元", force.m_bSupport ? force.m_nSupportID : force.m_nElementID,
                            Shown(force.m_dForce[0], "kN").GetString(), Shown(force.m_dForce[1], "kN").GetString(),
                            Shown(force.m_dForce[2], "kN").GetString(), Shown(force.m_dForce[3], "kN·m").GetString(),
                            Shown(force.m_dForce[4], "kN·m").GetString(), Shown(force.m_dForce[5], "kN·m").GetString());
                PrintLine(line);
            }
        }
    }
}

}  // namespace

bool RunSubstructureJob(const std::vector<CString>& given) {
    std::vector<CString> arguments;
    CString subName;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "--sub" && i + 1 < given.size()) {
            subName = given[++i];
        } else {
            arguments.push_back(given[i]);
        }
    }
    int stage = 0;
    const int kind = arguments.size() > 2 ? ParseStageKind(arguments[2]) : 0;
    if (arguments.size() < 5 || kind == 0 || !ParseInt(arguments[3], stage) || stage < 0) {
        vn_print_info(hostlink::kMessageError,
                      "用法: substructure FILE.vnr MODEL KIND STAGE COMPONENT... [--sub NAME], KIND为1到5或阶段名称, "
                      "STAGE为阶段号");
        // Too few arguments is a command line of a form the usage lacks; a
        // kind or stage number that names nothing is a value the job refuses.
        if (arguments.size() < 5) FailUsage();
        return false;
    }
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    // The model as the post-processing saw it (its stage models made, in
    // memory where the project holds none) before a post-processor is bound
    // to it.
    if (!model || !EnsureStageModels(*model)) return false;
    const std::uint64_t digest = model->GetDesignDigest();
    auto* hub = model ? dynamic_cast<CVnResultHub*>(model->GetResultHubBase()) : nullptr;
    if (!hub || !hub->IsSubstructureResultCurrent(digest)) return false;
    const std::vector<CString> components(arguments.begin() + 4, arguments.end());
    if (!hub->ReloadSubstructureResult(components, kind, stage, subName)) {
        vn_print_info(hostlink::kMessageError,
                      "模型\"%s\"没有所给构件在该阶段的下部结构计算结果: 模型文件夹中的下部结构文件 (.vnsam) 经 postprocess 计算后才有",
                      arguments[1].GetString());
        return false;
    }
    for (const vn_substructure::Component& component : hub->substructure_result()->GetComponents()) {
        CString line;
        line.Format("构件[%s] %s阶段(%d): %s", component.m_strName.GetString(),
                    Vn::GetStageName(static_cast<Vn::STAGE_TYPE>(kind)).GetString(), stage,
                    component.m_bChecked ? "已验算" : "未作验算, 仅有荷载");
        PrintLine(line);
        PrintGroups("汽车", component.m_vecVehicleLoad);
        PrintGroups("阶段", component.m_vecStageLoad);
    }
    return true;
}

}  // namespace host
