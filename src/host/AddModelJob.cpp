#include "host/AddModelJob.h"

#include <memory>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "platform/rules/CVLGuiFanRule.h"

namespace host {

namespace {

constexpr const char* kModelTablePath = "project\\m_ModelTable";

// A name that no file name can be made of, or that a model already has, is
// refused before anything changes.
bool CheckModelName(const CVnManager& project, const CVNM_SynModel& model) {
    if (model.GetModelName_ForFile() == "非法模型名") {
        vn_print_info(hostlink::kMessageError, "模型名\"%s\"不能用作文件名", model.GetName().GetString());
        return false;
    }
    if (project.GetModelByName(model.GetName())) {
        vn_print_info(hostlink::kMessageError, "项目中已有模型\"%s\"", model.GetName().GetString());
        return false;
    }
    return true;
}

bool CheckCode(const CString& code) {
    if (GetVLGuiFanRule()->GetGuiFan(code)) return true;
    vn_print_info(hostlink::kMessageError, "规范库中没有规范\"%s\"", code.GetString());
    return false;
}

}  // namespace

bool RunAddModelJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(path) != 1) return false;
    auto model = std::make_unique<CVNM_SynModel>();
    model->SetName(arguments[1]);
    if (arguments.size() > 2) {
        if (!CheckCode(arguments[2])) return false;
        model->GetSynModelGeneral().m_General.m_strCurCode = arguments[2];
    }
    model->Init();
    if (!CheckModelName(*db->DirectGetProject(), *model) || !CheckCode(model->GetSynModelGeneral().m_General.m_strCurCode))
        return false;
    if (!db->BeginTransanction("添加模型")) return false;
    const bool added = db->TransAddObject(model.release(), kModelTablePath, -1, 0, nullptr);
    db->Commit();
    return added && db->SaveFile(path, false, true) == 1;
}

}  // namespace host
