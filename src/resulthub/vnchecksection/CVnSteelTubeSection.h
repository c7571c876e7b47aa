#pragma once
// The steel-tube part of a check section: a concrete-filled tube member at
// one element end as the steel-tube checks take it. A single tube, a
// dumbbell of two tubes joined by plates, or a truss (lattice) section of
// several chord tubes. Lengths in mm, moduli in Pa.
//
// An element end's part is built by FromElement and FillKd_Element; a
// lattice section's by its component filling the lattice data, then
// UpdateLatticeData and FillKd_Lattice. The rules follow the calculation
// type of the model's design code: type 22 and the railway codes weight the
// steel and the core by their moduli (GB 50923-2013), type 21 takes the
// tube as one geometric section (JTG/T D65-06-2015).
#include <vector>

#include "modelkeeper/resulthubcenter/records/VnLattice.h"
#include "platform/afx/CString.h"

class CVnBlockFile;
class CVnResultHub;
class CVND_CurveComponent;
class CVNF_Element;
class CVNF_Model;
class CVNM_SynModel;

class CVnSteelTubeSection {
public:
    enum TubeType : int { TUBE_SINGLE = 0, TUBE_DUMBBELL = 1, TUBE_LATTICE = 2 };

    // One tube of an element section: a ring and the circle of concrete
    // inside it.
    struct _Tube {
        double m_dDiameter = 0.0;
        double m_dThickness = 0.0;
        double m_dX = 0.0;
        double m_dY = 0.0;
        unsigned m_nConcreteMatID = 0;
        unsigned m_nSteelMatID = 0;
        // Empty while the core is not installed.
        CString m_strConcrete;
        CString m_strSteel;
        double m_dEs = 0.0;
        double m_dEc = 0.0;  // 0 while the core is not installed
        double m_dTurnRadius = 0.0;
        // 1-based numbers of the ring and the circle among the sub-sections.
        int m_nPartID = 0;
        int m_nConcretePartID = 0;

        // Steel area over the area of the concrete core; 0, traced, for a
        // tube without core.
        double GetSteelRate() const;
        void Write(CVnBlockFile* file) const;
        bool Read(CVnBlockFile* file);
        void Print() const;
    };

    // A connecting plate: its centre line from (x1, y1) to (x2, y2).
    struct _Plate {
        double m_dThickness = 0.0;
        double m_dX1 = 0.0;
        double m_dY1 = 0.0;
        double m_dX2 = 0.0;
        double m_dY2 = 0.0;
        unsigned m_nMatID = 0;

        void Write(CVnBlockFile* file) const;
        bool Read(CVnBlockFile* file);
        void Print() const;
    };

    // One sub-section's contribution, weighted by dE where the rules weight.
    struct _SectProp {
        enum Kind : int { PROP_TUBE_WALL = 1, PROP_PLATE = 2, PROP_CORE = 3, PROP_WHOLE_TUBE = 5 };

        double m_dIx = 0.0;
        double m_dIy = 0.0;
        double m_dA = 0.0;
        double m_dXk = 0.0;
        double m_dYk = 0.0;
        double m_dE = 0.0;
        int m_nType = 0;

        void Write(CVnBlockFile* file) const;
        bool Read(CVnBlockFile* file);
    };

    CVnSteelTubeSection() = default;
    CVnSteelTubeSection(const CVnSteelTubeSection&) = default;
    CVnSteelTubeSection& operator=(const CVnSteelTubeSection&) = default;
    virtual ~CVnSteelTubeSection();

    // The tubes, plates, properties and radii of the element end's section
    // instance, its sub-sections taken when installed in the stage model
    // (all without one). False when the element, its section or its
    // sub-sections are missing, else whether the part is valid.
    bool FromElement(const CVNM_SynModel* model, const CVNF_Element* element, bool left, unsigned stage,
                     CVNF_Model* stageModel);
    // The radii of every chord and of the whole lattice section,
    // interpolated along the chords' elements; unreasonable lattice data
    // reported and replaced.
    void UpdateLatticeData(const CVnResultHub* hub, CVNF_Model* stageModel, unsigned stage);
    // The debonding factor at the element end, or at the lattice section.
    void FillKd_Element(const CVnResultHub* hub, const CVNF_Element* element, bool left,
                        const CVND_CurveComponent* component);
    void FillKd_Lattice(const CVnResultHub* hub, const CVND_CurveComponent* component);
    // The radii of gyration of the properties about their common centroid,
    // with the sums Ix, Iy and A kept. 0, traced, without area.
    void CalcTurningRadius(const std::vector<_SectProp>& properties, double& iX, double& iY);

    // An element part with a tube whose core is installed, or a lattice
    // part with a chord of steel.
    bool IsValid() const;
    bool IsLattice() const { return m_vecTube.empty(); }
    // The steel area of the first lattice tube of branch type 1; 0 without.
    double GetAf() const;
    // Without lattice data the steel ratio of the tube whose core is the
    // sub-section part (0 without one); else the chords' steel area over
    // their concrete area (0, traced, without concrete).
    double GetSteelRate(int part) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::vector<_SectProp> m_vecSectProp;
    CString m_strCompName;
    int m_nTubeType = TUBE_SINGLE;
    std::vector<_Tube> m_vecTube;
    std::vector<_Plate> m_vecPlate;
    int m_nLatticeSectID = 0;
    Vn::LatticeSection m_Lattice;
    double m_dTurnRadiusX = 1.0;
    double m_dTurnRadiusY = 1.0;
    double m_dIx = 0.0;
    double m_dIy = 0.0;
    double m_dArea = 0.0;
    double m_dKd = 0.95;
};
