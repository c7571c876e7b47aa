#include "host/project/ExportXmlJob.h"

#include <cstdio>

#include "host/JobOutput.h"
#include "host/ProjectModel.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

namespace host {

bool RunExportXmlJob(const std::vector<CString>& arguments) {
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    const CString name = arguments.size() > 2 ? arguments[2] : CString();
    // The export writes into the result folder and leaves making it to the
    // caller, as the host does before a calculation.
    model->CreateModelCalcFolder();
    const CString file = name.IsEmpty() ? model->GetModelName_ForFile() + "_Model.xml" : name;
    const CString path = model->GetModelCalcResultFullFolder() + "/" + file;
    if (!OutputMayBegin("输出文件\"" + path + "\"") || !model->ExportXmlFile(name)) return false;
    NoteOutputWritten("输出文件\"" + path + "\"");
    std::printf("%s\n", codepage::ToFsPath(path).string().c_str());
    return true;
}

}  // namespace host
