#pragma once
// The process-wide count of section-property calculations of one
// finite-element generation: each calculation takes the next number to
// keep its working files apart from those of the calculations running
// beside it.
class CVND_ModelConfig {
public:
    // Starts the count again; called before the generation's parallel work.
    static void InitPropCalc();
    // The next number, 1 for the first call after InitPropCalc; safe from
    // parallel calculations.
    static unsigned GetPropCalc();
};
