// "query FILE.vnr MODEL [KIND [STAGE]] [--checks | --index ITEM
// [--foundations NAMES] [--pushover NAME] | --secprop]": what one model can
// show: its stage kinds, the query items, check items, index texts and
// section-property items of a stage.
#include "host/Job.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/query/QueryJob.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

constexpr const char* QueryValidUsage =
    "用法：query FILE.vnr MODEL [KIND [STAGE]] [--checks | --index ITEM [--foundations NAMES] [--pushover NAME] | "
    "--secprop]";

bool QueryValidTakesText(const CString& argument) {
    return argument == "--index" || argument == "--foundations" || argument == "--pushover";
}

bool QueryValidIsSwitch(const CString& argument) {
    return QueryValidTakesText(argument) || argument == "--checks" || argument == "--secprop";
}

struct QueryValidRequest {
    std::vector<CString> positional;
    CString list;  // "--checks", "--index", "--secprop" or empty
    CString item;
    CString foundations;
    CString pushOver;
};

// False, reported, for a switch without its text, two lists, or the
// foundation and push-over texts without --index.
bool QueryValidParse(const std::vector<CString>& arguments, QueryValidRequest& request) {
    for (size_t position = 0; position < arguments.size(); ++position) {
        const CString& argument = arguments[position];
        if (!QueryValidIsSwitch(argument)) {
            request.positional.push_back(argument);
            continue;
        }
        CString text;
        if (QueryValidTakesText(argument)) {
            if (position + 1 >= arguments.size()) {
                vn_print_info(hostlink::kMessageError, "%s后缺少参数", argument.GetString());
                FailUsage();
                return false;
            }
            text = arguments[++position];
        }
        if (argument == "--foundations") {
            request.foundations = text;
            continue;
        }
        if (argument == "--pushover") {
            request.pushOver = text;
            continue;
        }
        if (!request.list.IsEmpty()) {
            vn_print_info(hostlink::kMessageError, "query只能给出--checks、--index、--secprop之一");
            FailUsage();
            return false;
        }
        request.list = argument;
        request.item = text;
    }
    if (request.list != "--index" && (!request.foundations.IsEmpty() || !request.pushOver.IsEmpty())) {
        vn_print_info(hostlink::kMessageError, "--foundations和--pushover只能与--index一起给出");
        FailUsage();
        return false;
    }
    if (request.positional.size() < 2 || request.positional.size() > 4 ||
        (!request.list.IsEmpty() && request.positional.size() < 3)) {
        vn_print_info(hostlink::kMessageError, "query的参数个数不对，%s", QueryValidUsage);
        FailUsage();
        return false;
    }
    return true;
}

void QueryValidPrint(const std::vector<CString>& texts) {
    for (const CString& text : texts) PrintLine(text);
}

}  // namespace

bool IsQueryValidForm(const std::vector<CString>& arguments) {
    size_t positional = 0;
    for (size_t position = 0; position < arguments.size(); ++position) {
        if (!QueryValidIsSwitch(arguments[position])) ++positional;
        else if (QueryValidTakesText(arguments[position])) ++position;
    }
    // The model selection form takes five or more.
    return positional >= 2 && positional <= 4;
}

bool RunQueryValidJob(const std::vector<CString>& arguments) {
    QueryValidRequest request;
    if (!QueryValidParse(arguments, request)) return false;
    const std::vector<CString>& positional = request.positional;
    CString kindName;
    if (positional.size() > 2) {
        kindName = positional[2];
        if (CQueryDictionaryX::GetStageTypeEnum(kindName) == QD::QD_STAGE_NONE) {
            CString kinds;
            for (const CString& name : CQueryDictionaryX::GetAllStageTypeStr())
                kinds += (kinds.IsEmpty() ? "" : "、") + name;
            vn_print_info(hostlink::kMessageError, "查询阶段类型\"%s\"不存在，可选：%s", kindName.GetString(),
                          kinds.GetString());
            return false;
        }
    }
    CVNM_SynModel* model = OpenProjectModel(positional[0], positional[1]);
    if (!model) return false;
    if (kindName.IsEmpty()) {
        QueryValidPrint(CQueryDictionaryX::GetValidStageTypeStr(model));
        return true;
    }
    const CString stageName = positional.size() > 3 ? positional[3] : CString();
    const QD::QD_STAGETYPE kind = CQueryDictionaryX::GetStageTypeEnum(kindName);
    const bool named = kind == QD::QD_STAGE_CONSTRUCTION || kind == QD::QD_STAGE_EARTHQUAKE;
    const unsigned stage = named ? CQueryDictionaryX::StageName2ID(model, kindName, stageName) : 0;
    if (named && stage == 0) {
        vn_print_info(hostlink::kMessageError, "模型中没有%s\"%s\"", kindName.GetString(), stageName.GetString());
        return false;
    }
    if (request.list == "--checks") {
        QueryValidPrint(CQueryDictionaryX::GetAllValidCheckItem(model, kindName, stageName));
    } else if (request.list == "--index") {
        if (CQueryDictionaryX::GetQueryItemStr(request.item) == QD::QUERY_NONE) {
            vn_print_info(hostlink::kMessageError, "查询项目\"%s\"不存在", request.item.GetString());
            return false;
        }
        QueryValidPrint(CQueryDictionaryX::GetAllValidQueryIndexStr(model, kindName, stageName, request.item,
                                                                    request.foundations, request.pushOver));
    } else if (request.list == "--secprop") {
        QueryValidPrint(CQueryDictionaryX::GetValidSecProp(model, kindName, stageName));
    } else {
        QueryValidPrint(CQueryDictionaryX::GetValidQueryItemStr(model, kind, stage));
    }
    return true;
}

}  // namespace host
