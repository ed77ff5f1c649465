// The fixed tree of categories into which every catalogue entry falls.
#pragma once

#include <string>

namespace kalko {

// A node of the tree. Nodes are static objects that live for the whole run;
// the pointers refer to other static nodes and own nothing.
struct Category {
    const char* caption = nullptr;
    Category* parent = nullptr;
    Category* next = nullptr;
    Category* previous = nullptr;
    Category* firstChild = nullptr;
};

extern Category rootCategory;  // holds the four top categories; never shown
extern Category noCategory;    // outside the tree: "not found"

void initCategory(Category& node);
void attachCategory(Category& node, const char* caption, Category& parent);
// Clears the two special nodes and attaches every node in its listed order.
// Runs once at start-up, before any catalogue table is used.
void buildCategoryTree();

std::string categoryPath(const Category& node);
bool isWithin(const Category* node, const Category* ancestor);
Category* firstTopCategory();

// The parent as seen from outside: none for a top category.
Category* categoryParent(const Category& node);

namespace categories {

extern Category constants;
extern Category constantsHidden;
extern Category constantsAtomicUnits;
extern Category constantsChemoPhysical;
extern Category constantsElectromagnetic;
extern Category constantsMathConstants;
extern Category constantsNaturalUnits;
extern Category constantsPrefixMultipliers;
extern Category constantsPrefixMultipliersNonSiPrefixes;
extern Category constantsPrefixMultipliersSiPrefixes;
extern Category constantsSubAtomic;
extern Category constantsSubAtomicAlphaParticle;
extern Category constantsSubAtomicDeuteron;
extern Category constantsSubAtomicElectron;
extern Category constantsSubAtomicGeneral;
extern Category constantsSubAtomicHelion;
extern Category constantsSubAtomicMuon;
extern Category constantsSubAtomicNeutron;
extern Category constantsSubAtomicProton;
extern Category constantsSubAtomicTau;
extern Category constantsUniversal;
extern Category constantsXRayValues;
extern Category keypads;
extern Category keypadsBasic;
extern Category keypadsEditing;
extern Category keypadsHexadecimal;
extern Category keypadsNumericBases;
extern Category keypadsOctal;
extern Category keypadsPunctuation;
extern Category keypadsThirtySixDigits;
extern Category functions;
extern Category functionsBitLevel;
extern Category functionsBitLevelBasic;
extern Category functionsBitLevelSpecialized;
extern Category functionsFinancial;
extern Category functionsFinancialAnnuities;
extern Category functionsGeneralMathematics;
extern Category functionsGeneralMathematicsArithmetic;
extern Category functionsGeneralMathematicsComplex;
extern Category functionsGeneralMathematicsExponentials;
extern Category functionsGeneralMathematicsFractionAndWhole;
extern Category functionsGeneralMathematicsPrimeNumbers;
extern Category functionsGeneralMathematicsRandom;
extern Category functionsStatistics;
extern Category functionsStatisticsAttributes;
extern Category functionsStatisticsDistribution;
extern Category functionsTrigonometricAndHyperbolic;
extern Category functionsTrigonometricAndHyperbolicTrigonometric;
extern Category functionsTrigonometricAndHyperbolicTrigonometricInverse;
extern Category functionsTrigonometricAndHyperbolicHyperbolic;
extern Category functionsTrigonometricAndHyperbolicHyperbolicInverse;
extern Category units;
extern Category unitsA;
extern Category unitsAcceleration;
extern Category unitsAcousticImpedance;
extern Category unitsAngle;
extern Category unitsAngleSolid;
extern Category unitsAngularSpeed;
extern Category unitsArea;
extern Category unitsE;
extern Category unitsElectricCapacitance;
extern Category unitsElectricCharge;
extern Category unitsElectricConductance;
extern Category unitsElectricCurrent;
extern Category unitsElectricDipoleMoment;
extern Category unitsElectricInductance;
extern Category unitsElectricPermitivity;
extern Category unitsElectricPotential;
extern Category unitsElectricResistance;
extern Category unitsEnergyWork;
extern Category unitsEntropy;
extern Category unitsF;
extern Category unitsFlowRate;
extern Category unitsForceWeight;
extern Category unitsFrequency;
extern Category unitsI;
extern Category unitsIlluminanceIllumination;
extern Category unitsInsulationCoefficient;
extern Category unitsL;
extern Category unitsLength;
extern Category unitsLengthTraditional;
extern Category unitsLuminance;
extern Category unitsLuminousFlux;
extern Category unitsLuminousIntensity;
extern Category unitsM;
extern Category unitsMagneticFlux;
extern Category unitsMagneticFluxDensityInduction;
extern Category unitsMass;
extern Category unitsMassTroy;
extern Category unitsP;
extern Category unitsPower;
extern Category unitsPressure;
extern Category unitsR;
extern Category unitsRadiationDoseAbsorbed;
extern Category unitsRadiationDoseEquivalent;
extern Category unitsRadioactivity;
extern Category unitsS;
extern Category unitsSpeed;
extern Category unitsT;
extern Category unitsTemperature;
extern Category unitsTime;
extern Category unitsV;
extern Category unitsViscosity;
extern Category unitsVolume;
extern Category unitsVolumeUk;
extern Category unitsVolumeUs;
}  // namespace categories

}  // namespace kalko
