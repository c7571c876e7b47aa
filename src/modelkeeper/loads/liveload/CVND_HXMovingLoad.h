#pragma once
// A transverse moving live load of the operation stage: its deck elements,
// its transverse coefficient mode, the distribution factors of each live
// load across the deck, the deck transverse lines and its impact factors
// for positive and negative moments (0 when unset).
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/liveload/CVND_DeckTransLine.h"
#include "modelkeeper/loads/liveload/CVND_HXfbLive.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace Json {
class Value;
}

class CArchive;
class CVNF_Model;
class CVNM_SynModel;

class CVND_HXMovingLoad {
public:
    CVND_HXMovingLoad() = default;
    virtual ~CVND_HXMovingLoad() = default;
    CVND_HXMovingLoad(const CVND_HXMovingLoad&) = default;
    CVND_HXMovingLoad& operator=(const CVND_HXMovingLoad&) = default;

    // Stored with version 3; version 1 lacks both factors and version 2
    // the second, which keep their values on reading.
    virtual void Serialize(CArchive& ar);
    // The name, deck sets, mode, live loads and transverse lines (empty
    // lists null), and the impact factors and both factors besides, so that
    // a JSON round trip keeps what the file keeps; a missing key keeps the
    // member.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the id, doubles within 1e-6.
    bool IsDataSame(const CVND_HXMovingLoad& other) const;

    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    // The sorted, distinct finite-element ids of the deck sets in the model.
    void GetDeckElements(const CVNF_Model& model, std::vector<unsigned>& ids) const;
    void GetBeamElements(const CVNF_Model& model, std::vector<unsigned>& ids) const;
    // The sorted, distinct element ids of the operation-stage model, those
    // of components of design-code component type 22 left out.
    void GetAnalysisElements(const CVNF_Model& model, std::vector<unsigned>& ids) const;
    // The deck chain: the deck sets' component elements sorted by id, the
    // first one's left node and every one's right node.
    void GetDeckTransversePoints(const CVNM_SynModel* model, std::vector<CDblPoint3>& points) const;
    void GetDeckTransversePoints(const CVNM_SynModel* model, std::vector<CDblPoint>& points) const;
    // The lowest z of the chain; 0 without points.
    double GetDeckTransversePointsZ(const CVNM_SynModel* model) const;

    CString m_strName;
    std::vector<CVND_ConstructSet> m_DeckElement;
    double m_dTranverseCoffMode = 0.0;
    std::vector<CVND_HXfbLive> m_vecHxfbLive;
    std::vector<CVND_DeckTransLine> m_vecTransInfo;
    double m_dImpactFactor = 0.0;
    double m_dImpactFactor_Ne = 0.0;
    // Stored and compared only.
    double m_dFactor1 = 1.0;
    double m_dFactor2 = 1.0;
    unsigned m_nID = 0;
};
