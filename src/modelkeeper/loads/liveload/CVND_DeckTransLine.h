#pragma once
// The deck transverse lines of a transverse moving live load: a line across
// the deck in plan (in m), its divisions and the segments of given kind and
// length across it, anchored at a position on a component. The model
// recalculation moves the line's start point and station to that position.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/fem/design/CVND_Position.h"

class CArchive;
class CVNM_SynModel;

class CVND_DeckTransSegment {
public:
    virtual ~CVND_DeckTransSegment() = default;

    // Stored with version 2; a version-1 segment keeps its flag.
    void Serialize(CArchive& ar);
    // The kind and the length only.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Kind, length and the integer; the flag is not compared.
    bool IsDataSame(const CVND_DeckTransSegment& other) const;

    int m_nType = 0;
    double m_fLength = 0;
    int m_nExtra = 0;
    bool m_bFlag = true;
};

class CVND_DeckTransLine {
public:
    virtual ~CVND_DeckTransLine() = default;

    // Stored with version 2; a version-1 line keeps its position.
    void Serialize(CArchive& ar);
    // The end points, the divisions, the segments' kinds and lengths and
    // the anchor position.
    void ToJsonValue(Json::Value& value) const;
    // Segments read from JSON take integer 0 and flag true; a missing key
    // reads as 0 or no segments, but for the anchor position, which keeps
    // its value.
    void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_DeckTransLine& other) const;

    // Moves the start point and the station to the anchor position; a line
    // without an anchor expression stays as it is.
    void ReclacPosition(const CVNM_SynModel& model);

    double m_fX1 = 0;
    double m_fY1 = 0;
    double m_fX2 = 0;
    double m_fY2 = 0;
    int m_nNum = 0;
    std::vector<CVND_DeckTransSegment> m_Segments;
    // Compared, neither stored nor in the JSON form.
    double m_fValue = 0;
    // The anchor's station in m from the component's first node.
    double m_fDistance = 0;
    // Stored and compared, not in the JSON form.
    std::vector<double> m_vecData;
    CVND_Position m_Position;
};
