#include "resulthub/dialogs/CVnQueryCmd.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/ShellOpen.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/log/DataExplorer.h"

IMPLEMENT_DYNCREATE(CVnQueryCmd, do_command)

namespace {

// The viewer's program in the application folder.
constexpr const char* kViewerProgram = "RoRuzuroRazirizu.exe";

CVNM_SynModel* ModelToShow(const CVnManager& project, const CString& argument) {
    if (CVNM_SynModel* latest = project.GetLatestModel()) return latest;
    const CVNMObject* object = project.FindObject(argument);
    return object ? object->GetModel() : nullptr;
}

}  // namespace

bool CVnQueryCmd::execute(const CString& argument) {
    const CString viewer = file_tools::get_app_path_with_xg() + kViewerProgram;
    const CVNDataBase* database = GetWorkingDataBase();
    const CVnManager* project = database ? database->DirectGetProject() : nullptr;
    if (!project) return true;
    const CVNM_SynModel* model = ModelToShow(*project, argument);
    if (!model) return false;
    const CString resultFile = model->GetResultFileName();
    CString parameter;
    parameter.Format("\"%s\"", resultFile.GetString());
    if (PostToDataExplorer(resultFile)) return true;
    hostlink::ShellStartProgram(viewer, parameter);
    return true;
}

bool CVnQueryCmd::is_enabled() { return !vn_global_parameters::is_calculating(); }
