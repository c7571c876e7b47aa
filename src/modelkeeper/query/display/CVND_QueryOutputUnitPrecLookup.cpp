// The output format of one result value: the item of its physical quantity
// and the factor of the item's unit.
#include <cstdlib>

#include "modelkeeper/query/dictionary/CQueryInnerDic.h"
#include "modelkeeper/query/display/CVND_QueryOutputUnitPrec.h"
#include "platform/hostlink/HostLink.h"

namespace {

// "小数" 2, "科学记数" 1, any other word 0.
int UnitPrecLookupFormatType(const CString& word) {
    if (word == "科学记数") return 1;
    if (word == "小数") return 2;
    return 0;
}

// The leading decimal digits of the text; 0 when there are none.
int UnitPrecLookupPrecision(const CString& text) {
    int decimals = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (decimals > 100000) break;  // no format shows more
        decimals = decimals * 10 + (text[i] - '0');
    }
    return decimals;
}

}  // namespace

bool CVND_QueryOutputUnitPrec::GetItem(sITEM& item, const EffectKey& key) const {
    const CString name = CQueryInnerDic::GetEffectIndexPhysicalTypeName(key.first, key.second);
    if (name.IsEmpty()) {
        item = sITEM{CString(), "小数", "3"};
        return true;
    }
    if (FindItem(item, name)) return true;
    vn_print_info(hostlink::kMessageDetail, "单位设置中没有找到对应项目：‘%s’!", name.GetString());
    return false;
}

double CVND_QueryOutputUnitPrec::UnitScale(const CString& unit, bool report) const {
    const auto found = m_mapUnitScale.find(unit);
    if (found != m_mapUnitScale.end()) return found->second;
    if (report) vn_print_info(hostlink::kMessageDetail, "单位信息 ‘%s’ 没有找到!", unit.GetString());
    return 1.0;
}

int CVND_QueryOutputUnitPrec::GetOutputFormatType(const EffectKey& key) const {
    sITEM item;
    return GetItem(item, key) ? UnitPrecLookupFormatType(item.m_strFormat) : 0;
}

int CVND_QueryOutputUnitPrec::GetOutputPrecision(const EffectKey& key) const {
    sITEM item;
    return GetItem(item, key) ? UnitPrecLookupPrecision(item.m_strPrecision) : 3;
}

CString CVND_QueryOutputUnitPrec::GetOutputUnit(const EffectKey& key) const {
    sITEM item;
    return GetItem(item, key) ? item.m_strUnit : CString();
}

double CVND_QueryOutputUnitPrec::GetOutputUnitScale(const EffectKey& key) const {
    sITEM item;
    return GetItem(item, key) ? UnitScale(item.m_strUnit, true) : 1.0;
}

double CVND_QueryOutputUnitPrec::GetOutputUnitScaleByStrUnit(const EffectKey& /*key*/, const CString& unit) const {
    return UnitScale(unit, false);
}

CQueryOutFormat CVND_QueryOutputUnitPrec::GetQueryOutFormat(const EffectKey& key) const {
    CQueryOutFormat format;
    sITEM item;
    if (!GetItem(item, key)) return format;
    format.m_strUnit = item.m_strUnit;
    format.m_dScale = UnitScale(item.m_strUnit, true);
    format.m_nFormatType = UnitPrecLookupFormatType(item.m_strFormat);
    format.m_nPrecision = UnitPrecLookupPrecision(item.m_strPrecision);
    return format;
}
