#pragma once
// The explainers of the singles the step engine shows: a short lesson in the explanation window
// and the digit boxes that prove the single painted, then one wait at the traffic light.

namespace nivora {

class GuidedSolving;

// "findSingleInBlock": the rows and columns of the block's band and stack that hold the digit.
void explainSingleInBlock(GuidedSolving& guide);
// "findSingleInRow": why each other empty cell of the row cannot take the digit.
void explainSingleInRow(GuidedSolving& guide);
// "findSingleInColumn": the same down the column.
void explainSingleInColumn(GuidedSolving& guide);
// "findSingleInCell": where each other digit stands in the cell's block, row or column.
void explainSingleInCell(GuidedSolving& guide);

}  // namespace nivora
