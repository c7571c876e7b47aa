#pragma once
// The cable-force adjustment of a construction stage: the cables whose
// force the stage sets, each named by its cable group (a cable-group or
// stay-cable component) and its cable number (the name of the component
// element that is the cable), in the order of entry.
#include <vector>

#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"

class CArchive;
class CVNF_Model;

class CVND_CableForceItem {
public:
    // Stored with version 3; versions 1 and 2 lack the fields they did not
    // have, which keep their values. Any other version raises the archive's
    // error: no layout of it is known, so every later field would be read
    // from the wrong place.
    void Serialize(CArchive& ar);
    // Names, component id, cable index, material, adjusted quantity and the
    // last integer exactly, the first number and the force within 1e-6.
    bool IsDataSame(const CVND_CableForceItem& other) const;
    // The finite-element element of the cable and the cable flag of its
    // component (1 unless the component gives one): found by the group's
    // name (or the component id) and the cable's name (or its index in the
    // component's elements). Gives 1 when found; 0, reported, when not, and
    // 0 silently without a synthesis model.
    int GetFemElementID(unsigned& elementId, int& flag, const CVNF_Model& model) const;

    CString m_strGroup;
    CString m_strCable;
    // Find the cable when the group name or the cable name does not.
    unsigned m_nComponentID = 0;
    int m_nCableIndex = 0;
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    VND_MatInfo m_MatInfo;
    int m_nParam3 = 0;
    double m_dParam1 = 0.0;
    double m_dParam2 = 0.0;
    double m_dForce = 0.0;
    int m_nParam4 = 0;
    CString m_strAdjustType = "索力";
    // Copied with the item; neither stored nor compared.
    bool m_bMark = false;
};

class CVND_CableForce {
public:
    // A version, then the items.
    void Serialize(CArchive& ar);
    // The same items in the same order.
    bool IsDataSame(const CVND_CableForce& other) const;
    // Appends a copy.
    void AddItem(const CVND_CableForceItem& item);
    // Drops every item of the item's group and cable names.
    void DeleteItem(const CVND_CableForceItem& item);
    // The first item of the item's group and cable names becomes the item.
    void ModifyItem(const CVND_CableForceItem& item);
    // The force of the first item of the group and cable (exact names);
    // 0 when none.
    double GetForce(const CString& group, const CString& cable) const;
    // 1 when an item of the group and cable exists, else 0.
    int IsExisted(const CString& group, const CString& cable) const;

    std::vector<CVND_CableForceItem> m_vecForceItem;
};
