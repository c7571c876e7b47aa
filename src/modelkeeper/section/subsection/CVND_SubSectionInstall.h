#pragma once
// How one sub-section is installed in construction: in which installation
// of its component element (1 = the first) and of which install type.
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;

class CVND_SubSectionInstall {
public:
    CVND_SubSectionInstall() = default;
    CVND_SubSectionInstall(const CString& subSection, int installIndex, int installType)
        : m_strSubSection(subSection), m_nInstallIndex(installIndex), m_nInstallType(installType) {}

    bool IsDataSame(const CVND_SubSectionInstall& other) const;
    // Its own version int, the name, then both numbers.
    void Serialize(CArchive& ar);
    // Every field under its member name; a key the document lacks leaves
    // its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    // The sub-section's name; "主截面" for one without a name.
    CString m_strSubSection;
    int m_nInstallIndex = 0;
    int m_nInstallType = 0;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();
};
