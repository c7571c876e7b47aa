#include "modelkeeper/core/RecordFields.h"

#include <stdexcept>
#include <string>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CRuntimeClass.h"

namespace record_fields {

void JsonValue(Json::Value& value, double field) { value = field; }
void JsonValue(Json::Value& value, int field) { value = field; }
void JsonValue(Json::Value& value, unsigned field) { value = field; }
void JsonValue(Json::Value& value, bool field) { value = field; }
void JsonValue(Json::Value& value, const CString& field) { value = field.GetString(); }
void JsonValue(Json::Value& value, const CVnPoint2D& field) {
    value["x"] = field.x;
    value["y"] = field.y;
}
void JsonValue(Json::Value& value, const CVnPoint3D& field) {
    value["x"] = field.x;
    value["y"] = field.y;
    value["z"] = field.z;
}
// The points of doubles in the form every record has used for them.
void JsonValue(Json::Value& value, const CDblPoint& field) { DblPoint2Json(value, field); }
void JsonValue(Json::Value& value, const CDblPoint3& field) { DblPoint2Json(value, field); }

void ReadJsonValue(const Json::Value& value, double& field) { field = value.asDouble(); }
void ReadJsonValue(const Json::Value& value, int& field) { field = value.asInt(); }
void ReadJsonValue(const Json::Value& value, unsigned& field) { field = value.asUInt(); }
void ReadJsonValue(const Json::Value& value, bool& field) { field = value.asBool(); }
void ReadJsonValue(const Json::Value& value, CString& field) { field = JsonText(value); }
void ReadJsonValue(const Json::Value& value, CVnPoint2D& field) {
    field.x = value["x"].asDouble();
    field.y = value["y"].asDouble();
}
void ReadJsonValue(const Json::Value& value, CVnPoint3D& field) {
    field.x = value["x"].asDouble();
    field.y = value["y"].asDouble();
    field.z = value["z"].asDouble();
}
void ReadJsonValue(const Json::Value& value, CDblPoint& field) { Json2DblPoint(value, field); }
void ReadJsonValue(const Json::Value& value, CDblPoint3& field) { Json2DblPoint(value, field); }

std::size_t OrderArchiveFields(const FieldEntry* entries, std::size_t count, std::size_t* order) {
    // Most tables give no field a place of its own: their archive's order
    // is the table's, taken in one pass.
    std::size_t archived = 0;
    bool ownPlaces = false;
    for (std::size_t index = 0; index < count; ++index) {
        const FieldHeader& field = *entries[index].field;
        if (!field.In(kArchive)) continue;
        order[archived++] = index;
        ownPlaces = ownPlaces || field.archivePlace >= 0;
    }
    if (!ownPlaces) return archived;
    const auto place = [&](std::size_t index) {
        const int own = entries[index].field->archivePlace;
        return own >= 0 ? own : static_cast<int>(index);
    };
    // An insertion sort keeps fields of one place in table order, as a
    // stable sort would, without the buffer a stable sort takes on every
    // record read: the tables are short.
    for (std::size_t next = 1; next < archived; ++next) {
        const std::size_t moved = order[next];
        std::size_t at = next;
        for (; at > 0 && place(moved) < place(order[at - 1]); --at) order[at] = order[at - 1];
        order[at] = moved;
    }
    return archived;
}

void ReadConvertedText(const Json::Value& value, CString& field) { field = CString(value.asString()); }

void ThrowNoText(const char* name) {
    throw std::logic_error(std::string(name) + ": a text conversion is asked of a field that is no text");
}

CObject* CreateNamedObject(const Json::Value& entry) {
    return CRuntimeClass::CreateObject(JsonText(entry.get("classname", "")));
}

}  // namespace record_fields

#define RECORD_FIELDS_COMPILE_FORMS(Member, Stored) RECORD_FIELDS_FORMS_OF(, Member, Stored)
#define RECORD_FIELDS_COMPILE_UNBLOCKED_FORMS(Member, Stored) RECORD_FIELDS_UNBLOCKED_FORMS_OF(, Member, Stored)
RECORD_FIELDS_COMPILED_TYPES(RECORD_FIELDS_COMPILE_FORMS)
RECORD_FIELDS_COMPILED_UNBLOCKED_TYPES(RECORD_FIELDS_COMPILE_UNBLOCKED_FORMS)
#undef RECORD_FIELDS_COMPILE_FORMS
#undef RECORD_FIELDS_COMPILE_UNBLOCKED_FORMS
