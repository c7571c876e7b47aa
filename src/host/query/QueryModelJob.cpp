#include <charconv>
#include <string>

#include "host/Job.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/query/QueryJob.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"
#include "modelkeeper/query/lookups/QueryFunctions.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

// 1 to 5 or 100 as a number or as the stage's name; 0 for any other text.
int QueryModelJobStageType(const CString& text) {
    int type = 0;
    if (!ParseInt(text, type)) type = CQueryInnerDicTranslator::GetStageType(text);
    const bool known = (type >= Vn::STAGE_CONSTRUCTION && type <= Vn::STAGE_OVERLOAD) || type == Vn::STAGE_MODEL;
    return known ? type : 0;
}

// 1 to 9 as a number or as the object type's name; 0 for any other text.
int QueryModelJobObjectType(const CString& text) {
    int type = 0;
    if (!ParseInt(text, type)) type = CQueryInnerDicTranslator::GetObjType(text);
    return type >= 1 && type <= 9 ? type : 0;
}

void QueryModelJobPrintModels(const std::vector<CVNF_Model*>& models) {
    CString line;
    line.Format("阶段模型：%d个", static_cast<int>(models.size()));
    PrintLine(line);
    for (const CVNF_Model* model : models) {
        const FemModelIndex& index = model->GetFemModelIndex();
        line.Format("  {%d, %u, %u}", static_cast<int>(index.m_eStageType), index.m_nIndex, index.m_nPushOverID);
        PrintLine(line);
    }
}

void QueryModelJobPrintElements(const std::vector<CVNF_Element*>& elements) {
    CString line;
    line.Format("单元：%d个", static_cast<int>(elements.size()));
    PrintLine(line);
    for (const CVNF_Element* element : elements) {
        line.Format("  %u\t%s", element->GetFemID(), element->GetComponentName().GetString());
        PrintLine(line);
    }
}

void QueryModelJobPrintNames(const std::vector<CString>& names) {
    CString line;
    line.Format("对象名称：%d个", static_cast<int>(names.size()));
    PrintLine(line);
    for (const CString& name : names) PrintLine("  " + name);
}

// The components behind the selection, their check types and their
// normal-strength kind.
void QueryModelJobPrintChecks(CVNM_SynModel* model, Vn::STAGE_TYPE type, const std::vector<unsigned>& stages,
                              Vn::OBJECT_TYPE object, const CString& names) {
    PrintLine("相关构件：" +
              string_tools::merge_string(GetVNM_RelatedComponentNames(model, type, stages, object, names), ","));
    PrintLine("验算类型：" +
              string_tools::merge_string(GetRelatedComponentCheckTypes(model, type, stages, object, names), ","));
    PrintLine("正截面强度类型：" + GetRelatedComponentNormalStrengthType(model, type, stages, object, names, CString()));
}

}  // namespace

bool RunQueryModelJob(const std::vector<CString>& allArguments) {
    // The switches may stand anywhere after the object type.
    std::vector<CString> arguments;
    bool listNames = false, listChecks = false;
    for (size_t position = 0; position < allArguments.size(); ++position) {
        const CString& argument = allArguments[position];
        if (position >= 5 && argument == "--names") listNames = true;
        else if (position >= 5 && argument == "--checks") listChecks = true;
        else arguments.push_back(argument);
    }
    if (arguments.size() > 6) {
        vn_print_info(hostlink::kMessageError, "query的参数\"%s\"多余", arguments[6].GetString());
        FailUsage();
        return false;
    }
    const int stageType = QueryModelJobStageType(arguments[2]);
    if (stageType == 0) {
        vn_print_info(hostlink::kMessageError, "阶段类型\"%s\"不是1到5、100或阶段名称", arguments[2].GetString());
        return false;
    }
    const int objectType = QueryModelJobObjectType(arguments[4]);
    if (objectType == 0) {
        vn_print_info(hostlink::kMessageError, "对象类型\"%s\"不是1到9或对象名称", arguments[4].GetString());
        return false;
    }
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    std::vector<unsigned> stages;
    if (!ParseStageList(*model, stageType, arguments[3], stages)) return false;
    const CString names = arguments.size() > 5 ? arguments[5] : CString();
    const auto type = static_cast<Vn::STAGE_TYPE>(stageType);
    const auto object = static_cast<Vn::OBJECT_TYPE>(objectType);

    PrintLine(model->m_QueryTable.m_QueryCache.GetModel() == model ? "查询缓存：已绑定" : "查询缓存：未绑定");
    QueryModelJobPrintModels(GetVNF_Models(model, type, stages));
    const std::vector<CVNF_Element*> elements = GetVNF_Elements(model, type, stages, object, names);
    QueryModelJobPrintElements(elements);
    PrintLine("子截面：");
    for (const auto& [index, name] : GetSubSectionIndexNameMap(elements)) {
        CString line;
        line.Format("  %d\t%s", index, name.GetString());
        PrintLine(line);
    }
    if (listNames) QueryModelJobPrintNames(GetAllObjectNameStr(model, object, type, stages));
    if (listChecks) QueryModelJobPrintChecks(model, type, stages, object, names);
    return true;
}

}  // namespace host
