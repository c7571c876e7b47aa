#pragma once
// One member of a block copy or mirror group, its source or one copy: the
// base point from which its reference lines are counted, those lines, the
// mirror flag (set on the source), the editor object it stands for, and a
// template name made fresh for every proxy. The object carries the same
// template name, so the two still match after saving and loading.
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "rebardesk/core/RefLineLocation.h"

class CArchive;
class CRefDataObject;

class CGeneralSteelRefDataTemplateProxy {
public:
    CGeneralSteelRefDataTemplateProxy();
    virtual ~CGeneralSteelRefDataTemplateProxy() = default;
    CGeneralSteelRefDataTemplateProxy(const CGeneralSteelRefDataTemplateProxy&) = default;
    CGeneralSteelRefDataTemplateProxy& operator=(const CGeneralSteelRefDataTemplateProxy&) = default;

    // Version 1 (read and ignored), base x and y, mirror flag, template
    // name, object id, object name, the locations.
    virtual void Serialize(CArchive& ar);

    void SetObject(const CRefDataObject* object);
    void SetNameAndId(const CString& name, int id);
    const CString& GetTemplateName() const { return m_strTemplateName; }
    int GetObjectId() const { return m_nObjectID; }
    const CString& GetSourceName() const { return m_strObjectName; }

    CDblPoint m_ptBase;
    RefLineBindings m_vecBindings;
    int m_nMirror = 0;
    CString m_strObjectName;
    int m_nObjectID = -1;
    CString m_strTemplateName;
};
