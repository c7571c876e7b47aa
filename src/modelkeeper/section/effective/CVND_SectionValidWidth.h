#pragma once
// A feature line of a section ("特征线"): a line from a top to a bottom
// position at which flanges are divided for effective widths: a cantilever
// line, a web line or a girder-division line.
#include <json/forwards.h>

#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_SectionValidWidth {
public:
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }

    double GetTopPos() const { return m_TopPos.GetValue(); }
    // A cantilever line ends at its top position unless its bottom mode is 2;
    // the other lines only with bottom mode 1.
    double GetBotPos() const;
    // Differs from GetBotPos only for a girder-division line of bottom mode 2.
    double GetBotPosRight() const;
    int IsBotValid() const { return m_nLineType != 0 || m_nBotType != 0; }
    int IsBotValidRight() const { return m_nLineType == 2 && m_nBotType == 2; }
    double GetTopFBWidth() const { return m_TopFBWidth.GetValue(); }
    double GetBotFBWidth() const;
    double GetlTct() const { return m_lTct.GetValue(); }
    double GethTct() const { return m_hTct.GetValue(); }
    double GethTdb() const { return m_hTdb.GetValue(); }

    // Every field but m_nWebAlignOrg.
    bool IsDataSame(const CVND_SectionValidWidth& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    // 0 cantilever line, 1 web line, 2 girder-division line.
    int m_nLineType = 0;
    SectionCoorValue m_TopPos;
    int m_nBotType = 0;
    SectionCoorValue m_BotPos;
    int m_nBotRightType = 0;
    SectionCoorValue m_BotPosRight;
    // 1 web centred on the line, 2 to its right, 3 to its left.
    int m_nWebAlign = 0;
    SectionCoorValue m_TopFBWidth;
    int m_bBotFBWidthSame = 0;
    SectionCoorValue m_BotFBWidth;
    // "按规范计算": the design code computes the width; never evaluated.
    SectionCoorValue m_WebLeftTop;
    SectionCoorValue m_WebRightTop;
    SectionCoorValue m_WebLeftBot;
    SectionCoorValue m_WebRightBot;
    // Names of the sub-sections the line applies to, split at " ,;"; empty: all.
    CString m_strApplySubSect;
    SectionCoorValue m_lTct;
    SectionCoorValue m_hTct;
    SectionCoorValue m_hTdb;
    int m_nTBeamFlag = 0;

private:
    // Every field once, in the archive's order; each form is written from it.
    static const auto& FieldTable();

    unsigned m_nId = 0;

public:
    // m_nWebAlign as it was before the effective-width preparation forced it.
    int m_nWebAlignOrg = 0;
};
