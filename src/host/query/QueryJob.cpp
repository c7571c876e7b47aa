#include "host/query/QueryJob.h"

#include <map>

#include "host/Job.h"
#include "host/PrintLine.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/dictionary/CQueryInnerDic.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicToGuiFan.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

void PrintQueryLines(const std::vector<CString>& texts) {
    for (const CString& text : texts) PrintLine(text);
}

bool KnownStageKind(const CString& kindName) {
    if (CQueryDictionaryX::GetStageTypeEnum(kindName) != QD::QD_STAGE_NONE) return true;
    CString kinds;
    for (const CString& name : CQueryDictionaryX::GetAllStageTypeStr()) kinds += (kinds.IsEmpty() ? "" : "、") + name;
    vn_print_info(hostlink::kMessageError, "查询阶段类型\"%s\"不存在，可选：%s", kindName.GetString(), kinds.GetString());
    return false;
}

bool RunItems(const std::vector<CString>& arguments) {
    if (arguments.size() < 2) {
        for (const auto& [item, name] : CQueryDictionaryX::GetQueryItemMap()) PrintLine(name);
        return true;
    }
    if (!KnownStageKind(arguments[1])) return false;
    PrintQueryLines(CQueryDictionaryX::GetAllQueryItemStr(arguments[1]));
    return true;
}

bool RunChecks(const std::vector<CString>& arguments) {
    if (!KnownStageKind(arguments[1])) return false;
    PrintQueryLines(CQueryDictionaryX::GetAllCheckItemStr(arguments[1]));
    return true;
}

bool RunIndex(const std::vector<CString>& arguments) {
    if (CQueryDictionaryX::GetQueryItemStr(arguments[1]) == QD::QUERY_NONE) {
        vn_print_info(hostlink::kMessageError, "查询项\"%s\"不存在", arguments[1].GetString());
        return false;
    }
    PrintQueryLines(CQueryDictionaryX::GetAllQueryIndexStr(arguments[1]));
    return true;
}

// Each index name of the type, for a type with check contents in each of
// its five kinds: name, effect index, index kind, physical kind.
void PrintEffectIndexes(Vn::EFFECT_TYPE type) {
    const int size = static_cast<int>(CQueryInnerDic::EffectIndexSize(type));
    const int kinds = CQueryInnerDic::NeedCheckContents(type) && size > 0 ? Vn::EFFECT_INDEX_OK + 1 : 1;
    const std::map<int, CString> names = CQueryInnerDic::EffectIndexMap(type);
    for (int kind = 0; kind < kinds; ++kind) {
        for (const auto& [base, name] : names) {
            const int index = kind * size + base;
            CString line;
            line.Format("%s\t%d\t%d\t%s", CQueryInnerDicTranslator::GetEffectName({type, index}).GetString(), index,
                        static_cast<int>(CQueryInnerDicTranslator::GetEffectIndexType(type, index)),
                        CQueryInnerDic::GetEffectIndexPhysicalTypeName(type, index).GetString());
            PrintLine(line);
        }
    }
}

bool RunEffects(const std::vector<CString>& arguments) {
    if (arguments.size() < 2) {
        PrintQueryLines(CQueryInnerDicToGuiFan::GetAllEffectType());
        return true;
    }
    const Vn::EFFECT_TYPE type = CQueryInnerDicTranslator::GetEffectType(arguments[1]);
    if (type == Vn::EFFECT_UNKNOWN) {
        vn_print_info(hostlink::kMessageError, "效应类型\"%s\"不存在", arguments[1].GetString());
        return false;
    }
    PrintEffectIndexes(type);
    return true;
}

}  // namespace

bool RunQueryJob(const std::vector<CString>& arguments) {
    for (const CString& argument : arguments)
        if (IsQueryListsSwitch(argument)) return RunQueryListsJob(arguments);
    const CString& form = arguments[0];
    const bool vocabulary = form == "items" || form == "checks" || form == "index" || form == "effects";
    if (!vocabulary && IsQueryValidForm(arguments)) return RunQueryValidJob(arguments);
    if (!vocabulary && arguments.size() >= 5) return RunQueryModelJob(arguments);
    const bool takesOne = form == "checks" || form == "index";
    const bool takesOptional = form == "items" || form == "effects";
    if ((takesOne && arguments.size() != 2) || (takesOptional && arguments.size() > 2)) {
        vn_print_info(hostlink::kMessageError, "query %s 的参数个数不对，用法：query items [KIND] | checks KIND | index ITEM | effects [TYPE]", form.GetString());
        FailUsage();
        return false;
    }
    if (form == "items") return RunItems(arguments);
    if (form == "checks") return RunChecks(arguments);
    if (form == "index") return RunIndex(arguments);
    if (form == "effects") return RunEffects(arguments);
    vn_print_info(hostlink::kMessageError, "查询形式\"%s\"不存在，可选：items、checks、index、effects", form.GetString());
    return false;
}

}  // namespace host
