#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

#include <algorithm>
#include <utility>

#include <tbb/parallel_for.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/tables/CVNM_Query.h"
#include "modelkeeper/query/CVND_QueryCache.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/hostlink/command_line_interface.h"

IMPLEMENT_SERIAL(CVNM_SynModel, CVNMObject, 1)

namespace {
constexpr size_t kOutlineBuckets = 8;
constexpr const char* kOperationName = "运营阶段";
}  // namespace

CVNM_SynModel::CVNM_SynModel() {
    AttachTable(m_Basic, "m_Basic");
    AttachTable(m_SynModelGeneral, "m_SynModelGeneral");
    AttachTable(m_CtrlLineTable, "m_CtrlLineTable");
    AttachTable(m_Water, "m_Water");
    AttachTable(m_Geology, "m_Geology");
    AttachTable(m_DrillHole, "m_DrillHole");
    AttachTable(m_PierAbut, "m_PierAbut");
    AttachTable(m_Material, "m_Material");
    AttachTable(m_TendonMaterial, "m_TendonMaterial");
    AttachTable(m_SectionTable, "m_SectionTable");
    AttachTable(m_ComponentTable, "m_ComponentTable");
    AttachTable(m_SteelTable, "m_SteelTable");
    AttachTable(m_TendonTable, "m_TendonTable");
    AttachTable(m_ConsStageDefineTable, "m_ConsStageDefineTable");
    AttachTable(m_ConsStageTable, "m_ConsStageTable");
    AttachTable(m_Operation, "m_Operation");
    AttachTable(m_EarthQuakeTable, "m_EarthQuakeTable");
    AttachTable(m_Impact, "m_Impact");
    AttachTable(m_OverLoad, "m_OverLoad");
    AttachTable(m_QueryTable, "m_QueryTable");
    AttachTable(m_ReportTable, "m_ReportTable");
    AttachTable(m_BlockTable, "m_BlockTable");
    AttachTable(m_RigidArmTable, "m_RigidArmTable");
    AttachTable(m_Rib, "m_Rib");
    AttachTable(m_CompTemplateTable, "m_CompTemplateTable");
    m_Operation.SetName(kOperationName);
}

CVNM_SynModel::~CVNM_SynModel() {
    // Messages sent while the model goes must not reach it any more.
    VnForgetModel(this);
    // Nor may the host's query cache hand out its components.
    ForgetG_Cache(this);
    delete std::exchange(m_pModel, nullptr);
    clear_vnf_model();
    DeleteResultHub();
    delete std::exchange(m_pMainCableShapeFindingModel, nullptr);
}

void CVNM_SynModel::AttachTable(CVNMObject& table, const char* key) {
    table.SetParent(this);
    AddChild(key, &table);
    table.SetMgrName(key);
}

void CVNM_SynModel::Init() {
    if (!m_pModel) m_pModel = new CVND_SynModel;
    m_SynModelGeneral.m_General.Init();
    m_CompTemplateTable.Init();
    m_Material.Init();
    m_Rib.Init();
    m_vecNamedValues.clear();
    NamedValue first;
    CVNDataBase* dataBase = GetWorkingDataBase();
    if (CVnManager* project = dataBase ? dataBase->DirectGetProject() : nullptr)
        first.m_nId = static_cast<int>(project->createUniqueID());
    m_vecNamedValues.push_back(first);
}

void CVNM_SynModel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) return;
    const auto& model = static_cast<const CVNM_SynModel&>(other);
    CopyTables(model);
    m_mapCompNames = model.m_mapCompNames;
    m_mapSelectSets = model.m_mapSelectSets;
    m_vecNamedValues = model.m_vecNamedValues;
    delete std::exchange(m_pModel, nullptr);
    if (model.m_pModel) m_pModel = static_cast<CVND_SynModel*>(model.m_pModel->Clone());
    clear_vnf_model();
    for (const CVNF_Model* femModel : model.m_vecFemModel) {
        if (femModel) m_vecFemModel.push_back(femModel->Clone().release());
    }
    // The copies belong to this model and their records to the copies.
    for (CVNF_Model* femModel : m_vecFemModel) {
        femModel->SetModel(this);
        femModel->BuildCache();
    }
    m_nCalcMode = model.m_nCalcMode;
    m_bStageModelsComplete = model.m_bStageModelsComplete;
    m_nStageModelsSource = model.m_nStageModelsSource;
    m_mapSectionFormulas = model.m_mapSectionFormulas;
}

void CVNM_SynModel::CopyTables(const CVNM_SynModel& other) {
    m_Basic.Copy(other.m_Basic);
    m_SynModelGeneral.Copy(other.m_SynModelGeneral);
    m_CtrlLineTable.Copy(other.m_CtrlLineTable);
    m_Water.Copy(other.m_Water);
    m_Geology.Copy(other.m_Geology);
    m_DrillHole.Copy(other.m_DrillHole);
    m_PierAbut.Copy(other.m_PierAbut);
    m_Material.Copy(other.m_Material);
    m_TendonMaterial.Copy(other.m_TendonMaterial);
    m_SectionTable.Copy(other.m_SectionTable);
    m_ComponentTable.Copy(other.m_ComponentTable);
    m_SteelTable.Copy(other.m_SteelTable);
    m_TendonTable.Copy(other.m_TendonTable);
    m_ConsStageDefineTable.Copy(other.m_ConsStageDefineTable);
    m_ConsStageTable.Copy(other.m_ConsStageTable);
    m_Operation.Copy(other.m_Operation);
    m_EarthQuakeTable.Copy(other.m_EarthQuakeTable);
    m_Impact.Copy(other.m_Impact);
    m_OverLoad.Copy(other.m_OverLoad);
    m_QueryTable.Copy(other.m_QueryTable);
    m_ReportTable.Copy(other.m_ReportTable);
    m_BlockTable.Copy(other.m_BlockTable);
    m_RigidArmTable.Copy(other.m_RigidArmTable);
    m_Rib.Copy(other.m_Rib);
    m_CompTemplateTable.Copy(other.m_CompTemplateTable);
}

void CVNM_SynModel::PostCopy() {
    m_nCalcMode = 0;
    m_SteelTable.PostCopy();
    m_TendonTable.PostCopy();
}

void CVNM_SynModel::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    m_SynModelGeneral.SetRelationPointer();
    if (m_pModel) m_pModel->SetModel(model);
    for (CVNF_Model* femModel : m_vecFemModel) {
        if (femModel) femModel->SetModel(this);
    }
}

int CVNM_SynModel::IsRelationObject(const CVNMObject* other) const {
    if (!other || other->IsKindOf(RUNTIME_CLASS(CVNM_Query)) || other->IsKindOf(RUNTIME_CLASS(CVNM_QueryTable)))
        return 0;
    return other->GetModel() == this ? 1 : 0;
}

void CVNM_SynModel::NotifyObjectModified(CVNMObject* object) {
    for (const CVNMTableObject* table :
         {static_cast<const CVNMTableObject*>(&m_ComponentTable), static_cast<const CVNMTableObject*>(&m_SteelTable),
          static_cast<const CVNMTableObject*>(&m_TendonTable),
          static_cast<const CVNMTableObject*>(&m_ConsStageDefineTable)}) {
        for (int position = 0; position < table->size(); ++position) {
            if (CVNMObject* entry = (*table)[position]) entry->ReceiveRelationModifyFlag(object);
        }
    }
    ReceiveRelationModifyFlag(object);
}

CVNF_Model* CVNM_SynModel::GetFemModel(const FemModelIndex& index) const {
    const auto found = std::find_if(m_vecFemModel.begin(), m_vecFemModel.end(), [&index](const CVNF_Model* model) {
        return model && model->GetFemModelIndex() == index;
    });
    return found != m_vecFemModel.end() ? *found : nullptr;
}

void CVNM_SynModel::AddFemModel(CVNF_Model* model) {
    if (!model) return;
    model->SetModel(this);
    m_vecFemModel.push_back(model);
}

void CVNM_SynModel::clear_vnf_model() {
    // Each model owns its objects and its copies of the whole model's: the
    // models are freed on every thread, one a task.
    tbb::parallel_for(std::size_t{0}, m_vecFemModel.size(), [this](std::size_t k) { delete m_vecFemModel[k]; });
    m_vecFemModel.clear();
    m_bStageModelsComplete = false;
    m_nStageModelsSource.reset();
    m_mapElementSectionPolygon.clear();
    m_mapElementSectionPolygon.rehash(kOutlineBuckets);
}

void CVNM_SynModel::ResetMainCableShapeFindingModel(bool make) {
    m_nMainCableShapeFindingStatus = -1;
    delete std::exchange(m_pMainCableShapeFindingModel, nullptr);
    if (!make) return;
    const auto* commandLine = GetCommandLineInterface();
    if (commandLine && commandLine->get_total_error_count() > 0) return;
    CVNMObject* copy = Clone();
    if (!copy) return;
    m_pMainCableShapeFindingModel = static_cast<CVNM_SynModel*>(copy);
    m_pMainCableShapeFindingModel->SetRelationPointer();
}
