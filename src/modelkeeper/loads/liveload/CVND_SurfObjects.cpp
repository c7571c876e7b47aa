// The stored forms, comparisons and text forms of the road-surface records.
#include "modelkeeper/loads/liveload/CVND_SurfObjects.h"

#include <array>
#include <cstdlib>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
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

bool SurfSame(double a, double b) { return IsSameDouble(a, b, SurfObjectsTolerance); }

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
    if (ar.IsStoring()) {
        ar << m_dX << m_dY << m_dRadius << m_bArcFlag << m_bFlag2;
    } else {
        ar >> m_dX >> m_dY >> m_dRadius >> m_bArcFlag >> m_bFlag2;
    }
}

bool CVND_CurveItem::IsDataSame(const CVND_CurveItem& other) const {
    return SurfSame(m_dX, other.m_dX) && SurfSame(m_dY, other.m_dY) && SurfSame(m_dRadius, other.m_dRadius) &&
           m_bArcFlag == other.m_bArcFlag && m_bFlag2 == other.m_bFlag2;
}

void CVND_SurfRoadLineObject::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    if (ar.IsStoring()) {
        ArchiveSerializeVector(ar, m_vecCurveItem);
        ar << m_dValue;
        return;
    }
    // A version that holds neither field is not one this record was ever
    // written with: reading on would take the surface's later fields from
    // the wrong place.
    if (version < 1) ThrowUnknownVersion(ar);
    ArchiveSerializeVector(ar, m_vecCurveItem);
    if (version >= 2) ar >> m_dValue;
}

bool CVND_SurfRoadLineObject::IsDataSame(const CVND_SurfRoadLineObject& other) const {
    return IsDataSameVector(m_vecCurveItem, other.m_vecCurveItem) && SurfSame(m_dValue, other.m_dValue);
}

void CVND_SurfRoadLineObject2::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 3);
    if (ar.IsStoring()) {
        ar << m_strCtrlLine << m_dOffset << m_dValue << m_nCtrlLineID;
        return;
    }
    ar >> m_strCtrlLine >> m_dOffset >> m_dValue;
    if (version > 2) ar >> m_nCtrlLineID;
}

bool CVND_SurfRoadLineObject2::IsDataSame(const CVND_SurfRoadLineObject2& other) const {
    return m_strCtrlLine == other.m_strCtrlLine && SurfSame(m_dOffset, other.m_dOffset) &&
           SurfSame(m_dValue, other.m_dValue) && m_nCtrlLineID == other.m_nCtrlLineID;
}

void CVND_SurfLineObject::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    if (ar.IsStoring()) {
        ar << m_nType;
        ArchiveSerializeVector(ar, m_vecCurveItem);
        ar << m_nValue << m_strCtrlLine << m_nCtrlLineID << m_dOffset;
        return;
    }
    ar >> m_nType;
    ArchiveSerializeVector(ar, m_vecCurveItem);
    ar >> m_nValue;
    if (version >= 2) ar >> m_strCtrlLine >> m_nCtrlLineID >> m_dOffset;
}

bool CVND_SurfLineObject::IsDataSame(const CVND_SurfLineObject& other) const {
    return m_nType == other.m_nType && IsDataSameVector(m_vecCurveItem, other.m_vecCurveItem) &&
           m_nValue == other.m_nValue && m_strCtrlLine == other.m_strCtrlLine &&
           m_nCtrlLineID == other.m_nCtrlLineID && SurfSame(m_dOffset, other.m_dOffset);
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
    if (ar.IsStoring()) {
        ar << m_nType << m_dWidth << m_nCount << m_nAlign << m_dOffset;
    } else {
        ar >> m_nType >> m_dWidth >> m_nCount >> m_nAlign >> m_dOffset;
    }
}

bool CVND_SurfPointObjectElement::IsDataSame(const CVND_SurfPointObjectElement& other) const {
    return m_nType == other.m_nType && SurfSame(m_dWidth, other.m_dWidth) && m_nCount == other.m_nCount &&
           m_nAlign == other.m_nAlign && SurfSame(m_dOffset, other.m_dOffset);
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
    if (ar.IsStoring()) {
        ar << m_dX << m_dY;
    } else {
        ar >> m_dX >> m_dY;
    }
    ArchiveSerializeVector(ar, m_vecElement);
}

bool CVND_SurfPointObject::IsDataSame(const CVND_SurfPointObject& other) const {
    return SurfSame(m_dX, other.m_dX) && SurfSame(m_dY, other.m_dY) &&
           IsDataSameVector(m_vecElement, other.m_vecElement);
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
