#pragma once
// One bar that a section layout places for an elevation bar object: the
// section item (or layout text) it belongs to, its instance key, the layout
// object that owns it, the section code of the line it is placed along,
// its offset and the layout flag that goes into the project's layout item;
// with the texts that key instances and sub-names.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class SteelBarInstance {
public:
    SteelBarInstance() = default;
    SteelBarInstance(const SteelBarInstance&) = default;
    SteelBarInstance& operator=(const SteelBarInstance&) = default;

    // Version 1, item name, layout flag, line code, offset, key, owner; any
    // version is read.
    virtual void Serialize(CArchive& ar);
    // All but the owner; offsets within 1e-6.
    bool IsSame(const SteelBarInstance& other) const;

    const CString& GetItemName() const { return m_strItemName; }
    void SetItemName(const CString& name) { m_strItemName = name; }
    const CString& GetInstanceKey() const { return m_strInstanceKey; }
    void SetInstanceKey(const CString& key) { m_strInstanceKey = key; }
    const CString& GetOwnerName() const { return m_strOwnerName; }
    void SetOwnerName(const CString& name) { m_strOwnerName = name; }
    const CString& GetRefLineCode() const { return m_strRefLineCode; }
    void SetRefLineCode(const CString& code) { m_strRefLineCode = code; }
    double GetOffset() const { return m_dOffset; }
    void SetOffset(double offset) { m_dOffset = offset; }
    int GetLayoutFlag() const { return m_nLayoutFlag; }
    void SetLayoutFlag(int flag) { m_nLayoutFlag = flag; }

private:
    // Every stored field once, in the archive's order; the archive and the
    // comparison are written from it.
    static const auto& FieldTable();

    CString m_strItemName;
    CString m_strInstanceKey;
    CString m_strOwnerName;
    CString m_strRefLineCode;
    double m_dOffset = 0;
    int m_nLayoutFlag = 1;
};

// Same length, every instance of the first the same as one of the second.
bool SameInstanceLists(const std::vector<SteelBarInstance>& first, const std::vector<SteelBarInstance>& second);
// The first id, in ascending order, whose instance is the same; -1 for none.
int InstanceListContains(const std::map<unsigned, SteelBarInstance>& instances, const SteelBarInstance& instance);

// "<id>@<text>"; a new 64-bit id when the id text is empty.
CString MakeSteelInstanceKey(const CString& text, const CString& id);
// Split at the first "@"; without one the id is empty.
void SplitSteelInstanceKey(const CString& key, CString& id, CString& text);
// "<name>$^$<suffix>", the name alone for an empty suffix.
CString JoinSubName(const CString& name, const CString& suffix);
// Split at the first "$^$"; without one the suffix is empty.
void SplitSubName(const CString& text, CString& name, CString& suffix);
