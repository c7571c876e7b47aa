#include "rebardesk/core/BarGradeMaterial.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"

namespace {

CString& BarGradeMaterialTablePath() {
    static CString path;
    return path;
}

}  // namespace

const CString& GetMaterialTablePath() { return BarGradeMaterialTablePath(); }

void SetMaterialTablePath(const CString& path) { BarGradeMaterialTablePath() = path; }

int GetBarGradeMaterialID(const CString& grade) {
    if (grade.IsEmpty()) return -1;
    const CVNDataBase* database = GetWorkingDataBase();
    const CVnManager* project = database ? database->DirectGetProject() : nullptr;
    if (!project) return -1;
    const auto* table = dynamic_cast<const CVNM_Material*>(project->FindObject(GetMaterialTablePath()));
    if (!table) return -1;
    const CVND_Material* material = table->GetMaterial(VND_MatInfo(grade, VND_MAT_BAR), CString());
    return material ? static_cast<int>(material->id()) : -1;
}
