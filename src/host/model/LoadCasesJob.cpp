#include "host/model/LoadCasesJob.h"

#include "host/Job.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/lookups/QueryLoadCases.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

void PrintCase(const Vn::LoadCase& item) {
    CString line;
    line.Format("%s\t%s\t%d\t%s %u\t%d", item.m_strName.GetString(), item.m_strLoadType.GetString(),
                static_cast<int>(item.m_eLoadProp), Vn::GetStageName(item.m_eStageType).GetString(), item.m_nStageNo,
                item.m_bStageCreep);
    PrintLine(line);
}

}  // namespace

bool RunLoadCasesJob(const std::vector<CString>& given) {
    std::vector<CString> arguments;
    bool sorted = false;
    for (const CString& argument : given) {
        if (argument == "--sorted") {
            sorted = true;
        } else {
            arguments.push_back(argument);
        }
    }
    if (arguments.size() < 3 || arguments.size() > 4) {
        vn_print_info(hostlink::kMessageError, "用法: loadcases FILE.vnr MODEL KIND [NUMBER] [--sorted]");
        FailUsage();
        return false;
    }
    const int kind = ParseStageKind(arguments[2]);
    if (kind == 0) {
        vn_print_info(hostlink::kMessageError, "阶段类型\"%s\"不是1到5或阶段名称", arguments[2].GetString());
        return false;
    }
    int number = 0;
    if (arguments.size() > 3 && !ParseInt(arguments[3], number)) {
        vn_print_info(hostlink::kMessageError, "阶段号\"%s\"不是整数", arguments[3].GetString());
        return false;
    }
    const CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    // A numbered kind lists the cases of one of its stages: without a number
    // it would list those of a stage 0 that no model has.
    const bool numbered = kind == Vn::STAGE_CONSTRUCTION || kind == Vn::STAGE_EARTHQUAKE;
    if (numbered && arguments.size() < 4) {
        vn_print_info(hostlink::kMessageError, "%s阶段的荷载工况需要阶段号NUMBER",
                      Vn::GetStageName(static_cast<Vn::STAGE_TYPE>(kind)).GetString());
        return false;
    }
    if (!IsStageInModel(*model, kind, number, arguments.size() > 3 ? arguments[3] : CString("0"))) return false;
    std::vector<Vn::LoadCase> list;
    model->GetLoadCaseList(FemModelIndex(kind, number, 0), list);
    if (sorted) SortCase(model, static_cast<Vn::STAGE_TYPE>(kind), list);
    PrintLine("名称\t荷载类型\t荷载性质\t阶段\t阶段徐变");
    for (const Vn::LoadCase& item : list) PrintCase(item);
    CString count;
    count.Format("共%d个荷载工况", static_cast<int>(list.size()));
    PrintLine(count);
    return true;
}

}  // namespace host
