#include "platform/macro/ModelScriptJson.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include <json/value.h>

#include "platform/common/ModelRecordRanges.h"
#include "platform/common/NearestName.h"

namespace ModelScript {

namespace {

// Carries the key of the value that does not fit up to the reader.
struct ScriptJsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key of a record that its reading never asks for: refused, not dropped.
struct ScriptJsonUnknownKey : std::runtime_error {
    ScriptJsonUnknownKey(const std::string& key, const std::string& place, const std::string& nearest)
        : std::runtime_error(key), key(key), place(place), nearest(nearest) {}
    std::string key, place, nearest;
};

// The keys the reading of each record being read has asked for, the
// innermost record last, with the record's place ("tendons[0].points[2]").
struct AskedKeys {
    std::string place;
    std::string path;  // the place with "[]" for every index
    std::vector<std::string> keys;
};
thread_local std::vector<AskedKeys> t_askedKeys;
// While ScriptKeyPaths runs: every key path asked for.
thread_local std::set<std::string>* t_probedPaths = nullptr;

const Json::Value* ScriptJsonMember(const Json::Value& object, const char* key) {
    if (!object.isObject()) throw ScriptJsonError(std::string("记录不是对象: ") + key);
    if (!t_askedKeys.empty()) {
        t_askedKeys.back().keys.emplace_back(key);
        const std::string& path = t_askedKeys.back().path;
        if (t_probedPaths) t_probedPaths->insert(path.empty() ? std::string(key) : path + "." + key);
    }
    return object.isMember(key) ? &object[key] : nullptr;
}

template <class Record>
void ScriptJsonRecord(const Json::Value& object, Record& record);

// The record read, then every key of the object held against those its
// reading asked for.
template <class Record>
void ScriptJsonCheckedRecord(const Json::Value& object, Record& record, const std::string& place,
                             const std::string& path) {
    struct Scope {
        Scope(const std::string& place, const std::string& path) { t_askedKeys.push_back({place, path, {}}); }
        ~Scope() { t_askedKeys.pop_back(); }
    } scope(place, path);
    ScriptJsonRecord(object, record);
    const std::vector<std::string>& asked = t_askedKeys.back().keys;
    for (const std::string& key : object.getMemberNames()) {
        if (std::find(asked.begin(), asked.end(), key) == asked.end())
            throw ScriptJsonUnknownKey(key, place, string_tools::nearest_name(key, asked));
    }
}

void ScriptJsonRead(const Json::Value& object, const char* key, std::string& field) {
    if (const Json::Value* value = ScriptJsonMember(object, key)) {
        if (!value->isString()) throw ScriptJsonError(key);
        field = value->asString();
    }
}

void ScriptJsonRead(const Json::Value& object, const char* key, double& field) {
    if (const Json::Value* value = ScriptJsonMember(object, key)) {
        if (!value->isNumeric()) throw ScriptJsonError(key);
        field = value->asDouble();
    }
}

void ScriptJsonRead(const Json::Value& object, const char* key, int& field) {
    if (const Json::Value* value = ScriptJsonMember(object, key)) {
        if (!value->isInt()) throw ScriptJsonError(key);
        field = value->asInt();
    }
}

void ScriptJsonRead(const Json::Value& object, const char* key, std::vector<double>& field) {
    if (const Json::Value* value = ScriptJsonMember(object, key)) {
        if (!value->isArray()) throw ScriptJsonError(key);
        field.clear();
        for (const Json::Value& element : *value) {
            if (!element.isNumeric()) throw ScriptJsonError(key);
            field.push_back(element.asDouble());
        }
    }
}

template <class Record>
void ScriptJsonRead(const Json::Value& object, const char* key, std::vector<Record>& field) {
    const std::string parent = t_askedKeys.empty() ? std::string() : t_askedKeys.back().place;
    const std::string parentPath = t_askedKeys.empty() ? std::string() : t_askedKeys.back().path;
    const std::string path = (parentPath.empty() ? "" : parentPath + ".") + key + "[]";
    if (const Json::Value* value = ScriptJsonMember(object, key)) {
        if (!value->isArray()) throw ScriptJsonError(key);
        field.clear();
        for (Json::ArrayIndex index = 0; index < value->size(); ++index) {
            const Json::Value& element = (*value)[index];
            if (!element.isObject()) throw ScriptJsonError(key);
            field.emplace_back();
            const std::string place = (parent.empty() ? "" : parent + ".") + key + "[" + std::to_string(index) + "]";
            ScriptJsonCheckedRecord(element, field.back(), place, path);
        }
    } else if (t_probedPaths) {
        // The keys of a record the list would hold.
        Record probe;
        ScriptJsonCheckedRecord(Json::Value(Json::objectValue), probe, std::string(), path);
    }
}

#define SCRIPT_FIELD(name) ScriptJsonRead(object, #name, record.name)

// The ranges of the records' numbers, in mm along a component (no
// component is longer than 10 km) or across a section (none is 100 m
// wide), counts of bars, legs and copies, and the friction coefficients.
// Each record checks its keys before it reads them.
constexpr model_record::FieldRange kBarPointRanges[] = {
    {"distX", -1e7, 1e7, "mm"},
    {"distY", -1e7, 1e7, "mm"},
    {"alongRefLine", 0, 1, ""},
};
constexpr model_record::FieldRange kOffsetRanges[] = {
    {"offset", -1e5, 1e5, "mm"},
    {"refLength", 0, 1e7, "mm"},
};
// Bars are from 1 to 100 mm thick; a bundle is of one bar or a few.
constexpr model_record::FieldRange kBarRanges[] = {
    {"weldedSkeleton", 0, 1, ""},
    {"diameter", 1, 100, "mm"},
    {"bundleCount", 1, 10, ""},
    {"circleSpacing", 0, 1e5, "mm"},
    {"circleCount", 0, 1e6, ""},
};
// Copies along a component: where the first lies, the step and how many.
constexpr model_record::FieldRange kStirrupRanges[] = {
    {"legs", 1, 100, ""},
    {"diameter", 1, 100, "mm"},
    {"legs2", 0, 100, ""},
    {"diameter2", 0, 100, "mm"},
    {"start", 0, 1e7, "mm"},
    {"spacing", 0, 1e7, "mm"},
    {"count", 0, 1e6, ""},
};
constexpr model_record::FieldRange kConnectorRanges[] = {
    {"legs", 1, 100, ""},
    {"diameter", 1, 100, "mm"},
    {"holeDiameter", 0, 1000, "mm"},
    {"plateThickness", 0, 1000, "mm"},
    {"start", 0, 1e7, "mm"},
    {"spacing", 0, 1e7, "mm"},
    {"count", 0, 1e6, ""},
};
constexpr model_record::FieldRange kStiffenerRanges[] = {
    {"start", 0, 1e7, "mm"},
    {"spacing", 0, 1e7, "mm"},
    {"count", 0, 1e6, ""},
};
// A tendon is of one strand up to a hundred; μ and κ are fractions.
constexpr model_record::FieldRange kTendonMaterialRanges[] = {
    {"holeArea", 0, 1e6, "mm^2"},
    {"strandNum", 1, 100, ""},
    {"frictionCoff", 0, 1, ""},
    {"localCoff", 0, 1, "1/m"},
    {"preTension", 0, 1, ""},
    {"external", 0, 1, ""},
};
constexpr model_record::FieldRange kVerticalTendonRanges[] = {
    {"legs", 1, 100, ""},
    {"topOffset", -1e5, 1e5, "mm"},
    {"bottomOffset", -1e5, 1e5, "mm"},
    {"start", 0, 1e7, "mm"},
    {"spacing", 0, 1e7, "mm"},
    {"count", 0, 1e6, ""},
};
constexpr model_record::FieldRange kSegmentPointRanges[] = {
    {"offset1", -1e7, 1e7, "mm"},
    {"offset2", -1e7, 1e7, "mm"},
    {"arc", 0, 1, ""},
    {"radius", 0, 1e9, "mm"},
};
// A layout lays one tendon or more.
constexpr model_record::FieldRange kTendonLayoutRanges[] = {
    {"offset", -1e5, 1e5, "mm"},
    {"count", 1, 1000, ""},
};
constexpr model_record::FieldRange kConnectorPointRanges[] = {
    {"offset", -1e5, 1e5, "mm"},
};

template <>
void ScriptJsonRecord(const Json::Value& object, steelBarPoint& record) {
    model_record::CheckJson("钢筋点", object, kBarPointRanges);
    SCRIPT_FIELD(refLineX);
    SCRIPT_FIELD(refLineY);
    SCRIPT_FIELD(distX);
    SCRIPT_FIELD(distY);
    SCRIPT_FIELD(alongRefLine);
}

template <>
void ScriptJsonRecord(const Json::Value& object, steelBarLayoutItem& record) {
    model_record::CheckJson("钢筋布置", object, kOffsetRanges);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(refLine);
    SCRIPT_FIELD(offset);
}

template <>
void ScriptJsonRecord(const Json::Value& object, sectionLayoutItem& record) {
    model_record::CheckJson("截面钢筋布置", object, kOffsetRanges);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(refLine);
    SCRIPT_FIELD(offset);
    SCRIPT_FIELD(refLength);
    SCRIPT_FIELD(positions);
}

void ScriptJsonBarBase(const Json::Value& object, steelBarItemBase& record) {
    model_record::CheckJson("钢筋", object, kBarRanges);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(material);
    SCRIPT_FIELD(weldedSkeleton);
    SCRIPT_FIELD(diameter);
    SCRIPT_FIELD(bundleCount);
    SCRIPT_FIELD(points);
    SCRIPT_FIELD(layouts);
    SCRIPT_FIELD(sectionLayouts);
}

template <>
void ScriptJsonRecord(const Json::Value& object, steelBarItem& record) {
    ScriptJsonBarBase(object, record);
    SCRIPT_FIELD(circleLayout);
    SCRIPT_FIELD(circleSpacing);
    SCRIPT_FIELD(circleCount);
}

template <>
void ScriptJsonRecord(const Json::Value& object, sideSteelBarItem& record) {
    ScriptJsonBarBase(object, record);
    SCRIPT_FIELD(offsets);
}

template <>
void ScriptJsonRecord(const Json::Value& object, slopeSteelBarItem& record) {
    ScriptJsonBarBase(object, record);
    SCRIPT_FIELD(spacings);
}

template <>
void ScriptJsonRecord(const Json::Value& object, stirrupItem& record) {
    model_record::CheckJson("箍筋", object, kStirrupRanges);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(subSection);
    SCRIPT_FIELD(kind);
    SCRIPT_FIELD(legs);
    SCRIPT_FIELD(diameter);
    SCRIPT_FIELD(legs2);
    SCRIPT_FIELD(diameter2);
    SCRIPT_FIELD(start);
    SCRIPT_FIELD(spacing);
    SCRIPT_FIELD(count);
    SCRIPT_FIELD(material);
}

template <>
void ScriptJsonRecord(const Json::Value& object, SteelBar& record) {
    SCRIPT_FIELD(componentName);
    SCRIPT_FIELD(longitudinalBars);
    SCRIPT_FIELD(sideBars);
    SCRIPT_FIELD(inclinedBars);
    SCRIPT_FIELD(stirrups);
}

template <>
void ScriptJsonRecord(const Json::Value& object, shearConnectorItem& record) {
    model_record::CheckJson("剪力连接件", object, kConnectorRanges);
    SCRIPT_FIELD(connectorType);
    SCRIPT_FIELD(subSection);
    SCRIPT_FIELD(legs);
    SCRIPT_FIELD(diameter);
    SCRIPT_FIELD(tensileStrength);
    SCRIPT_FIELD(modulus);
    SCRIPT_FIELD(holeDiameter);
    SCRIPT_FIELD(plateThickness);
    SCRIPT_FIELD(plateMaterial);
    SCRIPT_FIELD(barMaterial);
    SCRIPT_FIELD(start);
    SCRIPT_FIELD(spacing);
    SCRIPT_FIELD(count);
}

template <>
void ScriptJsonRecord(const Json::Value& object, ribItem& record) {
    SCRIPT_FIELD(masterName);
    SCRIPT_FIELD(ribType);
    SCRIPT_FIELD(side);
}

template <>
void ScriptJsonRecord(const Json::Value& object, stiffenerItem& record) {
    model_record::CheckJson("加劲肋", object, kStiffenerRanges);
    SCRIPT_FIELD(ribs);
    SCRIPT_FIELD(start);
    SCRIPT_FIELD(spacing);
    SCRIPT_FIELD(count);
}

template <>
void ScriptJsonRecord(const Json::Value& object, StiffeningRib& record) {
    SCRIPT_FIELD(componentName);
    SCRIPT_FIELD(connectors);
    SCRIPT_FIELD(stiffeners);
}

template <>
void ScriptJsonRecord(const Json::Value& object, tendonMaterial& record) {
    model_record::CheckJson("钢束材料", object, kTendonMaterialRanges);
    SCRIPT_FIELD(holeArea);
    SCRIPT_FIELD(strandNum);
    SCRIPT_FIELD(frictionCoff);
    SCRIPT_FIELD(localCoff);
    SCRIPT_FIELD(extValue);
    SCRIPT_FIELD(relaxation);
    SCRIPT_FIELD(shrink);
    SCRIPT_FIELD(preTension);
    SCRIPT_FIELD(external);
    SCRIPT_FIELD(controlStress);
    SCRIPT_FIELD(externalUltStress);
    SCRIPT_FIELD(bedLength);
    SCRIPT_FIELD(overTension);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(steelName);
    SCRIPT_FIELD(remark);
}

template <>
void ScriptJsonRecord(const Json::Value& object, verticalTendonItem& record) {
    model_record::CheckJson("竖向预应力", object, kVerticalTendonRanges);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(material);
    SCRIPT_FIELD(tensionEnd);
    SCRIPT_FIELD(group);
    SCRIPT_FIELD(legs);
    SCRIPT_FIELD(topOffset);
    SCRIPT_FIELD(bottomOffset);
    SCRIPT_FIELD(start);
    SCRIPT_FIELD(spacing);
    SCRIPT_FIELD(count);
}

template <>
void ScriptJsonRecord(const Json::Value& object, tendonSegmentPoint& record) {
    model_record::CheckJson("钢束点", object, kSegmentPointRanges);
    SCRIPT_FIELD(refLine1);
    SCRIPT_FIELD(refLine2);
    SCRIPT_FIELD(offset1);
    SCRIPT_FIELD(offset2);
    SCRIPT_FIELD(arc);
    SCRIPT_FIELD(radius);
}

template <>
void ScriptJsonRecord(const Json::Value& object, tendonPlanBend& record) {
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(symmetryLine);
    SCRIPT_FIELD(points);
}

template <>
void ScriptJsonRecord(const Json::Value& object, tendonLayoutItem& record) {
    model_record::CheckJson("钢束布置", object, kTendonLayoutRanges);
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(refLine);
    SCRIPT_FIELD(offset);
    SCRIPT_FIELD(planBend);
    SCRIPT_FIELD(stretchBatch);
    SCRIPT_FIELD(count);
}

template <>
void ScriptJsonRecord(const Json::Value& object, tendonConnector& record) {
    model_record::CheckJson("钢束连接器", object, kConnectorPointRanges);
    SCRIPT_FIELD(refLine);
    SCRIPT_FIELD(offset);
    SCRIPT_FIELD(direction);
}

template <>
void ScriptJsonRecord(const Json::Value& object, tendonVerticalBend& record) {
    SCRIPT_FIELD(name);
    SCRIPT_FIELD(symmetryLine);
    SCRIPT_FIELD(material);
    SCRIPT_FIELD(tensionEnd);
    SCRIPT_FIELD(points);
    SCRIPT_FIELD(items);
    SCRIPT_FIELD(connectors);
}

template <>
void ScriptJsonRecord(const Json::Value& object, Tendon& record) {
    SCRIPT_FIELD(componentName);
    SCRIPT_FIELD(materials);
    SCRIPT_FIELD(verticalTendons);
    SCRIPT_FIELD(planBends);
    SCRIPT_FIELD(verticalBends);
}

template <>
void ScriptJsonRecord(const Json::Value& object, ScriptRecords& record) {
    SCRIPT_FIELD(steelBars);
    SCRIPT_FIELD(stiffeningRibs);
    SCRIPT_FIELD(tendons);
}

#undef SCRIPT_FIELD

}  // namespace

bool ReadScriptRecords(const Json::Value& root, ScriptRecords& out, CString& reason) {
    if (!root.isObject()) {
        reason = "模型脚本不是对象";
        return false;
    }
    ScriptRecords records;
    try {
        ScriptJsonCheckedRecord(root, records, std::string(), std::string());
    } catch (const ScriptJsonUnknownKey& unknown) {
        reason.Format("模型脚本中有未知的键\"%s\"", unknown.key.c_str());
        if (!unknown.place.empty()) reason += CString(" (在") + unknown.place.c_str() + "中)";
        if (!unknown.nearest.empty()) reason += CString(", 最接近的已知键为\"") + unknown.nearest.c_str() + "\"";
        return false;
    } catch (const ScriptJsonError& error) {
        reason.Format("模型脚本中\"%s\"的值类型不对", error.what());
        return false;
    } catch (const model_record::OutOfRange& error) {
        reason.Format("模型脚本中%s", error.what());
        return false;
    }
    out = std::move(records);
    return true;
}

std::set<std::string> ScriptKeyPaths() {
    std::set<std::string> paths;
    t_probedPaths = &paths;
    ScriptRecords records;
    try {
        ScriptJsonCheckedRecord(Json::Value(Json::objectValue), records, std::string(), std::string());
    } catch (...) {
        t_probedPaths = nullptr;
        throw;
    }
    t_probedPaths = nullptr;
    return paths;
}

}  // namespace ModelScript
