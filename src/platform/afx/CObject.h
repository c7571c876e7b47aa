#pragma once
// The root of the class library's objects: run-time class, kind tests,
// archiving and the (empty) debugging hooks, in that virtual order.
#include "platform/afx/CRuntimeClass.h"
#include "platform/afx/afxtypes.h"

class CArchive;
class CDumpContext;

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
    // CObject has no data: derived classes may copy themselves as they like.
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                   \
public:                                               \
    static const CRuntimeClass class##class_name;     \
    static CRuntimeClass* GetThisClass();             \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

// Reading a pointer of the class from an archive goes through the generic
// operator>> of CArchive.h, which checks the class read.
#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                    \
    constinit const CRuntimeClass class_name::class##class_name = {                                             \
        #class_name, sizeof(class_name), (wSchema), (pfnNew), &base_class_name::class##base_class_name};        \
    CRuntimeClass* class_name::GetThisClass() { return const_cast<CRuntimeClass*>(&class_name::class##class_name); } \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }                  \
    static const AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFFu, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                       \
    CObject* class_name::CreateObject() { return new class_name; }              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFFu, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                 \
    CObject* class_name::CreateObject() { return new class_name; }              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, (wSchema), class_name::CreateObject)
