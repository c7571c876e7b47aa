// The material table's stored forms: project archive, cache, JSON and XML.
#include <memory>

#include <json/value.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kMaterialArchiveArchiveVersion = 2;
constexpr int kMaterialArchiveCacheVersion = 1;

// Tables of version 1 stored no ids; each material then gets a new one of
// the project.
void GiveMissingId(auto& item, CVnManager* project) {
    if (item.id() == 0 && project) item.set_id(project->createUniqueID());
}

}  // namespace

void CVNM_Material::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeVersion(ar, kMaterialArchiveArchiveVersion);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecMaterialDefine.size());
        for (CVND_MaterialDefine& define : m_vecMaterialDefine) define.Serialize(ar);
    } else {
        m_vecMaterialDefine.clear();
        m_vecMaterialDefine.resize(static_cast<size_t>(ReadStoredCount(ar)));
        for (CVND_MaterialDefine& define : m_vecMaterialDefine) define.Serialize(ar);
    }
    SerializeMaterials(ar);
    if (ar.IsStoring() || version != 1) return;
    CVNDataBase* dataBase = GetWorkingDataBase();
    CVnManager* project = dataBase ? dataBase->DirectGetProject() : nullptr;
    for (CVND_MaterialDefine& define : m_vecMaterialDefine) GiveMissingId(define, project);
    for (CVND_Material* material : m_vecMaterial) GiveMissingId(*material, project);
}

// A presence flag per entry, then the object in the archive's object form.
void CVNM_Material::SerializeMaterials(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecMaterial.size());
        for (const CVND_Material* material : m_vecMaterial) {
            ar << (material ? 1 : 0);
            if (material) ar.WriteObject(material);
        }
        return;
    }
    ClearVND_Material();
    const int count = ReadStoredCount(ar);
    for (int position = 0; position < count; ++position) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_Material)));
        if (!object) continue;
        auto* material = static_cast<CVND_Material*>(object.release());
        material->SetModel(GetModel());
        m_vecMaterial.push_back(material);
    }
    MaterialsChanged();
}

void CVNM_Material::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, kMaterialArchiveCacheVersion);
}

// The definitions follow the materials under their member name: the
// materials are rebuilt from them at every recalculation.
void CVNM_Material::ToJsonValue(Json::Value& value) const {
    Json::Value& materials = value["m_vecMaterial"];
    materials = Json::Value(Json::arrayValue);
    for (const CVND_Material* material : m_vecMaterial) {
        if (!material) continue;
        Json::Value element;
        material->ToJsonValue(element);
        materials.append(element);
    }
    Json::Value& defines = value["m_vecMaterialDefine"];
    defines = Json::Value(Json::arrayValue);
    for (const CVND_MaterialDefine& define : m_vecMaterialDefine) {
        Json::Value element;
        define.ToJsonValue(element);
        defines.append(element);
    }
}

// Each material comes back as the kind its type names (the base for a type
// without a kind), bound to the table's model as the archive's are. JSON
// without definitions keeps the definitions held.
void CVNM_Material::FromJsonValue(const Json::Value& value) {
    std::vector<std::unique_ptr<CVND_Material>> read;
    for (const Json::Value& element : value["m_vecMaterial"]) {
        VND_MatInfo kind;
        kind.FromJsonValue(element["m_MatInfo"]);
        std::unique_ptr<CVND_Material> material(CVND_Material::CreateMaterialObject(kind.m_MatType));
        if (!material) material = std::make_unique<CVND_Material>();
        material->FromJsonValue(element);
        read.push_back(std::move(material));
    }
    std::vector<CVND_MaterialDefine> defines = m_vecMaterialDefine;
    if (value.isMember("m_vecMaterialDefine")) {
        defines.clear();
        for (const Json::Value& element : value["m_vecMaterialDefine"]) defines.emplace_back().FromJsonValue(element);
    }
    ClearVND_Material();
    m_vecMaterialDefine = std::move(defines);
    for (auto& material : read) {
        material->SetModel(GetModel());
        m_vecMaterial.push_back(material.release());
    }
    MaterialsChanged();
}

void CVNM_Material::ExportXml(CXmlFileWriter* writer) const {
    writer->BeginElement("材料表", false);
    for (const CVND_MaterialDefine& define : m_vecMaterialDefine) {
        CString typeText;
        define.m_MatInfo.GetTypeName(typeText);
        writer->BeginElement("材料", true);
        writer->WriteItem("名称", define.m_MatInfo.m_strName);
        writer->WriteItem("类型", typeText);
        writer->WriteItem("材料索引", define.m_strCodeName);
        writer->EndAttributes();
        writer->EndElement();
    }
    writer->EndElement();
}
