// "query FILE.vnr MODEL KIND [STAGE] --cases | --loads | --objects TYPE |
// --elements | --positions COMPONENT | --connections [KIND] | --hinges |
// --piers [BODIES]": the load cases, load names, objects, section positions,
// connection objects, plastic hinges and overturning piers a stage offers to
// result queries.
#include <charconv>
#include <string>

#include "host/Job.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/query/QueryJob.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

// "name\tload type\tcode\tstage kind\tstage number".
CString QueryListsCaseLine(const Vn::LoadCase& item) {
    CString line;
    line.Format("%s\t%s\t%d\t%d\t%u", item.m_strName.GetString(), item.m_strLoadType.GetString(),
                static_cast<int>(item.m_eLoadProp), static_cast<int>(item.m_eStageType), item.m_nStageNo);
    return line;
}

// A compound case is followed by its sub-cases, indented.
void QueryListsPrintCases(const std::vector<Vn::LoadCase>& cases) {
    for (const Vn::LoadCase& item : cases) {
        PrintLine(QueryListsCaseLine(item));
        for (const Vn::LoadCase& sub : item.m_vecSubCase) PrintLine("  " + QueryListsCaseLine(sub));
    }
}

// The kinds whose stages are named; a name they do not hold is refused
// rather than answered with empty lists.
bool QueryListsStageKnown(const CVNM_SynModel* model, const CString& kindName, const CString& stageName) {
    const QD::QD_STAGETYPE kind = CQueryDictionaryX::GetStageTypeEnum(kindName);
    const bool named = kind == QD::QD_STAGE_CONSTRUCTION || kind == QD::QD_STAGE_EARTHQUAKE;
    if (!named || CQueryDictionaryX::StageName2ID(model, kindName, stageName) != 0) return true;
    vn_print_info(hostlink::kMessageError, "模型中没有%s\"%s\"", kindName.GetString(), stageName.GetString());
    return false;
}

}  // namespace

bool IsQueryListsSwitch(const CString& argument) {
    return argument == "--cases" || argument == "--loads" || argument == "--objects" || argument == "--elements" ||
           argument == "--positions" || argument == "--connections" || argument == "--hinges" ||
           argument == "--piers";
}

bool RunQueryListsJob(const std::vector<CString>& allArguments) {
    std::vector<CString> arguments;
    CString list;
    // The object type of --objects, the component of --positions.
    CString listArgument;
    for (size_t position = 0; position < allArguments.size(); ++position) {
        const CString& argument = allArguments[position];
        if (!IsQueryListsSwitch(argument)) {
            arguments.push_back(argument);
            continue;
        }
        if (!list.IsEmpty() && list != argument) {
            vn_print_info(hostlink::kMessageError, "query只能给出--cases、--loads、--objects、--elements、--positions、--connections、--hinges、--piers之一");
            FailUsage();
            return false;
        }
        list = argument;
        // A connection kind may follow --connections; without one, all kinds.
        if (argument == "--connections" && position + 1 < allArguments.size() &&
            CQueryDictionaryX::GetConnectType(allArguments[position + 1]) != CONNECT_NONE)
            listArgument = allArguments[++position];
        // The bodies of --piers, separated by ","; without them, every body
        // of the stage's components.
        if (argument == "--piers" && position + 1 < allArguments.size() &&
            !IsQueryListsSwitch(allArguments[position + 1]))
            listArgument = allArguments[++position];
        if (argument != "--objects" && argument != "--positions") continue;
        if (position + 1 >= allArguments.size()) {
            vn_print_info(hostlink::kMessageError,
                          argument == "--objects" ? "--objects后缺少对象类型" : "--positions后缺少构件名");
            FailUsage();
            return false;
        }
        listArgument = allArguments[++position];
    }
    if (arguments.size() < 3 || arguments.size() > 4) {
        vn_print_info(hostlink::kMessageError, "query的参数个数不对，用法：query FILE.vnr MODEL KIND [STAGE] --cases | --loads | --objects TYPE | --elements | --positions COMPONENT | --connections [KIND] | --hinges | --piers [BODIES]");
        FailUsage();
        return false;
    }
    const CString& kindName = arguments[2];
    if (CQueryDictionaryX::GetStageTypeEnum(kindName) == QD::QD_STAGE_NONE) {
        CString kinds;
        for (const CString& name : CQueryDictionaryX::GetAllStageTypeStr()) kinds += (kinds.IsEmpty() ? "" : "、") + name;
        vn_print_info(hostlink::kMessageError, "查询阶段类型\"%s\"不存在，可选：%s", kindName.GetString(), kinds.GetString());
        return false;
    }
    int objectType = 0;
    if (list == "--objects") {
        const std::string digits = listArgument.str();
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, objectType);
        if (digits.empty() || error != std::errc() || stop != end)
            objectType = static_cast<int>(CQueryInnerDicTranslator::GetObjType(listArgument));
        if (objectType < 1 || objectType > 11) {
            vn_print_info(hostlink::kMessageError, "对象类型\"%s\"不是1到11或对象名称", listArgument.GetString());
            return false;
        }
    }
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    const CString stageName = arguments.size() > 3 ? arguments[3] : CString();
    if (!QueryListsStageKnown(model, kindName, stageName)) return false;
    if (list == "--objects") {
        for (const CString& name : CQueryDictionaryX::GetValidCompNameVec(
                 model, kindName, stageName, static_cast<Vn::OBJECT_TYPE>(objectType)))
            PrintLine(name);
    } else if (list == "--elements") {
        for (const unsigned id : CQueryDictionaryX::GetAllValidEleId(model, kindName, stageName)) {
            CString line;
            line.Format("%u", id);
            PrintLine(line);
        }
    } else if (list == "--positions") {
        for (const CString& text : CQueryDictionaryX::GetValidSecPos(model, kindName, stageName, listArgument))
            PrintLine(text);
    } else if (list == "--connections") {
        for (const auto& [id, name] :
             CQueryDictionaryX::GetValidConnectObjNameMap(model, kindName, stageName, listArgument, CString())) {
            CString line;
            line.Format("%d\t%s", id, name.GetString());
            PrintLine(line);
        }
    } else if (list == "--hinges") {
        for (const CString& name : CQueryDictionaryX::GetValidHingeName(model, kindName, stageName)) PrintLine(name);
    } else if (list == "--piers") {
        // "pier\tsupport\tsupport...".
        for (const auto& [pier, supports] :
             CQueryDictionaryX::GetValidFrustasWithSupports(model, kindName, stageName, listArgument)) {
            CString line = pier;
            for (const CString& support : supports) line += "\t" + support;
            PrintLine(line);
        }
    } else if (list == "--cases") {
        QueryListsPrintCases(CQueryDictionaryX::GetValidLoadCases(model, kindName, stageName));
    } else {
        for (const CString& name : CQueryDictionaryX::GetValidLoadName(model, kindName, stageName)) PrintLine(name);
    }
    return true;
}

}  // namespace host
