#pragma once
// A point's elastic stress with the id of its stress point, as the envelope
// selection takes them. The stress belongs to someone else.
namespace VnData {

class VnPointElasticStress;

class VnPointElasticStressWithID {
public:
    VnPointElasticStressWithID() = default;
    VnPointElasticStressWithID(const VnPointElasticStress* stress, int id) : m_pStress(stress), m_nID(id) {}

    const VnPointElasticStress* m_pStress = nullptr;
    int m_nID = 0;
};

}  // namespace VnData
