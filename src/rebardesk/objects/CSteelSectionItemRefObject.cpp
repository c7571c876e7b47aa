#include "rebardesk/objects/CSteelSectionItemRefObject.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "editor/inputshell/SVTool.h"
#include "modelkeeper/core/RecordFields.h"

IMPLEMENT_SERIAL(CSteelSectionItemRefObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

CSteelSectionItemRefObject::CSteelSectionItemRefObject() { SetUniqueID(SVTool::CreateGUIDTag()); }

const int CSteelSectionItemRefObject::m_sArchiveVersion = 1;

namespace {

const auto& SectionItemFieldTable() {
    using Item = CSteelSectionItemRefObject;
    static const auto table = record_fields::Fields(record_fields::Field("m_strOwner", &Item::m_strOwner),
                                                    record_fields::Field("m_Instance", &Item::m_Instance));
    return table;
}

}  // namespace

void CSteelSectionItemRefObject::Serialize(CArchive& ar) {
    CDrawableObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_sArchiveVersion;
    } else {
        int version = 0;
        ar >> version;
        if (version != m_sArchiveVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    }
    // Read into a copy first: a damaged archive leaves the item as it was.
    record_fields::ArchiveFields(ar, *this, SectionItemFieldTable());
}

void CSteelSectionItemRefObject::SetFromInstance(const CString& auxText, const SteelBarInstance& instance) {
    SetName(instance.GetItemName());
    m_strOwner = auxText;
    m_Instance = instance;
}

SteelBarInstance CSteelSectionItemRefObject::GetInstance() const {
    SteelBarInstance instance = m_Instance;
    instance.SetItemName(GetName());
    return instance;
}

void CSteelSectionItemRefObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CSteelSectionItemRefObject*>(source);
    if (!other || other == this) return;
    record_fields::CopyFields(*this, *other, SectionItemFieldTable());
}

int& SectionItemsBusy::Depth() {
    static int depth = 0;
    return depth;
}
