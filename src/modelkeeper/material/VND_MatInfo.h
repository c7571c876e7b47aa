#pragma once
// The material reference that sections, components, elements, bars,
// tendons and result records hold: a name, a type and the material's id in
// its table. Two references are the same material when the names are equal
// and the types are equal or one of them is 0 (any type).
#include <json/forwards.h>

#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

class CArchive;
class CVnBlockFile;

// The material type; the same numbers as the design-code library's.
// Stored as an int; a type this system does not know is kept as it was read.
enum VND_MatType : int {
    VND_MAT_NONE = 0,
    VND_MAT_CONCRETE = 1,
    VND_MAT_PRESTRESS = 2,
    VND_MAT_BAR = 3,
    VND_MAT_MASONRY = 4,
    VND_MAT_STEEL = 5,
    VND_MAT_SEISMIC = 6,
    VND_MAT_CABLE = 7,
    VND_MAT_FILLED_TUBE = 8,
    VND_MAT_FIBRE = 9,
};

class VND_MatInfo {
public:
    VND_MatInfo() = default;
    VND_MatInfo(const CString& name, VND_MatType type) : m_strName(name), m_MatType(type) {}

    bool operator==(const VND_MatInfo& other) const;
    // By name alone, so that an ordered map holds one entry per name.
    bool operator<(const VND_MatInfo& other) const { return m_strName < other.m_strName; }
    bool operator()(const VND_MatInfo& first, const VND_MatInfo& second) const { return first < second; }
    // Name, type and id all equal.
    bool IsDataSame(const VND_MatInfo& other) const;

    // The type's text; a type outside 1 to 9 leaves the text as it was.
    void GetTypeName(CString& text) const;
    // The type of a type text; any other text gives 0.
    void SetMatType(const CString& text);

    void Serialize(CArchive& ar);
    void Write(CVnBlockFile* file) const;
    void Read(CVnBlockFile* file);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    UINT id() const { return m_nID; }
    void set_id(UINT id) { m_nID = id; }

    CString m_strName;
    VND_MatType m_MatType = VND_MAT_NONE;

private:
    // The stored fields once, in the archive's order; each form is written
    // from it.
    static const auto& FieldTable();

    UINT m_nID = 0;
};
