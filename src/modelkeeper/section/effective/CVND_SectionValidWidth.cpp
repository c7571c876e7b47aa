#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kValidWidthVersion = 3;

}  // namespace

double CVND_SectionValidWidth::GetBotPos() const {
    const bool atTop = m_nLineType != 0 ? m_nBotType == 1 : m_nBotType != 2;
    return atTop ? m_TopPos.GetValue() : m_BotPos.GetValue();
}

double CVND_SectionValidWidth::GetBotPosRight() const {
    return IsBotValidRight() ? m_BotPosRight.GetValue() : GetBotPos();
}

double CVND_SectionValidWidth::GetBotFBWidth() const {
    return m_bBotFBWidthSame != 0 ? m_TopFBWidth.GetValue() : m_BotFBWidth.GetValue();
}

bool CVND_SectionValidWidth::IsDataSame(const CVND_SectionValidWidth& other) const {
    return m_strName == other.m_strName && m_nLineType == other.m_nLineType && m_TopPos == other.m_TopPos &&
           m_nBotType == other.m_nBotType && m_BotPos == other.m_BotPos &&
           m_nBotRightType == other.m_nBotRightType && m_BotPosRight == other.m_BotPosRight &&
           m_nWebAlign == other.m_nWebAlign && m_TopFBWidth == other.m_TopFBWidth &&
           m_bBotFBWidthSame == other.m_bBotFBWidthSame && m_BotFBWidth == other.m_BotFBWidth &&
           m_WebLeftTop == other.m_WebLeftTop && m_WebRightTop == other.m_WebRightTop &&
           m_WebLeftBot == other.m_WebLeftBot && m_WebRightBot == other.m_WebRightBot &&
           m_strApplySubSect == other.m_strApplySubSect && m_lTct == other.m_lTct && m_hTct == other.m_hTct &&
           m_hTdb == other.m_hTdb && m_nTBeamFlag == other.m_nTBeamFlag && m_nId == other.m_nId;
}

void CVND_SectionValidWidth::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kValidWidthVersion);
    SerializeFields(ar, m_strName, m_nLineType, m_TopPos, m_nBotType, m_BotPos, m_nWebAlign, m_TopFBWidth,
                    m_bBotFBWidthSame, m_BotFBWidth, m_WebLeftTop, m_WebRightTop, m_WebLeftBot, m_WebRightBot,
                    m_strApplySubSect, m_lTct, m_hTct, m_hTdb, m_nTBeamFlag, m_nId);
    if (version >= 2) SerializeFields(ar, m_nBotRightType, m_BotPosRight);
    if (version >= 3) SerializeField(ar, m_nWebAlignOrg);
}

// The line's JSON form was empty, so a round trip lost every feature line;
// it now keeps the members the user enters under their names, and a form
// without them reads as before.
void CVND_SectionValidWidth::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_nLineType"] = m_nLineType;
    ValueToJson(value, "m_TopPos", m_TopPos);
    value["m_nBotType"] = m_nBotType;
    ValueToJson(value, "m_BotPos", m_BotPos);
    value["m_nBotRightType"] = m_nBotRightType;
    ValueToJson(value, "m_BotPosRight", m_BotPosRight);
    value["m_nWebAlign"] = m_nWebAlign;
    ValueToJson(value, "m_TopFBWidth", m_TopFBWidth);
    value["m_bBotFBWidthSame"] = m_bBotFBWidthSame;
    ValueToJson(value, "m_BotFBWidth", m_BotFBWidth);
    ValueToJson(value, "m_WebLeftTop", m_WebLeftTop);
    ValueToJson(value, "m_WebRightTop", m_WebRightTop);
    ValueToJson(value, "m_WebLeftBot", m_WebLeftBot);
    ValueToJson(value, "m_WebRightBot", m_WebRightBot);
    value["m_strApplySubSect"] = m_strApplySubSect.GetString();
    ValueToJson(value, "m_lTct", m_lTct);
    ValueToJson(value, "m_hTct", m_hTct);
    ValueToJson(value, "m_hTdb", m_hTdb);
    value["m_nTBeamFlag"] = m_nTBeamFlag;
}

void CVND_SectionValidWidth::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strName", m_strName);
    IntFromJson(value, "m_nLineType", m_nLineType);
    ValueFromJson(value, "m_TopPos", m_TopPos);
    IntFromJson(value, "m_nBotType", m_nBotType);
    ValueFromJson(value, "m_BotPos", m_BotPos);
    IntFromJson(value, "m_nBotRightType", m_nBotRightType);
    ValueFromJson(value, "m_BotPosRight", m_BotPosRight);
    IntFromJson(value, "m_nWebAlign", m_nWebAlign);
    ValueFromJson(value, "m_TopFBWidth", m_TopFBWidth);
    IntFromJson(value, "m_bBotFBWidthSame", m_bBotFBWidthSame);
    ValueFromJson(value, "m_BotFBWidth", m_BotFBWidth);
    ValueFromJson(value, "m_WebLeftTop", m_WebLeftTop);
    ValueFromJson(value, "m_WebRightTop", m_WebRightTop);
    ValueFromJson(value, "m_WebLeftBot", m_WebLeftBot);
    ValueFromJson(value, "m_WebRightBot", m_WebRightBot);
    TextFromJson(value, "m_strApplySubSect", m_strApplySubSect);
    ValueFromJson(value, "m_lTct", m_lTct);
    ValueFromJson(value, "m_hTct", m_hTct);
    ValueFromJson(value, "m_hTdb", m_hTdb);
    IntFromJson(value, "m_nTBeamFlag", m_nTBeamFlag);
}
