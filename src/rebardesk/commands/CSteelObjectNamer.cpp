#include "rebardesk/commands/CSteelObjectNamer.h"

#include <vector>

#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"

CString CSteelObjectNamer::NewGuJinName() { return NewName(RUNTIME_CLASS(CGuJinRefObj), "GJ", m_nGuJinCounter); }

CString CSteelObjectNamer::NewKangJianName() {
    return NewName(RUNTIME_CLASS(CKangJianRefObj), "KJ", m_nKangJianCounter);
}

CString CSteelObjectNamer::NewJiaJinLeiName() {
    return NewName(RUNTIME_CLASS(CJiaJinLeiRefObj), "JJL", m_nJiaJinLeiCounter);
}

CString CSteelObjectNamer::NewName(const CRuntimeClass* runtimeClass, const char* prefix, int& counter) const {
    std::vector<CRefDataObject*> objects;
    if (m_pDocument) m_pDocument->FindObject(runtimeClass, objects);
    for (;;) {
        CString name;
        name.Format("%s%d", prefix, counter++);
        bool taken = false;
        for (const CRefDataObject* object : objects) taken = taken || object->GetName() == name;
        if (!taken) return name;
    }
}

CString CSteelObjectNamer::NewLMSteelCopyName(const CString& source, int, int mirror) const {
    return NewCopyName(RUNTIME_CLASS(CLMSteelRefDataObject), source, mirror);
}

CString CSteelObjectNamer::NewGuJinCopyName(const CString& source, int mirror) const {
    return NewCopyName(RUNTIME_CLASS(CGuJinRefObj), source, mirror);
}

CString CSteelObjectNamer::NewKangJianCopyName(const CString& source, int mirror) const {
    return NewCopyName(RUNTIME_CLASS(CKangJianRefObj), source, mirror);
}

CString CSteelObjectNamer::NewJiaJinLeiCopyName(const CString& source, int mirror) const {
    return NewCopyName(RUNTIME_CLASS(CJiaJinLeiRefObj), source, mirror);
}

CString CSteelObjectNamer::NewCopyName(const CRuntimeClass* runtimeClass, const CString& source, int mirror) const {
    std::vector<CRefDataObject*> objects;
    if (m_pDocument) m_pDocument->FindObject(runtimeClass, objects);
    for (int number = 1;; ++number) {
        CString name;
        name.Format("%s_%s%d", source.GetString(), mirror != 0 ? "MI" : "CO", number);
        bool taken = false;
        for (const CRefDataObject* object : objects) taken = taken || object->GetName() == name;
        if (!taken) return name;
    }
}
