#include "modelkeeper/core/CVNMObject.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include <json/json.h>

#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "curveworks/archive/VnDigestFile.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/tables/CVNM_Query.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/SystemServices.h"

IMPLEMENT_SERIAL(CVNMObject, CObject, 1)

bool CVNMObject::package_p1obj_ = true;

namespace {

constexpr const char* kMarkerPresent = "NOTNULL";
constexpr const char* kMarkerAbsent = "NULL";

}  // namespace

CVNMObject::CVNMObject() = default;

CVNMObject::~CVNMObject() {
    delete m_pP1Obj;
    m_mapChild.clear();
}

void CVNMObject::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const bool withP1Obj = package_p1obj_ && m_pP1Obj;
        ar << 1;
        ar << CString(withP1Obj ? kMarkerPresent : kMarkerAbsent);
        if (withP1Obj) ar.WriteObject(m_pP1Obj);
        // A digest compares designs: whether an object was touched since it
        // was read is no part of one.
        if (VnDigestFile::IsDigesting(ar))
            ar << 0 << 0 << m_id;
        else
            ar << m_nModifiedFlag << m_nNeedSynchronizeFlag << m_id;
        return;
    }
    int version = 0;
    CString marker;
    ar >> version >> marker;
    if (marker == kMarkerPresent) {
        auto* p1Obj = static_cast<CVNP1Obj*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVNP1Obj)));
        SetP1Obj(p1Obj);
    }
    ar >> m_nModifiedFlag >> m_nNeedSynchronizeFlag >> m_id;
}

bool CVNMObject::IsDataSame(const CVNMObject* other) const {
    if (!other) return false;
    if (other == this) return true;
    if (m_strMgrName != other->m_strMgrName || m_mapChild.size() != other->m_mapChild.size()) return false;
    for (const auto& [key, child] : m_mapChild) {
        const auto found = other->m_mapChild.find(key);
        if (found == other->m_mapChild.end()) return false;
        if (!child) {
            if (found->second) return false;
            continue;
        }
        if (!child->IsDataSame(found->second)) return false;
    }
    return true;
}

void CVNMObject::SerializeCacheData(CArchive& ar) { SerializeVersion(ar, 1); }

void CVNMObject::Copy(const CVNMObject& other) {
    if (&other == this) return;
    SetP1Obj(other.m_pP1Obj ? other.m_pP1Obj->Clone() : nullptr);
    m_nModifiedFlag = other.m_nModifiedFlag;
    m_nNeedSynchronizeFlag = other.m_nNeedSynchronizeFlag;
    m_id = other.m_id;
}

CVNM_SynModel* CVNMObject::GetModel() const {
    CVNM_SynModel* model = nullptr;
    for (const CVNMObject* object = this; object && !model; object = object->m_pParent) {
        if (object->IsKindOf(RUNTIME_CLASS(CVNM_SynModel)))
            model = static_cast<CVNM_SynModel*>(const_cast<CVNMObject*>(object));
    }
    // Queries read the results of the shape-found copy once it exists.
    if (model && IsKindOf(RUNTIME_CLASS(CVNM_Query)) && model->IsMainCableShapeFindingSucceeded())
        return model->main_cable_shape_finding_model();
    return model;
}

void CVNMObject::SendRelationModifyFlag() {
    if (CVNM_SynModel* model = GetModel()) model->NotifyObjectModified(this);
}

CVnBoundingBox2D CVNMObject::GetBoundingBox() const {
    CVnBoundingBox2D box;
    GetBoundingBox(box);
    return box;
}

CVNMObject* CVNMObject::Clone() const {
    CObject* created = GetRuntimeClass()->CreateObject();
    if (!created) return nullptr;
    if (!created->IsKindOf(RUNTIME_CLASS(CVNMObject))) {
        delete created;
        return nullptr;
    }
    auto* copy = static_cast<CVNMObject*>(created);
    copy->Copy(*this);
    copy->SetParent(m_pParent);
    copy->SetMgrName(m_strMgrName);
    return copy;
}

CVNMObject* CVNMObject::CreateByClassName(const CString& className) {
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(className.GetString());
    if (!runtimeClass) return nullptr;
    CObject* created = runtimeClass->CreateObject();
    if (created && created->IsKindOf(RUNTIME_CLASS(CVNMObject))) return static_cast<CVNMObject*>(created);
    delete created;
    return nullptr;
}

void CVNMObject::AddChild(const CString& key, CVNMObject* child) { m_mapChild[key] = child; }

void CVNMObject::RemoveChild(const CString& key) { m_mapChild.erase(key); }

CVNMObject* CVNMObject::GetChlid(const CString& key) const {
    const auto found = m_mapChild.find(key);
    return found == m_mapChild.end() ? nullptr : found->second;
}

CString CVNMObject::GetPath() const {
    std::vector<const CString*> keys;
    for (const CVNMObject* object = this; object; object = object->m_pParent) keys.push_back(&object->m_strMgrName);
    CString path;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (key != keys.rbegin()) path += '\\';
        path += **key;
    }
    return path;
}

void CVNMObject::SetModifiedFlag(int flag) {
    m_nModifiedFlag = flag;
    if (flag != 0) {
        m_nNeedSynchronizeFlag = 1;
        if (m_pP1Obj) m_pP1Obj->SetNeedSynchronizeFlag(1);
    }
}

void CVNMObject::SetNeedSynchronizeFlag(int flag) {
    m_nNeedSynchronizeFlag = flag;
    if (flag != 0 && m_pP1Obj) m_pP1Obj->SetNeedSynchronizeFlag(flag);
}

void CVNMObject::ReceiveRelationModifyFlag(const CVNMObject* sender) {
    if (sender == this || IsRelationObject(sender) == 0) return;
    m_nModifiedFlag = 1;
    m_nNeedSynchronizeFlag = 1;
    if (m_pP1Obj) m_pP1Obj->SetNeedSynchronizeFlag(1);
}

void CVNMObject::SetP1Obj(CVNP1Obj* p1Obj) {
    if (p1Obj == m_pP1Obj) return;
    delete m_pP1Obj;
    m_pP1Obj = p1Obj;
}

int CVNMObject::SaveJsonFile(const CString& path) const {
    std::string text;
    try {
        Json::Value value;
        ToJsonValue(value);
        text = JsonGbkToUtf8(value).toStyledString();
    } catch (CException* exception) {
        exception->Delete();
        VnError("写入JSON文件\"%s\"失败", path.GetString());
        return 0;
    }
    // Written beside the old file and renamed over it, so that a failed
    // write never leaves a half-written file behind.
    errno = 0;
    if (win32::WriteFileAtomically(codepage::ToFsPath(path), text)) return 1;
    VnError("无法写入JSON文件\"%s\" (%s)", path.GetString(), win32::SystemErrorText(errno).GetString());
    return 0;
}

int CVNMObject::OpenJsonFile(const CString& path) {
    Json::Value value;
    CString reason;
    const JsonFileRead status = ReadJsonFile(path, value, reason, true);
    if (status == JsonFileRead::kUnreadable) {
        VnError("无法打开JSON文件\"%s\" (%s)", path.GetString(), reason.GetString());
        return 0;
    }
    if (status == JsonFileRead::kInvalid) {
        VnError("JSON文件\"%s\"格式错误: %s", path.GetString(), reason.GetString());
        return 0;
    }
    try {
        // A fresh object of this class reads the value first: when the
        // content does not fit, this object has not been touched.
        CObject* created = GetRuntimeClass()->CreateObject();
        if (created) {
            std::unique_ptr<CObject> scratch(created);
            if (created->IsKindOf(RUNTIME_CLASS(CVNMObject))) static_cast<CVNMObject*>(created)->FromJsonValue(value);
        }
        FromJsonValue(value);
        return 1;
    } catch (const Json::Exception& exception) {
        VnError("读取JSON文件\"%s\"失败: %s", path.GetString(), exception.what());
    } catch (const std::exception& exception) {
        VnError("读取JSON文件\"%s\"失败: %s", path.GetString(), exception.what());
    } catch (CException* exception) {
        exception->Delete();
        VnError("读取JSON文件\"%s\"失败", path.GetString());
    }
    return 0;
}
