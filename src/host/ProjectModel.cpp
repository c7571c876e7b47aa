#include "host/ProjectModel.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"

namespace host {

CVNM_SynModel* OpenProjectModel(const CString& file, const CString& modelName) {
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(file) != 1) return nullptr;
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName(modelName);
    if (!model) vn_print_info(hostlink::kMessageError, "项目中没有模型\"%s\"", modelName.GetString());
    return model;
}

}  // namespace host
