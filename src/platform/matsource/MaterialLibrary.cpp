#include "platform/matsource/MaterialLibrary.h"

#include <json/json.h>

#include <string>

#include "platform/afx/CodePage.h"
#include "platform/common/JsonFile.h"
#include "platform/hostlink/HostLink.h"

namespace {

bool ReadMaterial(const Json::Value& value, LibraryMaterial& out, CString& fault) {
    if (!value.isObject() || !value["name"].isString() || !value["kind"].isInt()) {
        fault = "材料须给出名称(name)和类型(kind)";
        return false;
    }
    out.m_strName = CString(codepage::Utf8ToGbk(value["name"].asString())).Trim();
    out.m_nKind = value["kind"].asInt();
    const Json::Value& properties = value["properties"];
    if (out.m_strName.IsEmpty() || !(properties.isNull() || properties.isObject())) {
        fault = "材料名称为空或其properties不是对象";
        return false;
    }
    for (const std::string& key : properties.getMemberNames()) {
        if (!properties[key].isNumeric()) {
            fault = "材料[" + out.m_strName + "]的性质[" + CString(codepage::Utf8ToGbk(key)) + "]不是数";
            return false;
        }
        out.m_mapProperty[CString(codepage::Utf8ToGbk(key))] = properties[key].asDouble();
    }
    return true;
}

bool ReadMaterialFile(const CString& file, std::vector<LibraryMaterial>& out, CString& fault) {
    Json::Value root;
    if (!file_tools::read_json_object_file(file, root, fault)) return false;
    if (!root["materials"].isArray()) {
        fault = "缺少材料列表(materials)";
        return false;
    }
    std::vector<LibraryMaterial> materials;
    for (const Json::Value& value : root["materials"]) {
        if (!ReadMaterial(value, materials.emplace_back(), fault)) return false;
    }
    out = std::move(materials);
    return true;
}

}  // namespace

MaterialLibrary& MaterialLibrary::GetMaterialLibrary() {
    static MaterialLibrary library;
    return library;
}

bool MaterialLibrary::LoadMaterialLibraryV3(const CString& file) {
    std::vector<LibraryMaterial> materials;
    CString fault;
    if (!ReadMaterialFile(file, materials, fault)) {
        vn_print_info(hostlink::kMessageWarning, "材料库文件[%s]无法读取: %s", file.GetString(), fault.GetString());
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_vecMaterial = std::move(materials);
    return true;
}

bool MaterialLibrary::Find(const CString& name, LibraryMaterial& out) const {
    const std::lock_guard lock(m_mutex);
    for (const LibraryMaterial& material : m_vecMaterial) {
        if (material.m_strName != name) continue;
        out = material;
        return true;
    }
    return false;
}

int MaterialLibrary::GetCount() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_vecMaterial.size());
}
