#pragma once
// Naked and hidden pairs as guided steps, with their explanations.
namespace nivora {

class GuidedSolving;

// Two cells of a house with the same two candidates: the two digits leave the house's other cells.
void nakedpair(GuidedSolving& guide);
void explainNakedPair(GuidedSolving& guide);

// Two digits whose only places in a house are the same two cells: those cells keep only the two.
void hiddenpair(GuidedSolving& guide);
void explainHiddenPair(GuidedSolving& guide);

}  // namespace nivora
