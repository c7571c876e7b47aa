#include "modelkeeper/section/template/SectionTemplateFile.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <json/json.h>

#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonKeys.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/hostlink/HostLink.h"

namespace {

// A grade the design code lacks is reported there.
void AddMaterialsOf(const CVND_Section& section, CVNM_SynModel& model) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : section.m_vecSubSection) {
        if (!subSection || model.m_Material.GetMaterial(subSection->m_MatInfo, CString())) continue;
        std::unique_ptr<CVND_Material> material(CVND_Material::CreateMaterialObject(subSection->m_MatInfo.m_MatType));
        if (!material) material = std::make_unique<CVND_Material>();
        material->m_MatInfo = subSection->m_MatInfo;
        material->SetGuifanName(subSection->m_MatInfo.m_strName);
        if (!model.m_Material.AddMaterial(material.get())) continue;
        material.release()->UpdateByGuiFan();
    }
}

// The keys of the per-sub-section records, which the template's own JSON
// form does not write.
const std::set<std::string> kSubSectionBasicPaths = {
    "m_vecSubSectBasic",
    "m_vecSubSectBasic[].m_strName",
    "m_vecSubSectBasic[].m_strInstallOrder",
    "m_vecSubSectBasic[].m_MatInfo",
    "m_vecSubSectBasic[].m_MatInfo.m_strName",
    "m_vecSubSectBasic[].m_MatInfo.m_MatType",
    "m_vecSubSectBasic[].m_MatInfo.m_nID",
};

// The basic data's JSON form has no per-sub-section records, so a template
// file carries them beside it: name, construction-stage text and material.
void ReadSubSectionBasics(const Json::Value& value, CVND_Section& section) {
    const Json::Value& list = value["m_vecSubSectBasic"];
    if (list.isNull()) return;
    if (!list.isArray()) throw std::runtime_error("m_vecSubSectBasic is no list");
    for (const Json::Value& item : list) {
        if (!item.isObject()) throw std::runtime_error("m_vecSubSectBasic holds an entry that is no object");
        CVND_SectionBasic_subsection record;
        record.m_strName = JsonText(item.get("m_strName", ""));
        record.m_strInstallOrder = JsonText(item.get("m_strInstallOrder", ""));
        if (item.isMember("m_MatInfo")) record.m_MatInfo.FromJsonValue(item["m_MatInfo"]);
        section.m_Basic.m_vecSubSectBasic.push_back(record);
    }
}

}  // namespace

bool SectionTemplateFile::Read(const CString& path, CVND_Section& section) {
    Json::Value value;
    CString reason;
    const JsonFileRead status = ReadJsonFile(path, value, reason);
    if (status == JsonFileRead::kUnreadable) {
        VnHostMessage(hostlink::kMessageError, "无法打开截面模板文件\"%s\" (%s)", path.GetString(), reason.GetString());
        return false;
    }
    if (status == JsonFileRead::kInvalid || !value.isObject()) {
        VnHostMessage(hostlink::kMessageError, "截面模板文件\"%s\"格式错误: %s", path.GetString(), reason.GetString());
        return false;
    }
    // A fresh template reads the file, so that a failing read leaves the
    // caller's as it was.
    CVND_Section read;
    try {
        read.FromJsonValue(value);
        ReadSubSectionBasics(value, read);
    } catch (const std::exception& exception) {
        VnHostMessage(hostlink::kMessageError, "读取截面模板文件\"%s\"失败: %s", path.GetString(), exception.what());
        return false;
    }
    Json::Value known;
    read.ToJsonValue(known);
    if (!CheckJsonInputKeys(value, known, kSubSectionBasicPaths, "截面模板文件", path)) return false;
    if (read.m_vecSubSection.empty()) {
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"的子截面的个数不能等于0。", read.m_Basic.GetName().GetString());
        return false;
    }
    section.Copy(read);
    return true;
}

const std::set<std::string>& SectionTemplateFile::FurtherKeyPaths() { return kSubSectionBasicPaths; }

void SectionTemplateFile::AddMaterials(const CVND_Section& section, CVNM_SynModel& model) {
    AddMaterialsOf(section, model);
}

void SectionTemplateFile::InstanceAt(CVND_Section& section, CVNM_SynModel& model, CVND_SectionInst& instance,
                                     const VnModelPreprocessingOptions& options, double position) {
    model.Init();
    AddMaterialsOf(section, model);
    section.InitVarList();
    instance.SetModel(&model);
    section.Transfer(&instance);
    sectinstance request;
    request.m_dPos = position;
    instance.Instance(options, request);
}
