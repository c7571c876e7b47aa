#include "rebardesk/core/SteelBarInstance.h"

#include <algorithm>

#include "platform/afx/CArchive.h"
#include "editor/inputshell/SVTool.h"
#include "modelkeeper/core/RecordFields.h"

namespace {

constexpr int kSteelBarInstanceVersion = 1;
const char* const kSteelInstanceKeySeparator = "@";
const char* const kSteelSubNameSeparator = "$^$";

// Split at the first separator; without one, all goes to the second part
// (keys) or to the first (sub-names).
void SteelInstanceSplit(const CString& text, const char* separator, bool wholeToFirst, CString& first,
                        CString& second) {
    const int at = text.Find(separator);
    if (at < 0) {
        first = wholeToFirst ? text : CString();
        second = wholeToFirst ? CString() : text;
        return;
    }
    first = text.Left(at);
    second = text.Mid(at + CString(separator).GetLength());
}

}  // namespace

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;

// The archive's order. The owner is stored but does not tell two placed
// bars apart.
const auto& SteelBarInstance::FieldTable() {
    using Instance = SteelBarInstance;
    static const auto table =
        Fields(Field("m_strItemName", &Instance::m_strItemName), Field("m_nLayoutFlag", &Instance::m_nLayoutFlag),
               Field("m_strRefLineCode", &Instance::m_strRefLineCode), Field("m_dOffset", &Instance::m_dOffset),
               Field("m_strInstanceKey", &Instance::m_strInstanceKey),
               Field("m_strOwnerName", &Instance::m_strOwnerName).Without(kCompare));
    return table;
}

void SteelBarInstance::Serialize(CArchive& ar) {
    // Any version reads alike: the fields have not changed since the first.
    int version = kSteelBarInstanceVersion;
    record_fields::ArchiveValue(ar, version);
    // Read into a copy first: a failure keeps the instance.
    record_fields::ArchiveFields(ar, *this, FieldTable());
}

bool SteelBarInstance::IsSame(const SteelBarInstance& other) const {
    return record_fields::SameFields(*this, other, FieldTable(),
                                     record_fields::NumbersAtMost{SVTool::kCompareTolerance});
}

bool SameInstanceLists(const std::vector<SteelBarInstance>& first, const std::vector<SteelBarInstance>& second) {
    if (first.size() != second.size()) return false;
    return std::all_of(first.begin(), first.end(), [&second](const SteelBarInstance& instance) {
        return std::any_of(second.begin(), second.end(),
                           [&instance](const SteelBarInstance& other) { return instance.IsSame(other); });
    });
}

int InstanceListContains(const std::map<unsigned, SteelBarInstance>& instances, const SteelBarInstance& instance) {
    for (const auto& [id, candidate] : instances) {
        if (candidate.IsSame(instance)) return static_cast<int>(id);
    }
    return -1;
}

CString MakeSteelInstanceKey(const CString& text, const CString& id) {
    CString useID = id;
    if (useID.IsEmpty()) useID.Format("%lld", static_cast<long long>(SVTool::CreateInt64ID()));
    return useID + kSteelInstanceKeySeparator + text;
}

void SplitSteelInstanceKey(const CString& key, CString& id, CString& text) {
    SteelInstanceSplit(key, kSteelInstanceKeySeparator, false, id, text);
}

CString JoinSubName(const CString& name, const CString& suffix) {
    return suffix.IsEmpty() ? name : name + kSteelSubNameSeparator + suffix;
}

void SplitSubName(const CString& text, CString& name, CString& suffix) {
    SteelInstanceSplit(text, kSteelSubNameSeparator, true, name, suffix);
}
