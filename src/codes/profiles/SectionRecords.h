#pragma once
// The records of a section object of the section engines, laid out as the
// engines read them: ints of 4 bytes, doubles of 8, bools of 1, standard
// strings of 32, little-endian. Lengths are in m, areas in m², second
// moments in m⁴, stresses and moduli in Pa, compression negative. A "phase"
// is 1 for the existing structure and 2 for a part added by strengthening.
#include <cstddef>
#include <string>
#include <vector>

// The section as a whole, set once per fill.
struct obj_sect {
    int id = 0;
    int matId = 0;  // check material of the main sub-section
    double centroidY = 0.0;
    double centroidZ = 0.0;
    double coverTop = 0.0;
    double coverLeft = 0.0;
    double coverBottom = 0.0;
    double coverRight = 0.0;
    double webWidth = 0.0;
    double area = 0.0;
    double inertiaY = 0.0;
    double inertiaZ = 0.0;
    double lengthY = 0.0;  // effective length for bending about y
    double lengthZ = 0.0;
    double radiusY = 0.0;  // radius of gyration about y
    double radiusZ = 0.0;
    bool plateMember = false;
    bool symmetricY = false;
    bool symmetricZ = false;
    // Degrees the bending axis is turned by: 90 for the other axis.
    double rotation = 0.0;
    std::string structureName;
    std::string combinationName;
    std::string stageName;
    std::string elementNumber;
    std::string nodeText;
};

// The shape: kind 1 rectangle, 2 I-shape, 4 box, 5 circle, 6 ring; the sizes
// of a rectangle, the diameter of a circle, the outer and inner diameter of
// a ring.
struct obj_shap {
    int kind = 0;
    double size[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

// The algorithm options; a zero tolerance or limit leaves the engine its own.
struct obj_algr {
    double maxEccentricityRatio = 0.0;
    double minEccentricityRatio = 0.0;
    double equilibriumTolerance = 0.0;
    double numericalTolerance = 0.0;
    int maxNumericalIterations = 0;
    int maxUnbalanceIterations = 0;
    int maxSearchSteps = 0;
    double relaxationFactor = 0.0;  // of the over-relaxation
    double minFlangeWidthRatio = 0.0;
};

// One closed outline: solid, or a hole; one y and one z per vertex.
struct obj_loop {
    bool solid = true;
    int id = 0;  // 1-based
    int matId = 0;
    int phase = 0;
    std::vector<double> y;
    std::vector<double> z;
};

// The duct of a tendon not yet grouted.
struct obj_hole {
    int id = 0;  // 1-based index of the tendon in the section's list
    int matId = 0;
    int phase = 0;
    double y = 0.0;
    double z = 0.0;
    double area = 0.0;
};

// One ordinary bar.
struct obj_rbar {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double y = 0.0;
    double z = 0.0;
    double diameter = 0.0;
    int number = 0;  // bars at the place
    int group = 0;   // bars per bundle
    double bondCoefficient = 0.0;
    bool weldedCage = false;
    bool valid = true;
};

// One bonded tendon.
struct obj_pbar {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double y = 0.0;
    double z = 0.0;
    double area = 0.0;
    double diameter = 0.0;
    double sigma0 = 0.0;  // initial prestress
    double bondCoefficient = 0.0;
    int strands = 0;
    int number = 0;
    bool bonded = true;
    // Bent where the inclined section crosses it: its area resists the
    // shear as Apb and stays out of the longitudinal ratio P.
    bool bentAtCrack = false;
};

// One external tendon: the layout of a bonded one, with the tendon's stress
// at the ultimate state in the place of the bond coefficient.
struct obj_xbar {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double y = 0.0;
    double z = 0.0;
    double area = 0.0;
    double diameter = 0.0;
    double sigma0 = 0.0;
    double ultimateStress = 0.0;
    int strands = 0;
    int number = 0;
    bool bonded = false;
};

// A stress point on the main material, and on a bar or a tendon.
struct obj_lpsp {
    int id = 0;
    int partId = 1;
    double y = 0.0;
    double z = 0.0;
};

struct obj_rbsp {
    int id = 0;
    int barId = 0;
};

struct obj_pbsp {
    int id = 0;
    int tendonId = 0;
};

// One check material: its strengths and four stress-strain curves of five
// doubles per point (strain, stress, left and right derivative, 1 for a
// linear segment). Type: 0 unknown, 1 user-defined, 2 tendon, 3 PSB, 4 bar,
// 5 concrete, 6 wire, 7 FRP. An engine knows a few materials by name alone.
struct obj_mate {
    int id = 0;
    std::string name;
    int type = 0;
    double E = 0.0;
    double grade = 0.0;
    double fvd = 0.0;
    double ftd = 0.0;
    double fcd = 0.0;
    double fck = 0.0;
    double ftk = 0.0;
    double ftmd = 0.0;
    std::vector<double> uls;
    std::vector<double> sls;
    std::vector<double> els;
    std::vector<double> eqk;
};

// One fibre of a seismic section, tied to a hysteresis model.
struct obj_fibr {
    int id = 0;
    int modelId = 0;
    int subSectionId = 0;
    double y = 0.0;
    double z = 0.0;
    double area = 0.0;
    double stress = 0.0;  // initial
};

// A Mander concrete model: strengths and strains negative in compression.
struct obj_madr {
    int id = 0;
    bool confined = false;
    double fc0 = 0.0;  // unconfined
    double fcc = 0.0;
    double ecc = 0.0;
    double ft = 0.0;
    double Ec0 = 0.0;
    double ecy = 0.0;
    double ecu = 0.0;
    double spallingStrain = 0.0;
};

// A bilinear steel model.
struct obj_biso {
    int id = 0;
    double fy = 0.0;
    double Es = 0.0;
    double Eh = 0.0;
    double eu = 0.0;
};

// A tie hoop; direction true when its legs lie along y.
struct obj_tihp {
    int id = 0;
    int matId = 0;
    int phase = 0;
    bool directionY = false;
    int legs = 0;
    double relativeLength = 0.0;
    double diameter = 0.0;
    double spacing = 0.0;
};

// A ring or spiral hoop.
struct obj_sphp {
    int id = 0;
    int matId = 0;
    int phase = 0;
    bool spiral = false;
    double spacing = 0.0;
    double diameter = 0.0;
    double relativeLength = 0.0;
    int legs = 0;
};

// A bent bar crossing the inclined section; angle in degrees.
struct obj_bbar {
    int id = 0;
    int matId = 0;
    int phase = 0;
    int number = 0;
    double diameter = 0.0;
    double angle = 0.0;
};

// A vertical prestressing bar.
struct obj_vbar {
    int id = 0;
    int matId = 0;
    int phase = 0;
    int legs = 0;
    double area = 0.0;
    double relativeLength = 0.0;
    double spacing = 0.0;
};

// An external tendon crossing the inclined section.
struct obj_pext {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double stress = 0.0;
    int number = 0;
    double area = 0.0;
    double angle = 0.0;
};

// A bent internal tendon crossing the inclined section.
struct obj_pint {
    int id = 0;
    int matId = 0;
    int phase = 0;
    int number = 0;
    double area = 0.0;
    double angle = 0.0;
    double effectivePrestress = 0.0;
    bool compressed = false;
};

// A steel plate bonded on the normal section.
struct obj_lbar {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double startY = 0.0;
    double startZ = 0.0;
    double endY = 0.0;
    double endZ = 0.0;
    double thickness = 0.0;
};

// A steel plate bonded for shear; its length stays in mm.
struct obj_slab {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double thickness = 0.0;
    double width = 0.0;
    double angle = 0.0;
    int count = 0;
    double spacing = 0.0;
    double length = 0.0;
};

// A fibre-composite sheet bonded for shear; its length stays in mm.
struct obj_xfrp {
    int id = 0;
    int matId = 0;
    int phase = 0;
    double thickness = 0.0;
    double layers = 0.0;
    double width = 0.0;
    double h1 = 0.0;
    double hf = 0.0;
    double dC = 0.0;
    int count = 0;
    double angle = 0.0;
    double spacing = 0.0;
    double length = 0.0;
};

// The torsion bars: the two material ids, the hoop spacing and area and
// the total longitudinal area.
struct obj_tbar {
    int id = 0;
    int barMatId = 0;
    int hoopMatId = 0;
    double spacing = 0.0;
    double hoopArea = 0.0;
    double longitudinalArea = 0.0;
};

// A torsion box.
struct obj_tbox {
    int id = 0;
    int matId = 0;
    int phase = 0;
    int barId = 0;
    int mainBox = 0;
    double width = 0.0;
    double height = 0.0;
    double longWall = 0.0;
    double shortWall = 0.0;
    double coreWidth = 0.0;
    double coreHeight = 0.0;
};

// The engines read these records by their layout.
static_assert(sizeof(obj_sect) == 296 && sizeof(obj_shap) == 56 && sizeof(obj_algr) == 64);
static_assert(offsetof(obj_shap, size) == 8);
static_assert(offsetof(obj_algr, maxSearchSteps) == 40 && offsetof(obj_algr, relaxationFactor) == 48 &&
              offsetof(obj_algr, minFlangeWidthRatio) == 56);
static_assert(offsetof(obj_rbar, y) == 16 && offsetof(obj_rbar, number) == 40 &&
              offsetof(obj_rbar, bondCoefficient) == 48 && offsetof(obj_rbar, valid) == 57);
static_assert(offsetof(obj_pbar, bondCoefficient) == 56 && offsetof(obj_pbar, strands) == 64 &&
              offsetof(obj_pbar, bonded) == 72);
static_assert(offsetof(obj_xbar, ultimateStress) == 56 && offsetof(obj_xbar, bonded) == 72);
static_assert(offsetof(obj_hole, y) == 16 && offsetof(obj_hole, area) == 32);
static_assert(offsetof(obj_lpsp, y) == 8 && sizeof(obj_rbsp) == 8 && sizeof(obj_pbsp) == 8);
static_assert(sizeof(obj_fibr) == 48 && sizeof(obj_madr) == 72 && sizeof(obj_biso) == 40);
static_assert(offsetof(obj_madr, fc0) == 8 && offsetof(obj_biso, fy) == 8);
static_assert(sizeof(obj_lbar) == 56 && sizeof(obj_slab) == 64 && sizeof(obj_xfrp) == 96);
static_assert(offsetof(obj_slab, count) == 40 && offsetof(obj_xfrp, count) == 64 && offsetof(obj_xfrp, angle) == 72);
static_assert(offsetof(obj_tihp, legs) == 16 && offsetof(obj_sphp, spacing) == 16 && offsetof(obj_sphp, legs) == 40);
static_assert(offsetof(obj_bbar, diameter) == 16 && offsetof(obj_vbar, area) == 16);
static_assert(offsetof(obj_pext, number) == 24 && offsetof(obj_pint, compressed) == 40);
static_assert(offsetof(obj_tbar, spacing) == 16 && offsetof(obj_tbox, width) == 24 && sizeof(obj_tbox) == 72);
