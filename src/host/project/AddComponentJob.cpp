#include "host/project/AddComponentJob.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "host/InputFaults.h"
#include "host/ProjectModel.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/base/VnCompNodeData.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonKeys.h"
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
        // The class tag stands beside the members, as a model's JSON form
        // writes a component.
        Json::Value known;
        component->ToJsonValue(known);
        if (!CheckJsonInputKeys(value, known, {"nullptr", "classname"}, "构件文件", path)) return nullptr;
        return component;
    } catch (const std::exception& exception) {
        vn_print_info(hostlink::kMessageError, "读取构件文件\"%s\"失败: %s", path.GetString(), exception.what());
    } catch (CException* exception) {
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "读取构件文件\"%s\"失败", path.GetString());
    }
    return nullptr;
}

// A node position as the installation reads it: the whole text one finite
// number, spaces around it aside; false for anything else.
bool ReadPosition(const CString& text, double& position) {
    const char* start = text.GetString();
    char* end = nullptr;
    position = std::strtod(start, &end);
    if (end == start) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && std::isfinite(position);
}

// The node rows' positions (mm along the component, from the text of
// m_strPos, which the installation reads and m_dPos follows) must be
// numbers, none negative, each beyond the one before: the installation
// would take a text that is no number as 0 and put rows in order, making
// elements of no length or of another order than the user's.
bool CheckNodePositions(const CVND_Component& component, const CString& path) {
    std::vector<VnCompNodeData> rows;
    component.GetNodeDataDefine(rows);
    InputFaults faults;
    bool havePrevious = false;
    double previous = 0.0;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        CString place;
        place.Format("m_vecCompNodeDataDefine[%zu].m_strPos", at);
        const CString& text = rows[at].m_strPos;
        double position = 0.0;
        if (text.IsEmpty()) {
            faults.Add(place, text, "为空: 节点位置(mm)取自m_strPos");
            continue;
        }
        if (!ReadPosition(text, position)) {
            faults.Add(place, text, "不是数字: 节点位置应为mm数");
            continue;
        }
        if (position < 0) {
            faults.Add(place, text, "为负: 节点位置从构件起点量起, 不小于0");
        } else if (havePrevious && position == previous) {
            faults.Add(place, text, "与上一节点位置相同: 单元长度为0");
        } else if (havePrevious && position < previous) {
            faults.Add(place, text, "小于上一节点的位置: 节点位置应沿构件递增");
        }
        havePrevious = true;
        previous = position;
    }
    return faults.Tell("构件文件", path);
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
    if (!design || !CheckNodePositions(*design, arguments[2]) || !CheckComponentName(*model, design->GetName()))
        return false;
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
