#pragma once
// Naked and hidden triples and quads as guided steps, on the subset finders, with their
// explanations.
namespace nivora {

class GuidedSolving;

void findtriple(GuidedSolving& guide);
void explainTriple(GuidedSolving& guide);

void findquad(GuidedSolving& guide);
void explainQuad(GuidedSolving& guide);

}  // namespace nivora
