#pragma once
// The web checks of the plates of a steel section, one entry per plate and
// stress-point group: the web stability coefficient with the normal and
// shear stresses it came with, the transverse rib gap with its maximum and
// the web thickness with its minimum. The governing entry of a plate is
// chosen after every group has run.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class PlateGroupCheckTable {
public:
    struct Entry {
        double m_dCoefficient = 0.0;
        double m_dValue1 = 0.0;  // normal stress
        double m_dValue2 = 0.0;  // shear stress
        double m_dValue4 = 0.0;  // maximum transverse rib gap
        double m_dValue5 = 0.0;  // transverse rib gap
        double m_dValue6 = 0.0;  // minimum web thickness
        double m_dValue7 = 0.0;  // web thickness
        int m_nGroup = 0;
        int m_nFlag = 0;  // the stress controls
    };

    // New coefficients start at -1e30, or at 1e10 with the start-high flag.
    PlateGroupCheckTable(int groups, bool startHigh);

    // Keeps the smaller coefficient of the plate's group entry; always
    // taken for a plate not yet in the table. Whether it was taken.
    bool UpdateMin(const CString& plate, double value, int group);
    // Takes the coefficient whatever the entry held.
    void SetCoefficient(const CString& plate, double value, int group);
    void SetValue1(const CString& plate, double value, int group);
    void SetValue2(const CString& plate, double value, int group);
    void SetValue4(const CString& plate, double value, int group);
    void SetValue5(const CString& plate, double value, int group);
    void SetValue6(const CString& plate, double value, int group);
    void SetValue7(const CString& plate, double value, int group);
    void SetFlag(const CString& plate, int flag, int group);

    // The plate's entries whose coefficient was set, ordered: by
    // coefficient, largest first; by thickness over minimum thickness,
    // smallest first; by gap over maximum gap, largest first.
    std::vector<Entry> SortEntries(const CString& plate) const;
    std::vector<Entry> SortByFirstRatio(const CString& plate) const;
    std::vector<Entry> SortBySecondRatio(const CString& plate) const;

    std::vector<CString> GetPlates() const;

private:
    Entry* Find(const CString& plate, int group);
    std::vector<Entry> SetEntries(const CString& plate) const;

    int m_nGroups = 0;
    double m_dStart = -1e30;
    std::map<CString, std::vector<Entry>> m_mapPlate;
};
