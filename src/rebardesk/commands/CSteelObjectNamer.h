#pragma once
// Makes the default names of the editor's new objects, unique in its
// document.
#include "platform/afx/CString.h"

class CGeneralSteelP0Data;
struct CRuntimeClass;

class CSteelObjectNamer {
public:
    void SetDocument(CGeneralSteelP0Data* document) { m_pDocument = document; }
    CGeneralSteelP0Data* GetDocument() const { return m_pDocument; }

    // The first "<source>_MI<n>" (mirror) or "<source>_CO<n>" (copy), n = 1,
    // 2, ..., that no object of the class bears; the kind of a bar does not
    // change the name.
    // The prefix followed by the kind's counter, the counter moved on past
    // every number some object of the class already bears.
    CString NewGuJinName();
    CString NewKangJianName();
    CString NewJiaJinLeiName();
    CString NewLMSteelCopyName(const CString& source, int kind, int mirror) const;
    CString NewGuJinCopyName(const CString& source, int mirror) const;
    CString NewKangJianCopyName(const CString& source, int mirror) const;
    CString NewJiaJinLeiCopyName(const CString& source, int mirror) const;

private:
    CString NewCopyName(const CRuntimeClass* runtimeClass, const CString& source, int mirror) const;
    CString NewName(const CRuntimeClass* runtimeClass, const char* prefix, int& counter) const;

    CGeneralSteelP0Data* m_pDocument = nullptr;
    int m_nGuJinCounter = 1;
    int m_nKangJianCounter = 1;
    int m_nJiaJinLeiCounter = 1;
};
