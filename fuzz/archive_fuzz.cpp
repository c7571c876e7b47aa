// Reads objects, classes and texts from arbitrary bytes through CArchive on a
// CMemFile. Whatever the bytes, the reader ends with an archive or file
// exception or with the end of the data, never with a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CObject.h"

namespace {

// Every object made by the reader, freed after each input: objects read by
// back-reference are shared, so none of them owns another.
std::set<CObject*>& Made() {
    static std::set<CObject*> made;
    return made;
}

class CFuzzBase : public CObject {
    DECLARE_DYNAMIC(CFuzzBase)
public:
    CFuzzBase() { Made().insert(this); }
    ~CFuzzBase() override { Made().erase(this); }
};

class CFuzzItem : public CFuzzBase {
    DECLARE_SERIAL(CFuzzItem)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) ar << m_nId << m_dValue << m_strName << m_bFlag;
        else ar >> m_nId >> m_dValue >> m_strName >> m_bFlag;
    }
    int m_nId = 0;
    double m_dValue = 0;
    CString m_strName;
    bool m_bFlag = false;
};

// A group of objects of any class, each read inside the group's Serialize.
class CFuzzGroup : public CFuzzBase {
    DECLARE_SERIAL(CFuzzGroup)
public:
    void Serialize(CArchive& ar) override {
        const UINT schema = ar.GetObjectSchema();
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i) m_members.push_back(ar.ReadObject(RUNTIME_CLASS(CFuzzBase)));
        if (schema >= 2) {
            CFuzzItem* item = nullptr;
            ar >> item;
            m_members.push_back(item);
        }
    }
    std::vector<CObject*> m_members;
};

IMPLEMENT_DYNAMIC(CFuzzBase, CObject)
IMPLEMENT_SERIAL(CFuzzItem, CFuzzBase, 1)
IMPLEMENT_SERIAL(CFuzzGroup, CFuzzBase, VERSIONABLE_SCHEMA | 2)

void ReadEverything(CArchive& ar) {
    for (;;) {
        BYTE operation = 0;
        ar >> operation;
        switch (operation % 5) {
        case 0: ar.ReadObject(nullptr); break;
        case 1: {
            CFuzzItem* item = nullptr;
            ar >> item;
            break;
        }
        case 2: {
            CString text;
            ar >> text;
            break;
        }
        case 3: ar.ReadClass(RUNTIME_CLASS(CFuzzBase)); break;
        default: {
            CString line;
            if (!ar.ReadString(line)) return;
        }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load, 64);
        ReadEverything(ar);
    } catch (CArchiveException* e) {
        e->Delete();
    } catch (CFileException* e) {
        e->Delete();
    }
    while (!Made().empty()) delete *Made().begin();
    return 0;
}
