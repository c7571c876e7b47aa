#include "TestObjects.h"

#include <json/json.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TestP1Obj, CVNP1Obj, 1)
IMPLEMENT_SERIAL(TestEntry, CVNMObject, 1)

void TestP1Obj::Serialize(CArchive& ar) {
    CVNP1Obj::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nValue;
    else
        ar >> m_nValue;
}

CVNP1Obj* TestP1Obj::Clone() {
    auto* copy = new TestP1Obj;
    copy->m_nValue = m_nValue;
    return copy;
}

void TestEntry::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1 << m_strName << m_x << m_y;
    } else {
        int version = 0;
        ar >> version >> m_strName >> m_x >> m_y;
    }
}

void TestEntry::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(TestEntry))) return;
    const auto& entry = static_cast<const TestEntry&>(other);
    m_strName = entry.m_strName;
    m_x = entry.m_x;
    m_y = entry.m_y;
}

void TestEntry::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.str();
    value["m_x"] = m_x;
    value["id"] = id();
}

void TestEntry::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value["m_strName"]);
    m_x = value["m_x"].asDouble();
    set_id(value["id"].asUInt());
}

void TestEntry::GetBoundingBox(CVnBoundingBox2D& box) const { box.Merge(m_x, m_y); }
