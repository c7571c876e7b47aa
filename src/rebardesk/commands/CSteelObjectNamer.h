#pragma once
// Makes the default names of the editor's new objects and of copies and
// mirrors, and keeps names unique within each class of object in its
// document. Counters are not stored: after reopening a document numbering
// starts again at 1 and skips the numbers that stored objects bear.
#include <vector>

#include "platform/afx/CString.h"

class CGeneralSteelP0Data;
class CNamedObject;
struct CRuntimeClass;

class CSteelObjectNamer {
public:
    CSteelObjectNamer();

    void SetDocument(CGeneralSteelP0Data* document) { m_pDocument = document; }
    CGeneralSteelP0Data* GetDocument() const { return m_pDocument; }

    // The prefix followed by the kind's counter, the counter moved on past
    // every number some object of the class already bears.
    CString NewConstructionLineName();
    CString NewRefPlaneName();
    // Kind 0 longitudinal ("N"), 1 inclined ("XJ"), any other ("J").
    CString NewLMSteelName(int kind);
    CString NewSectionSteelName();
    CString NewSectionItemName();
    CString NewGuJinName();
    CString NewKangJianName();
    CString NewJiaJinLeiName();

    // The first "<source>_MI<n>" (mirror) or "<source>_CO<n>" (copy), n = 1,
    // 2, ..., that no object of the class bears; the kind of a bar does not
    // change the name.
    CString NewLMSteelCopyName(const CString& source, int kind, int mirror) const;
    CString NewGuJinCopyName(const CString& source, int mirror) const;
    CString NewKangJianCopyName(const CString& source, int mirror) const;
    CString NewJiaJinLeiCopyName(const CString& source, int mirror) const;

    // The proposed name when it is non-empty and no other object of the
    // object's exact class bears it, else a fresh default name of the
    // object's kind; an object of a class without a kind keeps the proposal.
    CString MakeUniqueName(const CNamedObject* object, const CString& proposed);
    // Gives the object a fresh name when its new name is not usable.
    void RenameIfDuplicate(CNamedObject* object, const CString& oldName, const CString& newName);

    void CollectNames(const CRuntimeClass* runtimeClass, std::vector<CString>& names,
                      const CNamedObject* skip = nullptr) const;
    // Exact, case-sensitive.
    static bool IsNameUsed(const std::vector<CString>& names, const CString& name);

private:
    CString NewName(const CRuntimeClass* runtimeClass, const CString& prefix, int& counter) const;
    CString NewCopyName(const CRuntimeClass* runtimeClass, const CString& source, int mirror) const;

    CString m_strConstructionLinePrefix = "构造线";
    int m_nConstructionLineCounter = 1;
    CString m_strRefPlanePrefix = "参考面";
    int m_nRefPlaneCounter = 1;
    CString m_strZongJinPrefix = "N";
    int m_nZongJinCounter = 1;
    CString m_strXieJinPrefix = "XJ";
    int m_nXieJinCounter = 1;
    CString m_strOtherBarPrefix = "J";
    int m_nOtherBarCounter = 1;
    CString m_strSectionSteelPrefix;
    int m_nSectionSteelCounter = 1;
    CString m_strSectionItemPrefix = "S";
    int m_nSectionItemCounter = 1;
    CString m_strGuJinPrefix = "GJ";
    int m_nGuJinCounter = 1;
    CString m_strKangJianPrefix = "KJ";
    int m_nKangJianCounter = 1;
    CString m_strJiaJinLeiPrefix = "JJL";
    int m_nJiaJinLeiCounter = 1;
    CGeneralSteelP0Data* m_pDocument = nullptr;
};
