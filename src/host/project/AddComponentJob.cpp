#include "host/project/AddComponentJob.h"

#include <memory>
#include <string>

#include <json/json.h>

#include "host/ProjectModel.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

// The file's JSON tree in GBK; null after the message when it cannot be read
// or holds no object.
std::unique_ptr<Json::Value> ReadComponentFile(const CString& path) {
    auto value = std::make_unique<Json::Value>();
    CString reason;
    const JsonFileRead status = ReadJsonFile(path, *value, reason);
    if (status == JsonFileRead::kUnreadable) {
        vn_print_info(hostlink::kMessageError, "无法打开构件文件\"%s\" (%s)", path.GetString(), reason.GetString());
        return nullptr;
    }
    if (status == JsonFileRead::kInvalid || !value->isObject()) {
        vn_print_info(hostlink::kMessageError, "构件文件\"%s\"格式错误: %s", path.GetString(),
                      status == JsonFileRead::kInvalid ? reason.GetString() : "不是JSON对象");
        return nullptr;
    }
    return value;
}

// The design object the value describes; null after the message when its
// class is no component class or its keys do not fit the class.
std::unique_ptr<CVND_Component> ReadComponent(const Json::Value& value, const CString& path) {
    const Json::Value& className = value["classname"];
    std::unique_ptr<CVND_Component> component(CreateJsonObject<CVND_Component>(className));
    if (!component) {
        vn_print_info(hostlink::kMessageError, "构件文件\"%s\"的类名\"%s\"不是构件类", path.GetString(),
                      className.isString() ? className.asCString() : "");
        return nullptr;
    }
    try {
        component->FromJsonValue(value);
        return component;
    } catch (const std::exception& exception) {
        vn_print_info(hostlink::kMessageError, "读取构件文件\"%s\"失败: %s", path.GetString(), exception.what());
    } catch (CException* exception) {
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "读取构件文件\"%s\"失败", path.GetString());
    }
    return nullptr;
}

bool CheckComponentName(CVNM_SynModel& model, const CString& name) {
    if (name.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "构件名不能为空");
        return false;
    }
    if (model.GetComponentTable().GetComponent(name, 0)) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中已有构件\"%s\"", model.GetName().GetString(),
                      name.GetString());
        return false;
    }
    return true;
}

}  // namespace

bool RunAddComponentJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNM_SynModel* model = OpenProjectModel(path, arguments[1]);
    if (!model) return false;
    const std::unique_ptr<Json::Value> value = ReadComponentFile(arguments[2]);
    if (!value) return false;
    std::unique_ptr<CVND_Component> design = ReadComponent(*value, arguments[2]);
    if (!design || !CheckComponentName(*model, design->GetName())) return false;
    auto entry = std::make_unique<CVNM_Component>();
    const CString name = design->GetName();
    entry->SetComponent(std::move(design));
    entry->SetName(name);
    CVNDataBase* db = GetWorkingDataBase();
    if (!db->BeginTransanction("添加构件")) return false;
    const bool added = db->TransAddObject(entry.release(), model->GetComponentTable().GetPath(), -1, 0, nullptr);
    db->Commit();
    return added && SaveUnlessFailed(path);
}

}  // namespace host
