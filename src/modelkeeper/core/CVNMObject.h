#pragma once
// Base of every object of the project tree: a place in the tree (parent and
// the key under which the parent knows it), named children, an id, the
// change flags, an optional interchange object, the leading header of the
// archive form and the virtual operations through which the database, the
// undo/redo commands, the views and the exports drive any object.
//
// The virtual operations keep their slot order; descendants append theirs.
#include <map>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnBoundingBox2D.h"

namespace Json {
class Value;
}

class CVNP1Obj;
class CVNM_SynModel;
class CXmlFileWriter;

class CVNMObject : public CObject {
    DECLARE_SERIAL(CVNMObject)

public:
    CVNMObject();
    ~CVNMObject() override;
    CVNMObject(const CVNMObject&) = delete;
    CVNMObject& operator=(const CVNMObject&) = delete;

    // Slots 1 to 5 come from the class library: the class record, the
    // destructor, Serialize and the two debugging hooks.
    void Serialize(CArchive& ar) override;
    void AssertValid() const override {}
    void Dump(CDumpContext& dc) const override { CObject::Dump(dc); }

    virtual bool IsDataSame(const CVNMObject* other) const;
    virtual void SerializeCacheData(CArchive& ar);
    virtual void Copy(const CVNMObject& other);
    virtual CString GetName() const { return CString(); }
    virtual void SetName(const CString& name) { (void)name; }
    // Whether this object sorts in front of the other.
    virtual bool is_this_front(const CVNMObject* other) const { (void)other; return true; }
    virtual void PreUpdate(const CVNMObject* newData) { (void)newData; }
    virtual void PostUpdate() {}
    virtual void PostAdd() {}
    virtual void PreDelete() {}
    virtual void SetRelationPointer() {}
    virtual CVNM_SynModel* GetModel() const;
    virtual void Init() {}
    virtual void SendRelationModifyFlag();
    // Non-zero when this object depends on the given one.
    virtual int IsRelationObject(const CVNMObject* other) const { (void)other; return 0; }
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
    virtual void ExportXml(CXmlFileWriter* writer) const { (void)writer; }
    virtual void GetBoundingBox(CVnBoundingBox2D& box) const { (void)box; }

    CVnBoundingBox2D GetBoundingBox() const;

    // A new object of this class holding a copy of this one, with this
    // object's parent and key; null when the class cannot be created.
    CVNMObject* Clone() const;
    // A new model object of the named class; null when the class is unknown
    // or not a model object.
    static CVNMObject* CreateByClassName(const CString& className);

    void AddChild(const CString& key, CVNMObject* child);
    void RemoveChild(const CString& key);
    void RemoveAllChild() { m_mapChild.clear(); }
    CVNMObject* GetChlid(const CString& key) const;
    void GetChlid(std::map<CString, CVNMObject*>& children) const { children = m_mapChild; }

    // The keys from the root down, joined by backslashes.
    CString GetPath() const;

    CVNMObject* GetParent() const { return m_pParent; }
    void SetParent(CVNMObject* parent) { m_pParent = parent; }
    const CString& GetMgrName() const { return m_strMgrName; }
    void SetMgrName(const CString& key) { m_strMgrName = key; }
    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }
    CVNP1Obj* GetP1Obj() const { return m_pP1Obj; }
    int GetModifiedFlag() const { return m_nModifiedFlag; }
    int GetNeedSynchronizeFlag() const { return m_nNeedSynchronizeFlag; }
    void SetModifiedFlag(int flag);
    void SetNeedSynchronizeFlag(int flag);
    void ReceiveRelationModifyFlag(const CVNMObject* sender);

    // Take ownership of an interchange object, replacing the one held.
    void SetP1Obj(CVNP1Obj* p1Obj);

    // 1 on success; 0 with a message when the file cannot be written or
    // read, or its content does not fit, in which case the object is as it
    // was before.
    int SaveJsonFile(const CString& path) const;
    int OpenJsonFile(const CString& path);

    // Whether interchange objects go into archives (off while the light
    // interchange form of a project is written).
    static void set_package_p1obj(bool package) { package_p1obj_ = package; }
    static bool package_p1obj() { return package_p1obj_; }

protected:
    CVNP1Obj* m_pP1Obj = nullptr;
    CVNMObject* m_pParent = nullptr;
    CString m_strMgrName;
    std::map<CString, CVNMObject*> m_mapChild;
    int m_nModifiedFlag = 1;
    int m_nNeedSynchronizeFlag = 0;
    unsigned m_id = 0;

private:
    static bool package_p1obj_;
};
