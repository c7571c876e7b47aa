#pragma once
// The result records of the normal-section analyses of the section engines:
// ultimate resistance, crack moment, amplified moments and the ultimate
// surface. Forces and moments are in the engines' sign (tension positive,
// My = ∫σ·z dA, Mz = ∫σ·y dA about the section's centroid), in N and N·m;
// lengths in m. "in" fields are set by the caller before the analysis.
//
// The `option` word of an ultimate record: bit 1 the axial force is free,
// 2 the moment about y is free, 4 the moment about z is free; with one
// free component the two resistance points hold the others at the design
// values, with more the points lie on the ray of the design force (both
// ways). StrengthOptionStandardValues asks for the characteristic material
// strengths in place of the design strengths.
#include <cstddef>
#include <vector>

inline constexpr int StrengthOptionAxialFree = 1;
inline constexpr int StrengthOptionMomentYFree = 2;
inline constexpr int StrengthOptionMomentZFree = 4;
inline constexpr int StrengthOptionStandardValues = 0x8000000;

// The ultimate record of the highway editions JTG D62-2004 and
// JTG 3362-2018 (one layout).
struct HighwayUltimateRecord {
    double Nx = 0.0;  // in
    double My = 0.0;  // in: the moment of the plane under check
    double Mz = 0.0;  // in
    double k = 1.0;   // in: indirect-reinforcement factor
    int option = 0;   // in
    bool is2Dcheck = false;     // in: a plane check, not a biaxial one
    double slenderRatio = 0.0;  // in: span-depth ratio of a cap beam, else 0
    int status = 0;
    bool isfailure = false;  // the resistance does not suffice
    int ytype = 0;           // force-state kinds about y and z
    int ztype = 0;
    double etay = 1.0;  // moment amplification factors
    double etaz = 1.0;
    double h0 = 0.0;  // effective height of point 1
    double Nstability = 0.0;  // axial resistance by the slenderness, compression negative
    std::vector<double> height;  // compression-zone height x of the two points
    std::vector<double> phi;     // axial reduction factors about y and z
    std::vector<bool> isoverrein;  // x above ξb·h0 at the two points
    std::vector<int> tags;
    std::vector<double> strain;  // extreme concrete strain and steel strains of point 1
    std::vector<double> stress;  // steel stresses of point 1
    std::vector<double> capacity;  // N, My, Mz of point 1, then of point 2
    // After the layout the engines read: what η of the plane was worked with (5.3.9), m: e0 with its least
    // value, h, and h0 (a circle's r + rs); 0 where η was not worked.
    double etaE0 = 0.0;
    double etaH = 0.0;
    double etaH0 = 0.0;
};

struct JTGD622004res_ultimate : HighwayUltimateRecord {};
struct JTG33622018res_ultimate : HighwayUltimateRecord {};

// The ultimate record of JTJ 023-85.
struct Jtj0231985res_ultimate {
    double Nx = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    int option = 0;
    bool is2Dcheck = false;
    int status = 0;
    bool isfailure = false;
    int ytype = 0;
    int ztype = 0;
    double etay = 1.0;
    double etaz = 1.0;
    double h0 = 0.0;
    double reserved = 0.0;
    std::vector<double> height;
    std::vector<double> phi;
    std::vector<bool> isoverrein;
    std::vector<int> tags;
    std::vector<double> strain;
    std::vector<double> stress;
    std::vector<double> capacity;
};

// The ultimate record of Q/CR 9300-2018.
struct CR93002018res_Ultimate {
    double Nx = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    int option = 0;
    bool is2Dcheck = false;
    int status = 0;
    bool isfailure = false;
    int ytype = 0;
    int ztype = 0;
    double etay = 1.0;
    double etaz = 1.0;
    double hs = 0.0;
    double hp = 0.0;
    std::vector<double> height;
    std::vector<double> phi;
    std::vector<bool> isoverrein;
    std::vector<int> tags;
    std::vector<double> strain;
    std::vector<double> stress;
    std::vector<double> capacity;
};

// The ultimate record of TB 10002.3-2005.
struct TB1000232005res_PCUltimate {
    double Nx = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    int option = 0;
    bool is2Dcheck = false;
    double Kvalue = 0.0;  // in: permissible safety factor
    int status = 0;
    bool isfailure = false;
    int ytype = 0;
    int ztype = 0;
    double etay = 1.0;
    double etaz = 1.0;
    double hs = 0.0;
    double hp = 0.0;
    std::vector<double> height;
    std::vector<double> phi;
    std::vector<bool> isoverrein;
    std::vector<int> tags;
    std::vector<double> strain;
    std::vector<double> stress;
    std::vector<double> capacity;
};

// The ultimate record of JTG/T B02-01-2008.
struct JTGTB02012008res_ultimate {
    double Nx = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    bool is2Dcheck = false;
    int status = 0;
    std::vector<int> tags;
    std::vector<double> strain;
    std::vector<double> stress;
    std::vector<double> capacity;
};

// Crack moments: the design moment about y and the pre-compression of the
// concrete at the top and bottom edge (engine sign, compression negative)
// in; the two crack moments out, the one on the side of the design moment
// first (a design moment of 0 counts as sagging).
struct CrackMomentRecord {
    double My = 0.0;
    double Sigpc_top = 0.0;
    double Sigpc_bot = 0.0;
    int status = 0;
    std::vector<double> moments;
};

struct Jtj0231985res_crackMoment : CrackMomentRecord {};
struct JTGD622004res_crackMoment : CrackMomentRecord {};
struct JTG33622018res_crackMoment : CrackMomentRecord {};

// Moments with amplified eccentricity of one design force.
struct AmplificationRecord {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double reserved = 0.0;
    double MyAmplified = 0.0;
    double MzAmplified = 0.0;
};

struct Jtj0231985res_amplification : AmplificationRecord {};
struct JTGD622004res_amplification : AmplificationRecord {};
struct JTG33622018res_amplification : AmplificationRecord {};

// The ultimate surface as rings of equal axial force: the compression
// rings at k/(compressionDivisions + 1) of the axial compression resistance
// (k from compressionDivisions down to 1), the ring of N = 0, then the
// tension rings at k/(tensionDivisions + 1) of the tension resistance (k
// from 1 up); ringSegments neutral-axis directions a ring and its first
// point again to close it. N, My, Mz hold the coordinates, ring after ring.
struct UltimateSurfaceRecord {
    int compressionDivisions = 10;
    int tensionDivisions = 10;
    int ringSegments = 24;
    std::vector<double> N;
    std::vector<double> My;
    std::vector<double> Mz;
};

struct Jtj0231985res_ultimatesurface : UltimateSurfaceRecord {};
struct JTGD622004res_ultimatesurface : UltimateSurfaceRecord {};
struct JTG33622018res_ultimatesurface : UltimateSurfaceRecord {};

// The engines read these records by their layout, up to their first flag list.
static_assert(offsetof(HighwayUltimateRecord, option) == 32 && offsetof(HighwayUltimateRecord, slenderRatio) == 40 &&
              offsetof(HighwayUltimateRecord, status) == 48 && offsetof(HighwayUltimateRecord, ytype) == 56 &&
              offsetof(HighwayUltimateRecord, h0) == 80 && offsetof(HighwayUltimateRecord, height) == 96 &&
              offsetof(HighwayUltimateRecord, isoverrein) == 144);
static_assert(offsetof(Jtj0231985res_ultimate, status) == 32 && offsetof(Jtj0231985res_ultimate, h0) == 64 &&
              offsetof(Jtj0231985res_ultimate, height) == 80 && offsetof(Jtj0231985res_ultimate, isoverrein) == 128);
static_assert(offsetof(CR93002018res_Ultimate, hs) == 64 && offsetof(CR93002018res_Ultimate, isoverrein) == 128);
static_assert(offsetof(TB1000232005res_PCUltimate, Kvalue) == 32 && offsetof(TB1000232005res_PCUltimate, hs) == 72 &&
              offsetof(TB1000232005res_PCUltimate, isoverrein) == 136);
static_assert(offsetof(JTGTB02012008res_ultimate, status) == 28 && offsetof(JTGTB02012008res_ultimate, tags) == 32 &&
              offsetof(JTGTB02012008res_ultimate, capacity) == 104);
static_assert(offsetof(CrackMomentRecord, status) == 24 && offsetof(CrackMomentRecord, moments) == 32);
static_assert(offsetof(AmplificationRecord, MyAmplified) == 32 && offsetof(AmplificationRecord, MzAmplified) == 40);
static_assert(offsetof(UltimateSurfaceRecord, N) == 16 && offsetof(UltimateSurfaceRecord, My) == 40 &&
              offsetof(UltimateSurfaceRecord, Mz) == 64);
