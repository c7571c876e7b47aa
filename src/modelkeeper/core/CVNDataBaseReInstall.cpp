#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

void CVNDataBase::ReInstall_Component(const VnModelPreprocessingOptions& options) {
    if (!m_pProject) return;
    const CVNM_ModelTable& models = m_pProject->GetModelTable();
    for (int position = 0; position < models.size(); ++position) {
        CVNMObject* entry = models[position];
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) static_cast<CVNM_SynModel*>(entry)->ReInstall(options);
    }
}
