#include "host/project/AddSectionJob.h"

#include <memory>

#include "host/ProjectModel.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/SectionOutlineFaults.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

bool CheckSectionName(CVNM_SynModel& model, const CString& name) {
    if (name.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "截面名不能为空");
        return false;
    }
    if (model.GetSectionTable().GetSection(name)) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中已有截面\"%s\"", model.GetName().GetString(),
                      name.GetString());
        return false;
    }
    return true;
}

// The template's outlines at its start, checked as meshing checks them, so
// that no template is stored that no model could mesh. A copy is instanced:
// the stored template stays as it was read.
bool CheckTemplateOutlines(const CVND_Section& section) {
    CVND_Section scratch;
    scratch.Copy(section);
    CVNM_SynModel model;
    CVND_SectionInst instance;
    SectionTemplateFile::InstanceAt(scratch, model, instance, VnModelPreprocessingOptions());
    return ReportOutlineFaults(instance);
}

}  // namespace

bool RunAddSectionJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNM_SynModel* model = OpenProjectModel(path, arguments[1]);
    if (!model) return false;
    auto section = std::make_unique<CVND_Section>();
    if (!SectionTemplateFile::Read(arguments[2], *section)) return false;
    const CString name = section->m_Basic.GetName();
    if (!CheckSectionName(*model, name) || !CheckTemplateOutlines(*section)) return false;
    CVNDataBase* db = GetWorkingDataBase();
    if (!db->BeginTransanction("添加截面")) return false;
    SectionTemplateFile::AddMaterials(*section, *model);
    auto entry = std::make_unique<CVNM_Section>();
    entry->SetSectionData(std::move(section));
    entry->SetName(name);
    const bool added = db->TransAddObject(entry.release(), model->GetSectionTable().GetPath(), -1, 0, nullptr);
    db->Commit();
    return added && SaveUnlessFailed(path);
}

}  // namespace host
