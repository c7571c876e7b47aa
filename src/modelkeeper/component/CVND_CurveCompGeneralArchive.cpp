#include "modelkeeper/component/CVND_CurveCompGeneral.h"

#include <json/value.h>

#include "platform/afx/CArchive.h"
#include "modelkeeper/core/CXmlFileWriter.h"

// The settings' stored forms grow with their members; until then a
// settings record stores nothing of its own.
void CVND_CurveCompGeneral::Serialize(CArchive& ar) { (void)ar; }

void CVND_CurveCompGeneral::ToJsonValue(Json::Value& value) const { (void)value; }

void CVND_CurveCompGeneral::FromJsonValue(const Json::Value& value) { (void)value; }

void CVND_CurveCompGeneral::ExportXmlFile(CXmlFileWriter* writer) const { (void)writer; }

bool CVND_CurveCompGeneral::IsDataSame(const CVND_CurveCompGeneral& other) const {
    return m_strCheckType == other.m_strCheckType && m_strCompTemplate == other.m_strCompTemplate &&
           m_dShrinkAge == other.m_dShrinkAge && m_nWarping == other.m_nWarping &&
           m_nNoCheckStress == other.m_nNoCheckStress && m_nBendPlate == other.m_nBendPlate;
}

void CVND_CurveCompGeneral::Copy(const CVND_CurveCompGeneral& other) { *this = other; }
