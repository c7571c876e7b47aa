#include "host/stages/StageJobs.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include <json/json.h>

#include "host/stages/EarthQuakeStageJobs.h"
#include "host/stages/OverLoadStageJobs.h"
#include "host/stages/StageInputChecks.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/analysis/RecalcJob.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonKeys.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/BasketOperInfo.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

namespace {

// The place in a JSON document that the reader refuses: the reader reads a
// missing key as its default, so the document cut down to one member (or
// one list entry) at a time shows which one alone makes it throw, then the
// same inside that one, down to the value. As "m_vecUniformLoad第1项的
// \"m_LoadValue\" (\"abc\")"; empty when no part alone is refused.
using JsonReading = std::function<void(const Json::Value&)>;

bool RefusedBy(const JsonReading& read, const Json::Value& document) {
    try {
        read(document);
        return false;
    } catch (const std::exception&) {
        return true;
    } catch (CException* exception) {
        exception->Delete();
        return true;
    }
}

CString RefusedPlace(const JsonReading& read, const Json::Value& node,
                     const std::function<Json::Value(Json::Value)>& within, const CString& place) {
    if (node.isObject()) {
        for (const std::string& key : node.getMemberNames()) {
            Json::Value alone(Json::objectValue);
            alone[key] = node[key];
            if (!RefusedBy(read, within(alone))) continue;
            const auto inside = [&within, key](Json::Value part) {
                Json::Value whole(Json::objectValue);
                whole[key] = std::move(part);
                return within(std::move(whole));
            };
            const CString name(key.c_str());
            return RefusedPlace(read, node[key], inside, place + (place.IsEmpty() ? "\"" : "的\"") + name + "\"");
        }
    } else if (node.isArray()) {
        for (Json::ArrayIndex index = 0; index < node.size(); ++index) {
            Json::Value alone(Json::arrayValue);
            alone.append(node[index]);
            if (!RefusedBy(read, within(alone))) continue;
            const auto inside = [&within](Json::Value part) {
                Json::Value whole(Json::arrayValue);
                whole.append(std::move(part));
                return within(std::move(whole));
            };
            CString entry;
            entry.Format("第%u项", index + 1);
            return RefusedPlace(read, node[index], inside, place + entry);
        }
    } else if (!place.IsEmpty()) {
        // The tree's texts are GBK already, as the reader takes them.
        if (node.isString()) return place + " (\"" + CString(node.asString().c_str()) + "\")";
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return place + " (" + CString(Json::writeString(builder, node).c_str()) + ")";
    }
    return place;
}

// The reader's refusal of the file, with the key and entry it refused.
void ReportRefusedJson(const char* kind, const CString& file, const JsonReading& read, const Json::Value& document,
                       const char* reason) {
    const CString place = RefusedPlace(read, document, [](Json::Value whole) { return whole; }, CString());
    if (place.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "读取%s文件\"%s\"失败: %s", kind, file.GetString(), reason);
    } else {
        vn_print_info(hostlink::kMessageError, "读取%s文件\"%s\"失败: %s的值不是所需的类型 (%s)", kind, file.GetString(),
                      place.GetString(), reason);
    }
}


// The stage the file describes, named; null after the message when the
// file cannot be read, holds no object or its keys do not fit a stage.
std::unique_ptr<CVNM_ConstructStage> ReadStageFile(const CString& path, const CString& name) {
    Json::Value value;
    CString reason;
    const JsonFileRead status = ReadJsonFile(path, value, reason);
    if (status == JsonFileRead::kUnreadable) {
        vn_print_info(hostlink::kMessageError, "无法打开施工阶段文件\"%s\" (%s)", path.GetString(), reason.GetString());
        return nullptr;
    }
    if (status == JsonFileRead::kInvalid || !value.isObject()) {
        vn_print_info(hostlink::kMessageError, "施工阶段文件\"%s\"格式错误: %s", path.GetString(),
                      status == JsonFileRead::kInvalid ? reason.GetString() : "不是JSON对象");
        return nullptr;
    }
    auto stage = std::make_unique<CVNM_ConstructStage>();
    stage->SetName(name);
    try {
        stage->GetVNDConstructStage().FromJsonValue(value);
        Json::Value known;
        stage->GetVNDConstructStage().ToJsonValue(known);
        if (!CheckJsonInputKeys(value, known, {}, "施工阶段文件", path)) return nullptr;
        return stage;
    } catch (const std::exception& exception) {
        const CString reason(exception.what());
        ReportRefusedJson("施工阶段", path, [](const Json::Value& part) { CVNM_ConstructStage().GetVNDConstructStage().FromJsonValue(part); },
                          value, reason.GetString());
    } catch (CException* exception) {
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "读取施工阶段文件\"%s\"失败", path.GetString());
    }
    return nullptr;
}

// The keys of an operation-stage file, checked on a scratch stage before
// the job reads the file into the model's: a file that cannot be read, or
// whose values do not fit, is left for the job to tell.
bool CheckOperationStageKeys(const std::vector<CString>& arguments) {
    Json::Value value;
    CString reason;
    if (ReadJsonFile(arguments[3], value, reason) != JsonFileRead::kRead || !value.isObject()) return true;
    CVNM_OperationStage scratch;
    Json::Value known;
    try {
        scratch.GetVNDOperStage().FromJsonValue(value);
        scratch.GetVNDOperStage().ToJsonValue(known);
    } catch (const std::exception&) {
        return true;
    }
    return CheckJsonInputKeys(value, known, {}, "运营阶段文件", arguments[3]);
}

bool CheckStageName(const CVNM_SynModel& model, const CString& name) {
    if (name.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "施工阶段名不能为空");
        return false;
    }
    if (model.m_ConsStageDefineTable.GetConstructStage(name)) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中已有施工阶段\"%s\"", model.GetName().GetString(),
                      name.GetString());
        return false;
    }
    return true;
}

void PrintStage(const CVNM_ConstructStage& entry) {
    const CVND_ConstructStage& stage = entry.GetVNDConstructStage();
    const size_t loads = stage.m_vecConcload.size() + stage.m_vecLinearLoad.size() + stage.m_vecUniformLoad.size() +
                         stage.m_vecForcedDisplace.size() + stage.m_vecGradientTemperature.size();
    const size_t tendonGroups =
        stage.m_vecTensiledTendon.size() + stage.m_vecGroutedTendon.size() + stage.m_vecRemovedTendon.size();
    CString line;
    line.Format("%s 天数=%d 安装=%zu 拆除=%zu 支座=%zu 荷载=%zu 钢束组=%zu", entry.GetName().GetString(),
                stage.m_General.m_nDurationDay, stage.m_vecInstalledComp.size(), stage.m_vecUnInstalledComp.size(),
                stage.m_vecSupportConstrian.size(), loads, tendonGroups);
    PrintLine(line);
}

// True when the arguments past the plain ones are the one "--earthquake"
// option; false, reported, for anything else there.
bool StageJobsEarthquakeOption(const std::vector<CString>& arguments, std::size_t plain, bool& earthquake) {
    earthquake = arguments.size() > plain;
    if (!earthquake || (arguments.size() == plain + 1 && arguments[plain] == "--earthquake")) return true;
    vn_print_info(hostlink::kMessageError, "未知的选项%s", arguments[plain].GetString());
    return false;
}

// What stands at the end of stage number of the recalculated model.
void PrintStageState(const CVNM_SynModel& model, int number) {
    const CVNM_ConstructStageTable& table = model.m_ConsStageTable;
    CString line;
    line.Format("%s 第%d阶段 累计天数=%d", table.GetConstructStageAt(number - 1)->GetName().GetString(), number,
                table.GetStageDay(number));
    PrintLine(line);
    std::vector<CString> types;
    table.GetInstalledCheckType(number, types);
    line = "验算类型:";
    for (const CString& type : types) line += " " + type;
    PrintLine(line);
    std::vector<CVND_CompElement*> elements;
    table.GetInstallElements(elements, number);
    std::stable_sort(elements.begin(), elements.end(), [](const CVND_CompElement* first, const CVND_CompElement* second) {
        return first->GetComponentName() < second->GetComponentName();
    });
    CString component;
    bool first = true;
    for (const CVND_CompElement* element : elements) {
        if (first || element->GetComponentName() != component) {
            first = false;
            component = element->GetComponentName();
            line.Format("构件\"%s\"", component.GetString());
            PrintLine(line);
        }
        line.Format("  单元%u:", element->GetID());
        for (int stage = 1; stage <= number; ++stage) {
            const std::vector<CVND_InstallSectionInfo>* records = table.GetResInstallSectionInfo(stage);
            if (!records) continue;
            for (const CVND_InstallSectionInfo& record : *records) {
                if (record.m_pElement != element) continue;
                line.AppendFormat(" %s(类型%d 龄期%g/%g)", record.m_strLeftSubSection.GetString(), record.m_nKind,
                                  record.m_dLeftLoadAge, record.m_dRightLoadAge);
            }
        }
        PrintLine(line);
    }
}

// The tendon batches the stages name with their states at stage number,
// the travellers' codes and stations, the stage's generated loads and the
// cable forces the stages assign.
void PrintStageWorks(const CVNM_SynModel& model, int number) {
    const CVNM_ConstructStageTable& table = model.m_ConsStageTable;
    CString line;
    std::set<std::pair<CString, CString>> batches;
    for (int stage = 1; stage <= table.size(); ++stage) {
        const CVNM_ConstructStage* entry = table.GetConstructStageAt(stage - 1);
        if (!entry) continue;
        const CVND_ConstructStage& data = entry->GetVNDConstructStage();
        for (const auto* list : {&data.m_vecTensiledTendon, &data.m_vecGroutedTendon, &data.m_vecRemovedTendon}) {
            for (const CVND_TendonGroup& group : *list) batches.emplace(group.m_strTendon, group.m_strTendonGroup);
        }
    }
    for (const auto& [tendon, batch] : batches) {
        line.Format("钢束\"%s\"批次\"%s\" 张拉=%d 压浆=%d 拆除=%d", tendon.GetString(), batch.GetString(),
                    table.GetStageTensiledTendonState(number, tendon, batch),
                    table.GetStageGroutedTendonState(number, tendon, batch),
                    table.GetStageRemovedTendonState(number, tendon, batch));
        PrintLine(line);
    }
    const CVNM_ComponentTable& components = model.m_ComponentTable;
    for (int position = 0; position < components.size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Component*>(components[position]);
        const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
        if (!design) continue;
        const DComponentType kind = design->GetComponentType();
        if (kind == COMPONENT_BASKET) {
            BasketOperInfo info;
            double station = 0;
            CDblPoint3 point;
            const int code = table.GetBasketInfo2(info, entry->GetName(), station, point, number);
            line.Format("挂篮\"%s\" 状态=%d 位置=%g", entry->GetName().GetString(), code, station);
            PrintLine(line);
        } else if (kind == COMPONENT_CABLE_GROUP || kind == COMPONENT_DERRICK) {
            for (size_t index = 0; index < design->m_vecCompElement.size(); ++index) {
                double force = 0;
                if (!table.GetCableForce(force, entry->GetName(), static_cast<int>(index))) continue;
                line.Format("索力 构件\"%s\" 单元%u %g", entry->GetName().GetString(),
                            design->m_vecCompElement[index]->GetID(), force);
                PrintLine(line);
            }
        }
    }
    for (const CVND_Concload& load : table.GetConstructStageAt(number - 1)->GetVNDConstructStage().m_vecConcload_Inr) {
        line.Format("生成荷载 %s %s Fz=%g 类型=%s", load.m_strName.GetString(), load.m_Position.m_strExpression.GetString(),
                    load.m_Fz, load.m_strLoadType.GetString());
        PrintLine(line);
    }
}

}  // namespace

// The operation stage of the model from its JSON form: the lists the file
// gives replace the stage's own, the overturning and vibration definitions,
// which have no JSON form, stay. The model is saved as one undoable change.
bool RunSetOperationStageJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNM_SynModel* model = OpenProjectModel(path, arguments[1]);
    if (!model) return false;
    const CString& file = arguments[3];
    Json::Value value;
    CString reason;
    const JsonFileRead status = ReadJsonFile(file, value, reason);
    if (status == JsonFileRead::kUnreadable) {
        vn_print_info(hostlink::kMessageError, "无法打开运营阶段文件\"%s\" (%s)", file.GetString(), reason.GetString());
        return false;
    }
    if (status == JsonFileRead::kInvalid || !value.isObject()) {
        vn_print_info(hostlink::kMessageError, "运营阶段文件\"%s\"格式错误: %s", file.GetString(),
                      status == JsonFileRead::kInvalid ? reason.GetString() : "不是JSON对象");
        return false;
    }
    auto edited = std::make_unique<CVNM_OperationStage>();
    edited->Copy(model->m_Operation);
    try {
        edited->GetVNDOperStage().FromJsonValue(value);
    } catch (const std::exception& exception) {
        const CString reason(exception.what());
        const auto read = [&model](const Json::Value& part) {
            CVNM_OperationStage trial;
            trial.Copy(model->m_Operation);
            trial.GetVNDOperStage().FromJsonValue(part);
        };
        ReportRefusedJson("运营阶段", file, read, value, reason.GetString());
        return false;
    }
    CVNDataBase* db = GetWorkingDataBase();
    if (!db->BeginTransanction("修改运营阶段")) return false;
    // A refused update leaves the new data with its caller.
    CVNM_OperationStage* newData = edited.release();
    const bool done = db->TransUpdateObject(newData, model->m_Operation.GetPath(), 0, nullptr);
    db->Commit();
    if (!done) {
        delete newData;
        return false;
    }
    model->m_Operation.SetRelationPointer();
    return SaveUnlessFailed(path);
}

bool RunAddStageJob(const std::vector<CString>& arguments) {
    if (arguments.size() == 4 && arguments[2] == "--operation")
        return CheckOperationStageKeys(arguments) && RunSetOperationStageJob(arguments);
    bool earthquake = false;
    if (!StageJobsEarthquakeOption(arguments, 4, earthquake)) return false;
    if (earthquake) return RunAddEarthQuakeStageJob(arguments);
    const CString& path = arguments[0];
    CVNM_SynModel* model = OpenProjectModel(path, arguments[1]);
    if (!model || !CheckStageName(*model, arguments[2])) return false;
    std::unique_ptr<CVNM_ConstructStage> stage = ReadStageFile(arguments[3], arguments[2]);
    if (!stage || !CheckConstructStageInput(*model, stage->GetVNDConstructStage(), arguments[3])) return false;
    CVNDataBase* db = GetWorkingDataBase();
    if (!db->BeginTransanction("添加施工阶段")) return false;
    CVNM_ConstructStage* added = stage.get();
    const bool done = db->TransAddObject(stage.release(), model->m_ConsStageDefineTable.GetPath(), -1, 0, nullptr);
    db->Commit();
    if (!done) return false;
    added->GetVNDConstructStage().RebuildSegmentInstallInfo();
    return SaveUnlessFailed(path);
}

bool RunStagesJob(const std::vector<CString>& arguments) {
    // An option is "--earthquake", "--overload" or refused; anything else is
    // a stage number.
    if (arguments.size() > 2 && arguments[2].Left(2) == "--") {
        if (arguments.size() == 3 && arguments[2] == "--overload") return RunOverLoadStagesJob(arguments);
        bool earthquake = false;
        return StageJobsEarthquakeOption(arguments, 2, earthquake) && RunEarthQuakeStagesJob(arguments);
    }
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    if (arguments.size() > 2) {
        VnModelPreprocessingOptions options;
        options.Set(true);
        {
            const CalculatingScope calculating;
            model->Recalc(options);
        }
        // A stopped run, or a model the check refused, has no state to show.
        if (vn_global_parameters::need_stop_calculate() || model->GetModifiedFlag() != 0) return false;
        const int number = ParseStageNumber(*model, arguments[2]);
        if (number == 0) return false;
        PrintStageState(*model, number);
        PrintStageWorks(*model, number);
        return true;
    }
    const CVNM_ConstructStageTable& table = model->m_ConsStageDefineTable;
    for (int position = 0; position < table.size(); ++position) {
        if (const CVNM_ConstructStage* stage = table.GetConstructStageAt(position)) PrintStage(*stage);
    }
    return true;
}

}  // namespace host
