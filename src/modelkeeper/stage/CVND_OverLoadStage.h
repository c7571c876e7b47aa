#pragma once
// One overload stage record: its longitudinal and transverse live loads and
// influence surfaces come with the live-load records; until then the lists
// are empty, and a stored or JSON form holding any is refused.
namespace Json {
class Value;
}

class CArchive;

class CVND_OverLoadStage {
public:
    CVND_OverLoadStage() = default;
    virtual ~CVND_OverLoadStage() = default;
    CVND_OverLoadStage(const CVND_OverLoadStage&) = default;
    CVND_OverLoadStage& operator=(const CVND_OverLoadStage&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
};
