#include "modelkeeper/model/CVNM_SynModel.h"

#include <json/json.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/command_line_interface.h"

IMPLEMENT_SERIAL(CVNM_SynModel, CVNMObject, 1)

CVNM_SynModel::CVNM_SynModel() { m_Basic.AttachTo(this); }

CVNM_SynModel::~CVNM_SynModel() { delete m_pMainCableShapeFindingModel; }

namespace {
// The first version of the model archive that this class writes in full.
constexpr int kModelVersion = 13;
constexpr int kModelCacheVersion = 3;
}  // namespace

void CVNM_SynModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kModelVersion << 0;  // no design-model object yet
        m_Basic.Serialize(ar);
        return;
    }
    int version = 0;
    int hasDesignModel = 0;
    ar >> version >> hasDesignModel;
    if (hasDesignModel != 0) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    m_Basic.Serialize(ar);
}

void CVNM_SynModel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    int version = kModelCacheVersion;
    if (ar.IsStoring()) {
        ar << version;
        m_Basic.SerializeCacheData(ar);
        return;
    }
    ar >> version;
    m_Basic.SerializeCacheData(ar);
}

void CVNM_SynModel::ToJsonValue(Json::Value& value) const {
    value["m_pModel"]["nullptr"] = true;
    m_Basic.ToJsonValue(value["m_Basic"]);
}

void CVNM_SynModel::FromJsonValue(const Json::Value& value) { m_Basic.FromJsonValue(value["m_Basic"]); }

void CVNM_SynModel::SetResultHub() {
    // The post-processor interface is not part of this library yet: a
    // registered creator has nothing to hand its post-processor to.
}

void CVNM_SynModel::clear_effective_widths() {}

CString CVNM_SynModel::GetModelName_ForFile() const {
    CString name = GetName();
    name.Trim();
    for (const char forbidden : {'\\', '/', ':', '*', '?', '"', '<', '>', '|'}) name.Remove(forbidden);
    if (name.IsEmpty()) name = "非法模型名";
    return name;
}

CString CVNM_SynModel::GetModelFullFolder() const {
    CString folder;
    CString title;
    CString extension;
    file_tools::get_file_path_info(GetWorkingDataBase()->GetFullPath(), folder, title, extension);
    title.Trim();
    CString modelFolder = folder + title + "\\" + GetModelName_ForFile();
    modelFolder.Trim();
    return modelFolder;
}

void CVNM_SynModel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) return;
    m_Basic.Copy(static_cast<const CVNM_SynModel&>(other).m_Basic);
}

void CVNM_SynModel::NotifyObjectModified(CVNMObject* object) { ReceiveRelationModifyFlag(object); }

void CVNM_SynModel::ResetMainCableShapeFindingModel(bool make) {
    m_nMainCableShapeFindingStatus = -1;
    delete m_pMainCableShapeFindingModel;
    m_pMainCableShapeFindingModel = nullptr;
    if (!make) return;
    const auto* commandLine = GetCommandLineInterface();
    if (commandLine && commandLine->get_total_error_count() > 0) return;
    CVNMObject* copy = Clone();
    if (!copy) return;
    m_pMainCableShapeFindingModel = static_cast<CVNM_SynModel*>(copy);
    m_pMainCableShapeFindingModel->SetRelationPointer();
}
