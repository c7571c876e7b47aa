#pragma once
// One value of an influence surface as the model's influence data hands it
// to the mechanics reader: the point, the value there and the node and
// element the point belongs to.
struct InfVal_Node {
    double m_dX = 0;
    double m_dY = 0;
    double m_dValue = 0;
    unsigned int m_nNodeID = 0;
    unsigned int m_nElementID = 0;

    friend bool operator==(const InfVal_Node&, const InfVal_Node&) = default;
};
