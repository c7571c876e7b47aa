// The stored forms, comparisons and text forms of the road-surface records.
#include "modelkeeper/loads/liveload/CVND_SurfObjects.h"

#include <array>
#include <cstdlib>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/afx/CArchive.h"
#include "platform/common/StringTools.h"

namespace {

constexpr double SurfObjectsTolerance = 1e-6;
// Every item of a text form has five fields.
constexpr std::size_t SurfObjectsFieldCount = 5;
// Text lengths are those of the model divided by this.
constexpr double SurfObjectsTextUnit = 1000.0;
constexpr const char* SurfObjectsMarkSet = "√";
constexpr const char* SurfObjectsMarkClear = "×";

// Numbers within the tolerance, lists of records entry by entry.
const record_fields::RecordsAtMost SurfSame{SurfObjectsTolerance};

using record_fields::Field;
using record_fields::Fields;

// The road records have an archive and a comparison, no JSON form. Their
// lists of records are archived in place, as the load records' lists are.
const auto& CurveItemFields() {
    using Item = CVND_CurveItem;
    static const auto table =
        Fields(Field("m_dX", &Item::m_dX), Field("m_dY", &Item::m_dY), Field("m_dRadius", &Item::m_dRadius),
               Field("m_bArcFlag", &Item::m_bArcFlag), Field("m_bFlag2", &Item::m_bFlag2));
    return table;
}

const auto& EarlierRoadLineFields() {
    using Road = CVND_SurfRoadLineObject;
    static const auto table = Fields(Field("m_vecCurveItem", &Road::m_vecCurveItem).StoredAs<ArchivedLoadList>(),
                                     Field("m_dValue", &Road::m_dValue).Since(2));
    return table;
}

const auto& RoadLineFields() {
    using Road = CVND_SurfRoadLineObject2;
    static const auto table =
        Fields(Field("m_strCtrlLine", &Road::m_strCtrlLine), Field("m_dOffset", &Road::m_dOffset),
               Field("m_dValue", &Road::m_dValue), Field("m_nCtrlLineID", &Road::m_nCtrlLineID).Since(3));
    return table;
}

const auto& DrawnLineFields() {
    using Line = CVND_SurfLineObject;
    static const auto table = Fields(
        Field("m_nType", &Line::m_nType), Field("m_vecCurveItem", &Line::m_vecCurveItem).StoredAs<ArchivedLoadList>(),
        Field("m_nValue", &Line::m_nValue), Field("m_strCtrlLine", &Line::m_strCtrlLine).Since(2),
        Field("m_nCtrlLineID", &Line::m_nCtrlLineID).Since(2), Field("m_dOffset", &Line::m_dOffset).Since(2));
    return table;
}

const auto& StripFields() {
    using Strip = CVND_SurfPointObjectElement;
    static const auto table = Fields(Field("m_nType", &Strip::m_nType), Field("m_dWidth", &Strip::m_dWidth),
                                     Field("m_nCount", &Strip::m_nCount), Field("m_nAlign", &Strip::m_nAlign),
                                     Field("m_dOffset", &Strip::m_dOffset));
    return table;
}

const auto& LayoutFields() {
    using Layout = CVND_SurfPointObject;
    static const auto table = Fields(Field("m_dX", &Layout::m_dX), Field("m_dY", &Layout::m_dY),
                                     Field("m_vecElement", &Layout::m_vecElement).StoredAs<ArchivedLoadList>());
    return table;
}

CString SurfLength(double value) {
    CString text;
    text.Format("%f", value / SurfObjectsTextUnit);
    return text;
}

double SurfReadLength(const CString& text) { return std::atof(text.GetString()) * SurfObjectsTextUnit; }

CString SurfMark(int flag) { return flag ? SurfObjectsMarkSet : SurfObjectsMarkClear; }

// The items joined by the item separator, each its fields joined by the
// field separator.
template <class Item, class Fields>
CString SurfJoinItems(const std::vector<Item>& items, const CString& fieldSeparator, const CString& itemSeparator,
                      Fields fields) {
    CString text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) text += itemSeparator;
        const std::array<CString, SurfObjectsFieldCount> parts = fields(items[index]);
        for (std::size_t field = 0; field < parts.size(); ++field) {
            if (field > 0) text += fieldSeparator;
            text += parts[field];
        }
    }
    return text;
}

// Every piece of the text with its five fields (padded or cut to five);
// pieces whose fields are all empty are left out.
std::vector<std::vector<CString>> SurfSplitItems(const CString& text, const CString& fieldSeparator,
                                                 const CString& itemSeparator) {
    std::vector<std::vector<CString>> items;
    for (const CString& piece : string_tools::split_string(text, itemSeparator)) {
        std::vector<CString> fields = string_tools::split_string(piece, fieldSeparator);
        fields.resize(SurfObjectsFieldCount);
        bool allEmpty = true;
        for (const CString& field : fields) allEmpty = allEmpty && field.IsEmpty();
        if (!allEmpty) items.push_back(std::move(fields));
    }
    return items;
}

// The code of the text in the table, else the fallback.
template <std::size_t Count>
int SurfCodeOf(const std::array<const char*, Count>& texts, const CString& text, int first, int fallback) {
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (text == texts[index]) return first + static_cast<int>(index);
    }
    return fallback;
}

constexpr std::array<const char*, 4> SurfLineTypeTexts = {"行车道边线", "人行道边线", "隔离带边线", "防撞墙边线"};
constexpr std::array<const char*, 4> SurfStripTypeTexts = {"人行道", "行车道", "隔离带", "防撞墙"};
// From -1 on.
constexpr std::array<const char*, 4> SurfAlignTexts = {"不定位", "左", "中", "右"};

}  // namespace

void CVND_CurveItem::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, CurveItemFields());
}

bool CVND_CurveItem::IsDataSame(const CVND_CurveItem& other) const {
    return record_fields::SameFields(*this, other, CurveItemFields(), SurfSame);
}

void CVND_SurfRoadLineObject::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    // A version that holds neither field is not one this record was ever
    // written with: reading on would take the surface's later fields from
    // the wrong place.
    if (!ar.IsStoring() && version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, EarlierRoadLineFields(), version);
}

bool CVND_SurfRoadLineObject::IsDataSame(const CVND_SurfRoadLineObject& other) const {
    return record_fields::SameFields(*this, other, EarlierRoadLineFields(), SurfSame);
}

void CVND_SurfRoadLineObject2::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 3);
    record_fields::ArchiveFields(ar, *this, RoadLineFields(), version);
}

bool CVND_SurfRoadLineObject2::IsDataSame(const CVND_SurfRoadLineObject2& other) const {
    return record_fields::SameFields(*this, other, RoadLineFields(), SurfSame);
}

void CVND_SurfLineObject::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    record_fields::ArchiveFields(ar, *this, DrawnLineFields(), version);
}

bool CVND_SurfLineObject::IsDataSame(const CVND_SurfLineObject& other) const {
    return record_fields::SameFields(*this, other, DrawnLineFields(), SurfSame);
}

CString CVND_SurfLineObject::ConvertTypeToString(int type) {
    return type >= 1 && type <= 3 ? SurfLineTypeTexts[static_cast<std::size_t>(type)] : SurfLineTypeTexts[0];
}

int CVND_SurfLineObject::ConvertStringToType(const CString& text) { return SurfCodeOf(SurfLineTypeTexts, text, 0, 0); }

CString CVND_SurfLineObject::ConvertCurveItemToString(const std::vector<CVND_CurveItem>& items,
                                                      const CString& fieldSeparator, const CString& itemSeparator) {
    return SurfJoinItems(items, fieldSeparator, itemSeparator, [](const CVND_CurveItem& item) {
        return std::array<CString, SurfObjectsFieldCount>{SurfLength(item.m_dX), SurfLength(item.m_dY),
                                                          SurfLength(item.m_dRadius), SurfMark(item.m_bArcFlag),
                                                          SurfMark(item.m_bFlag2)};
    });
}

void CVND_SurfLineObject::ConvertStringToCurveItem(std::vector<CVND_CurveItem>& items, const CString& text,
                                                   const CString& fieldSeparator, const CString& itemSeparator) {
    items.clear();
    for (const std::vector<CString>& fields : SurfSplitItems(text, fieldSeparator, itemSeparator)) {
        CVND_CurveItem item;
        item.m_dX = SurfReadLength(fields[0]);
        item.m_dY = SurfReadLength(fields[1]);
        item.m_dRadius = SurfReadLength(fields[2]);
        item.m_bArcFlag = fields[3] == SurfObjectsMarkSet ? 1 : 0;
        item.m_bFlag2 = fields[4] == SurfObjectsMarkSet ? 1 : 0;
        items.push_back(item);
    }
}

void CVND_SurfPointObjectElement::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, StripFields());
}

bool CVND_SurfPointObjectElement::IsDataSame(const CVND_SurfPointObjectElement& other) const {
    return record_fields::SameFields(*this, other, StripFields(), SurfSame);
}

CString CVND_SurfPointObjectElement::ConvertTypeToString(int type) {
    return type >= 1 && type <= 3 ? SurfStripTypeTexts[static_cast<std::size_t>(type)] : SurfStripTypeTexts[0];
}

int CVND_SurfPointObjectElement::ConvertStringToType(const CString& text) {
    return SurfCodeOf(SurfStripTypeTexts, text, 0, 0);
}

CString CVND_SurfPointObjectElement::ConvertAlginTypeToString(int align) {
    return align >= 0 && align <= 2 ? SurfAlignTexts[static_cast<std::size_t>(align + 1)] : SurfAlignTexts[0];
}

int CVND_SurfPointObjectElement::ConvertStringToAlginType(const CString& text) {
    return SurfCodeOf(SurfAlignTexts, text, -1, -1);
}

void CVND_SurfPointObject::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, LayoutFields());
}

bool CVND_SurfPointObject::IsDataSame(const CVND_SurfPointObject& other) const {
    return record_fields::SameFields(*this, other, LayoutFields(), SurfSame);
}

CString CVND_SurfPointObject::ConvertElementToString(const std::vector<CVND_SurfPointObjectElement>& elements,
                                                     const CString& fieldSeparator, const CString& itemSeparator) {
    return SurfJoinItems(elements, fieldSeparator, itemSeparator, [](const CVND_SurfPointObjectElement& element) {
        CString count;
        count.Format("%d", element.m_nCount);
        return std::array<CString, SurfObjectsFieldCount>{
            CVND_SurfPointObjectElement::ConvertTypeToString(element.m_nType), SurfLength(element.m_dWidth), count,
            CVND_SurfPointObjectElement::ConvertAlginTypeToString(element.m_nAlign), SurfLength(element.m_dOffset)};
    });
}

void CVND_SurfPointObject::ConvertStringToElement(std::vector<CVND_SurfPointObjectElement>& elements,
                                                  const CString& text, const CString& fieldSeparator,
                                                  const CString& itemSeparator) {
    elements.clear();
    for (const std::vector<CString>& fields : SurfSplitItems(text, fieldSeparator, itemSeparator)) {
        CVND_SurfPointObjectElement element;
        element.m_nType = CVND_SurfPointObjectElement::ConvertStringToType(fields[0]);
        element.m_dWidth = SurfReadLength(fields[1]);
        element.m_nCount = std::atoi(fields[2].GetString());
        element.m_nAlign = CVND_SurfPointObjectElement::ConvertStringToAlginType(fields[3]);
        element.m_dOffset = SurfReadLength(fields[4]);
        elements.push_back(element);
    }
}
