#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kValidWidthVersion = 3;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;
using record_fields::kJson;

}  // namespace

// The identity number is the template's, not the user's, and the original
// alignment only remembers what the preparation forced: neither is in the
// JSON form, and the alignment is not compared.
const auto& CVND_SectionValidWidth::FieldTable() {
    using Line = CVND_SectionValidWidth;
    static const auto table = Fields(
        Field("m_strName", &Line::m_strName), Field("m_nLineType", &Line::m_nLineType),
        Field("m_TopPos", &Line::m_TopPos), Field("m_nBotType", &Line::m_nBotType), Field("m_BotPos", &Line::m_BotPos),
        Field("m_nWebAlign", &Line::m_nWebAlign), Field("m_TopFBWidth", &Line::m_TopFBWidth),
        Field("m_bBotFBWidthSame", &Line::m_bBotFBWidthSame), Field("m_BotFBWidth", &Line::m_BotFBWidth),
        Field("m_WebLeftTop", &Line::m_WebLeftTop), Field("m_WebRightTop", &Line::m_WebRightTop),
        Field("m_WebLeftBot", &Line::m_WebLeftBot), Field("m_WebRightBot", &Line::m_WebRightBot),
        Field("m_strApplySubSect", &Line::m_strApplySubSect), Field("m_lTct", &Line::m_lTct),
        Field("m_hTct", &Line::m_hTct), Field("m_hTdb", &Line::m_hTdb), Field("m_nTBeamFlag", &Line::m_nTBeamFlag),
        Field("m_nId", &Line::m_nId).Without(kJson), Field("m_nBotRightType", &Line::m_nBotRightType).Since(2),
        Field("m_BotPosRight", &Line::m_BotPosRight).Since(2),
        Field("m_nWebAlignOrg", &Line::m_nWebAlignOrg).Since(3).Without(kJson | kCompare));
    return table;
}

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
    return record_fields::SameFields(*this, other, FieldTable());
}

void CVND_SectionValidWidth::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kValidWidthVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

// The line's JSON form was empty, so a round trip lost every feature line;
// it now keeps the members the user enters under their names, and a form
// without them reads as before.
void CVND_SectionValidWidth::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionValidWidth::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
