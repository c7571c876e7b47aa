#include "modelkeeper/cases/records/VnStressPoint.h"

#include <tuple>

#include "modelkeeper/core/RecordFields.h"

namespace Vn {

namespace {

using record_fields::Field;
using record_fields::Fields;

// A point's own fields in the block's order; the flags then tell which of
// the optional records follow, each in its own order.
const auto& PointFields() {
    using Point = VnStressPoint;
    static const auto table =
        Fields(Field("m_nID", &Point::m_nID), Field("m_dY", &Point::m_dY), Field("m_dZ", &Point::m_dZ),
               Field("m_strName", &Point::m_strName), Field("m_nPartID", &Point::m_nPartID),
               Field("m_nOption", &Point::m_nOption), Field("m_MatInfo", &Point::m_MatInfo),
               Field("m_dValue1", &Point::m_dValue1), Field("m_dValue2", &Point::m_dValue2),
               Field("m_nFlags", &Point::m_nFlags));
    return table;
}

const auto& MainDataFields() {
    using Main = VnStressPointMainData;
    static const auto table =
        Fields(Field("m_dTorsionFactor1", &Main::m_dTorsionFactor1),
               Field("m_dTorsionFactor2", &Main::m_dTorsionFactor2), Field("m_nKind", &Main::m_nKind).StoredAs<int>(),
               Field("m_vecExtData", &Main::m_vecExtData), Field("m_dData1", &Main::m_dData1),
               Field("m_dData2", &Main::m_dData2), Field("m_dData3", &Main::m_dData3),
               Field("m_dData4", &Main::m_dData4));
    return table;
}

const auto& SteelDataFields() {
    using Steel = VnStressPointSteelData;
    static const auto table = Fields(Field("m_nKind", &Steel::m_nKind), Field("m_dAlphaP", &Steel::m_dAlphaP),
                                     Field("m_nBarFlag", &Steel::m_nBarFlag));
    return table;
}

const auto& PlateDataFields() {
    using Plate = VnStressPointPlateData;
    static const auto table = Fields(Field("m_nKind", &Plate::m_nKind), Field("m_dValue", &Plate::m_dValue),
                                     Field("m_strPlate", &Plate::m_strPlate));
    return table;
}

template <class Record>
std::unique_ptr<Record> CopyRecord(const std::unique_ptr<Record>& record) {
    return record ? std::make_unique<Record>(*record) : nullptr;
}

// Absent before present, then by content.
template <class Record, class Less>
int CompareRecords(const std::unique_ptr<Record>& a, const std::unique_ptr<Record>& b, Less less) {
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    if (less(*a, *b)) return -1;
    return less(*b, *a) ? 1 : 0;
}

auto MainKey(const VnStressPointMainData& data) {
    return std::tie(data.m_nKind, data.m_dTorsionFactor1, data.m_dTorsionFactor2, data.m_vecExtData, data.m_dData1,
                    data.m_dData2, data.m_dData3, data.m_dData4);
}

auto SteelKey(const VnStressPointSteelData& data) { return std::tie(data.m_nKind, data.m_dAlphaP, data.m_nBarFlag); }

auto PlateKey(const VnStressPointPlateData& data) { return std::tie(data.m_nKind, data.m_dValue); }

// The numbers of a point, by reference. Texts are compared apart: inside a
// tuple they would be compared through their character pointers.
auto NumberKey(const VnStressPoint& point) {
    return std::tie(point.m_dZ, point.m_dY, point.m_nID, point.m_nPartID, point.m_nOption, point.m_MatInfo.m_MatType,
                    point.m_dValue1, point.m_dValue2, point.m_nFlags);
}

// -1, 0 or 1 as a is less than, equivalent to or greater than b.
template <class Value>
int Compare(const Value& a, const Value& b) {
    if (a < b) return -1;
    return b < a ? 1 : 0;
}

// A fresh record when the flag is set, none when it is clear: the record
// holds the block's content only.
template <class Record, class Table>
bool ReadOptional(CVnBlockFile* file, bool present, std::unique_ptr<Record>& record, const Table& table) {
    if (!present) {
        record.reset();
        return true;
    }
    auto fresh = std::make_unique<Record>();
    if (!record_fields::ReadBlockFields(file, *fresh, table)) return false;
    record = std::move(fresh);
    return true;
}

// A flag without its record (set directly on the members) writes the
// record's creation defaults, which is what reading it back creates.
template <class Record, class Table>
void WriteOptional(CVnBlockFile* file, bool present, const std::unique_ptr<Record>& record, const Table& table) {
    if (present) record_fields::WriteBlockFields(file, record ? *record : Record(), table);
}

}  // namespace

bool IsMainMatPoint(PointType type) {
    return type == POINT_CONCRETE || type == POINT_STEEL || type == POINT_MASONRY || type == POINT_OTHER_MATERIAL;
}

VnStressPoint::VnStressPoint(const VnStressPoint& other)
    : m_nID(other.m_nID),
      m_dY(other.m_dY),
      m_dZ(other.m_dZ),
      m_dValue1(other.m_dValue1),
      m_dValue2(other.m_dValue2),
      m_strName(other.m_strName),
      m_nPartID(other.m_nPartID),
      m_MatInfo(other.m_MatInfo),
      m_nOption(other.m_nOption),
      m_nFlags(other.m_nFlags),
      m_pMainData(CopyRecord(other.m_pMainData)),
      m_pSteelData(CopyRecord(other.m_pSteelData)),
      m_pPlateData(CopyRecord(other.m_pPlateData)) {}

VnStressPoint& VnStressPoint::operator=(const VnStressPoint& other) {
    if (this == &other) return *this;
    VnStressPoint copy(other);
    m_nID = copy.m_nID;
    m_dY = copy.m_dY;
    m_dZ = copy.m_dZ;
    m_dValue1 = copy.m_dValue1;
    m_dValue2 = copy.m_dValue2;
    m_strName = copy.m_strName;
    m_nPartID = copy.m_nPartID;
    m_MatInfo = copy.m_MatInfo;
    m_nOption = copy.m_nOption;
    m_nFlags = copy.m_nFlags;
    m_pMainData = std::move(copy.m_pMainData);
    m_pSteelData = std::move(copy.m_pSteelData);
    m_pPlateData = std::move(copy.m_pPlateData);
    return *this;
}

bool VnStressPoint::operator<(const VnStressPoint& other) const {
    const auto lessMain = [](const auto& a, const auto& b) { return MainKey(a) < MainKey(b); };
    const auto lessSteel = [](const auto& a, const auto& b) { return SteelKey(a) < SteelKey(b); };
    const auto lessPlate = [](const auto& a, const auto& b) {
        if (const int order = Compare(PlateKey(a), PlateKey(b))) return order < 0;
        return a.m_strPlate < b.m_strPlate;
    };
    const int orders[] = {
        Compare(NumberKey(*this), NumberKey(other)),
        Compare(m_strName, other.m_strName),
        Compare(m_MatInfo.m_strName, other.m_MatInfo.m_strName),
        Compare(m_MatInfo.id(), other.m_MatInfo.id()),
        CompareRecords(m_pMainData, other.m_pMainData, lessMain),
        CompareRecords(m_pSteelData, other.m_pSteelData, lessSteel),
        CompareRecords(m_pPlateData, other.m_pPlateData, lessPlate),
    };
    for (const int order : orders) {
        if (order != 0) return order < 0;
    }
    return false;
}

bool VnStressPoint::operator==(const VnStressPoint& other) const { return !(*this < other) && !(other < *this); }

void VnStressPoint::EnableMain() {
    m_nFlags |= FLAG_MAIN;
    if (!m_pMainData) m_pMainData = std::make_unique<VnStressPointMainData>();
}

void VnStressPoint::EnableSteel(bool bar) {
    m_nFlags |= FLAG_STEEL;
    if (m_pSteelData) return;
    m_pSteelData = std::make_unique<VnStressPointSteelData>();
    if (bar) m_pSteelData->m_nBarFlag = 2;
}

void VnStressPoint::EnablePlate() {
    m_nFlags |= FLAG_PLATE;
    if (!m_pPlateData) m_pPlateData = std::make_unique<VnStressPointPlateData>();
}

PointType VnStressPoint::GetPointType() const {
    switch (m_MatInfo.m_MatType) {
    case VND_MAT_NONE: return POINT_NO_MATERIAL;
    case VND_MAT_CONCRETE: return POINT_CONCRETE;
    case VND_MAT_PRESTRESS: return POINT_TENDON;
    case VND_MAT_BAR: return POINT_BAR;
    case VND_MAT_MASONRY: return POINT_MASONRY;
    case VND_MAT_STEEL: return POINT_STEEL;
    default: return POINT_OTHER_MATERIAL;
    }
}

double VnStressPoint::GetPointAlphaP() const { return m_pSteelData ? m_pSteelData->m_dAlphaP : 1.0; }

void VnStressPoint::SetExtData(double d1, double d2, double d3, double d4, double d5) {
    if (m_pMainData) m_pMainData->m_vecExtData = {d1, d2, d3, d4, d5};
}

bool VnStressPoint::GetExtData(double& d1, double& d2, double& d3, double& d4, double& d5) const {
    if (!m_pMainData || m_pMainData->m_vecExtData.size() != 5) return false;
    const std::vector<double>& data = m_pMainData->m_vecExtData;
    d1 = data[0];
    d2 = data[1];
    d3 = data[2];
    d4 = data[3];
    d5 = data[4];
    return true;
}

void VnStressPoint::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, PointFields());
    WriteOptional(file, m_nFlags & FLAG_MAIN, m_pMainData, MainDataFields());
    WriteOptional(file, m_nFlags & FLAG_STEEL, m_pSteelData, SteelDataFields());
    WriteOptional(file, m_nFlags & FLAG_PLATE, m_pPlateData, PlateDataFields());
}

bool VnStressPoint::Read(CVnBlockFile* file) {
    VnStressPoint read;
    const bool ok = record_fields::ReadBlockFields(file, read, PointFields()) &&
                    ReadOptional(file, read.m_nFlags & FLAG_MAIN, read.m_pMainData, MainDataFields()) &&
                    ReadOptional(file, read.m_nFlags & FLAG_STEEL, read.m_pSteelData, SteelDataFields()) &&
                    ReadOptional(file, read.m_nFlags & FLAG_PLATE, read.m_pPlateData, PlateDataFields());
    if (!ok) return false;
    *this = std::move(read);
    return true;
}

}  // namespace Vn
