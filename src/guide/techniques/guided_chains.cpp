#include "guide/techniques/guided_chains.h"

#include <array>
#include <string>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/loop_search.h"
#include "finders/advanced/xy_chain_search.h"
#include "guide/elimination_step.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

struct Bilingual {
  const char* english;
  const char* italian;
};

// What one chain step does differently from the others. Node 0 is always the start: the assumed
// candidate (the target of an XY-chain), which go deletes; node L the last node of the chain.
struct ChainStepRules {
  const char* key;
  bool clearsStepFound;  // before the search; the forcing-chain search clears it itself
  void (*search)(GuidedSolving&, ChainTables&);
  // The index L of the chain's last node, or -1 when the finder reported nothing to show.
  int (*lastNode)(const ChainTables&);
  bool writesStepDigit;        // the chain digit into Text5
  bool clearsMixedStartsOnGo;  // otherwise when the step is announced
  bool addsLogLine;            // an empty line into the activity log with the announcement
  // The pencil-mark boxes coloured before the wait.
  void (*paint)(MainWindowModel&, const ChainTables&, int last);
  std::string (*header)(GuidedSolving&, const ChainTables&, int last);
  // What the step whitens after the wait: on go only, or whatever the answer.
  void (*cleanUpAfterGo)(MainWindowModel&, const ChainTables&, int last);
  void (*cleanUpAfterWait)(MainWindowModel&, const ChainTables&, int last);

  // The explanation.
  void (*cleanSlate)(MainWindowModel&, const ChainTables&, int last);
  const char* englishTitle;
  const char* italianTitle;
  std::array<Bilingual, 2> definitions;  // a second line only where english is set
  int firstNode;                         // the node of the assumption line; the node lines follow to L
  bool spacedFirstRelation;              // " = " / " <> " on the assumption line, otherwise "="
  void (*conclusion)(GuidedSolving&, const ChainTables&, int last, ExplanationText&);
};

CellIndex nodeCell(const ChainTables& t, int k) { return t.bestChainCell[static_cast<std::size_t>(k)]; }
int nodeDigit(const ChainTables& t, int k) { return t.bestChainDigit[static_cast<std::size_t>(k)]; }
bool nodeOn(const ChainTables& t, int k) { return t.bestChainState[static_cast<std::size_t>(k)]; }
std::string num(int n) { return std::to_string(n); }

void paintNode(MainWindowModel& main, const ChainTables& t, int k) {
  paintCandidate(main, nodeCell(t, k), nodeDigit(t, k), nodeOn(t, k) ? colourGreen : colourRed);
}

// "r4c5 = 7" for an ON node, "r4c5 <> 7" for an OFF one.
std::string nodeLine(const ChainTables& t, int k, bool spaced) {
  const char* relation = nodeOn(t, k) ? (spaced ? " = " : "=") : (spaced ? " <> " : "<>");
  return cellLabel(nodeCell(t, k)) + relation + num(nodeDigit(t, k));
}

int chainLastNode(const ChainTables& t) { return t.bestChainLength < 20 ? t.bestChainLength : -1; }
int netLastNode(const ChainTables& t) { return t.chainScore >= 1 && t.chainScore <= 19 ? t.netNodeCount : -1; }

void whitenBackgrounds(MainWindowModel& main, const ChainTables& t, int last) {
  for (int k = 0; k <= last; ++k) paintBackground(main, nodeCell(t, k), colourNormal);
}

// Every box an XY-chain colours: the backgrounds, each node's own candidate and the chain digit
// of the first end.
void whitenXYChain(MainWindowModel& main, const ChainTables& t, int last) {
  for (int k = 0; k <= last; ++k) {
    paintBackground(main, nodeCell(t, k), colourNormal);
    paintCandidate(main, nodeCell(t, k), nodeDigit(t, k), colourNormal);
  }
  paintCandidate(main, nodeCell(t, 1), nodeDigit(t, 0), colourNormal);
}

// The start candidate's box: once go has deleted the candidate, nothing may show it in a step's
// colour when a later refresh of the pencil marks brings it back.
void whitenStart(MainWindowModel& main, const ChainTables& t, int) {
  paintCandidate(main, nodeCell(t, 0), nodeDigit(t, 0), colourNormal);
}

void whitenLoop(MainWindowModel& main, const ChainTables& t, int last) {
  whitenBackgrounds(main, t, last);
  whitenStart(main, t, last);
}

// The two ends green and the target red, all on the chain digit; the red wins where the first
// end is the target itself.
void paintXYChain(MainWindowModel& main, const ChainTables& t, int last) {
  const int d = nodeDigit(t, 0);
  paintCandidate(main, nodeCell(t, 1), d, colourGreen);
  paintCandidate(main, nodeCell(t, 0), d, colourRed);
  paintCandidate(main, nodeCell(t, last), d, colourGreen);
}

void paintStartRed(MainWindowModel& main, const ChainTables& t, int) {
  paintCandidate(main, nodeCell(t, 0), nodeDigit(t, 0), colourRed);
}

void paintStartGreen(MainWindowModel& main, const ChainTables& t, int) {
  paintCandidate(main, nodeCell(t, 0), nodeDigit(t, 0), colourGreen);
}

std::string xyChainHeader(GuidedSolving& guide, const ChainTables& t, int last) {
  const std::string d = num(nodeDigit(t, 0));
  const std::string first = cellLabel(nodeCell(t, 1));
  const std::string end = cellLabel(nodeCell(t, last));
  return guide.text("XY CHAIN, " + d + " , or in " + first + " , or in " + end,
                    "CATENA XY " + d + " , o in " + first + " , o in " + end);
}

std::string loopHeader(GuidedSolving& guide, const ChainTables& t, int) {
  const std::string tail = num(nodeDigit(t, 0)) + " , " + cellLabel(nodeCell(t, 0));
  return guide.text("LOOP, contradiction found number " + tail, "LOOP, trovata contradizione, numero " + tail);
}

std::string forcingChainHeader(GuidedSolving& guide, const ChainTables& t, int) {
  const std::string tail = num(nodeDigit(t, 0)) + " , " + cellLabel(nodeCell(t, 0));
  return guide.text("FORCING CHAIN, contradiction found number " + tail,
                    "CATENA FORZATA, trovata contradizione, numero " + tail);
}

void xyChainConclusion(GuidedSolving& guide, const ChainTables& t, int last, ExplanationText& text) {
  const std::string d = num(nodeDigit(t, 0));
  const std::string first = cellLabel(nodeCell(t, 1));
  const std::string end = cellLabel(nodeCell(t, last));
  text.add(guide.text("therefore, " + d + " or in " + first + " or in " + end,
                      "perciò, " + d + " o in " + first + " o in " + end));
  text.add(guide.text("I can delete " + d + " from ", "Posso eliminare " + d + " da ") + cellLabel(nodeCell(t, 0)));
  paintCandidate(guide.main(), nodeCell(t, 0), nodeDigit(t, 0), colourRed);
}

void loopConclusion(GuidedSolving& guide, const ChainTables& t, int, ExplanationText& text) {
  const std::string d = num(nodeDigit(t, 0));
  const std::string start = cellLabel(nodeCell(t, 0));
  text.add(start + "<>" + d);
  text.add(guide.text("CONTRADICTING THE HYPOTESHIS", "CONTRADDICE L'IPOTESI"));
  text.add(
      guide.text("therefore, I can delete " + d + " from " + start, "quindi posso eliminare " + d + " da " + start));
}

void forcingChainConclusion(GuidedSolving& guide, const ChainTables& t, int last, ExplanationText& text) {
  const std::string d = num(nodeDigit(t, 0));
  const std::string start = cellLabel(nodeCell(t, 0));
  const std::string clash = cellLabel(nodeCell(t, last));
  const std::string clashDigit = num(nodeDigit(t, last));
  text.add(guide.text("CONTRADICTION", "CONTRADDIZIONE"));
  text.add(guide.text("cell " + clash + " is at the same time = and <> " + clashDigit,
                      "cell " + clash + " è allo stesso tempo = e <> " + clashDigit));
  text.add(
      guide.text("therefore, I can delete " + d + " from " + start, "posso, perciò, eliminare " + d + " da " + start));
}

void runXYChainSearch(GuidedSolving& guide, ChainTables& t) {
  searchXYChain(guide.grid(), t);
  if (t.bestChainLength < 20) guide.step().xyChainDigit = static_cast<std::uint8_t>(t.bestDigit);
}

void runLoopSearch(GuidedSolving& guide, ChainTables& t) { searchLoops(guide.grid(), t); }

void runForcingChainSearch(GuidedSolving& guide, ChainTables& t) {
  searchForcingChain(guide.grid(), t, guide.main().context().pump);
}

const ChainStepRules xyChainRules{
    "xychain",
    false,
    runXYChainSearch,
    chainLastNode,
    true,
    true,
    false,
    paintXYChain,
    xyChainHeader,
    whitenXYChain,
    nullptr,
    whitenXYChain,
    "XY CHAIN - LEVEL 19",
    "XY CHAIN - LEVEL 19",
    {{{"A XY-Chain is a chain of cells which each contain only 2 candidates.",
       "La catena XY è una catena di celle contenenti solo 2 candidati."},
      {"cell that is seen by both the start and the end of the chain CAN NOT contain the common candidate.",
       "Le celle che vedono l'inizio e la fine della catena NON POSSONO contenere il candidato in comune."}}},
    1,
    true,
    xyChainConclusion};

const ChainStepRules loopRules{
    "links",
    true,
    runLoopSearch,
    chainLastNode,
    true,
    true,
    false,
    paintStartRed,
    loopHeader,
    whitenLoop,
    nullptr,
    whitenBackgrounds,
    "LOOPS - LEVEL 19",
    "LOOPS - LIVELLO 19",
    {{{"We must find a chain that, based on an  hypothesis brings to the opposite of the hypothesis itself",
       "Si deve trovare una cella nella quale ipotizzando un particolare candidato si ottiene, attraverso una "
       "catena di conseguenze, alla negazione della ipotesi fatta"},
      {nullptr, nullptr}}},
    0,
    false,
    loopConclusion};

const ChainStepRules forcingChainRules{"xlinks",
                                       false,
                                       runForcingChainSearch,
                                       netLastNode,
                                       false,
                                       false,
                                       true,
                                       paintStartGreen,
                                       forcingChainHeader,
                                       whitenStart,
                                       whitenBackgrounds,
                                       whitenBackgrounds,
                                       "FORCING CHAIN - LEVEL 20",
                                       "CATENA FORZATA - LIVELLO 20",
                                       {{{"We must find a chain that brings to a contradiction",
                                          "Si deve trovare una catena di conseguenze che porti ad una contraddizione"},
                                         {nullptr, nullptr}}},
                                       0,
                                       false,
                                       forcingChainConclusion};

// The node tables hold at least nodes 0..L and L is within what a chain can be.
bool validChain(const ChainTables& t, int last) {
  const auto size = static_cast<int>(t.bestChainCell.size());
  return last >= 1 && last < 40 && last < size && last < static_cast<int>(t.bestChainDigit.size()) &&
         last < static_cast<int>(t.bestChainState.size());
}

void runChainStep(GuidedSolving& guide, const ChainStepRules& rules) {
  MainWindowModel& main = guide.main();
  GridState& g = guide.grid();
  StepFields& s = guide.step();
  s.techniqueKey = rules.key;
  if (rules.clearsStepFound) g.stepFound = false;
  rules.search(guide, s.chains);
  const ChainTables& t = s.chains;
  const int last = rules.lastNode(t);
  if (!validChain(t, last)) return;
  // The node tables of this step stay in the step fields; the locals keep what go needs.
  const CellIndex start = nodeCell(t, 0);
  const int digit = nodeDigit(t, 0);

  g.stepFound = true;
  rules.paint(main, t, last);
  const std::string header = rules.header(guide, t, last);
  if (!rules.clearsMixedStartsOnGo) g.mixedStarts = false;
  for (int k = 1; k <= last; ++k)
    if (nodeCell(t, k) != start) paintBackground(main, nodeCell(t, k), colourYellow);
  if (rules.addsLogLine) addEmptyLogLine(main);
  const LightAnswer answer = guide.showStep(header, rules.writesStepDigit ? num(digit) : std::string());
  if (guide.stepAbandoned()) return;
  // The explanation may have run meanwhile; it read the same tables from the step fields.
  const ChainTables& shown = guide.step().chains;
  if (rules.cleanUpAfterWait) rules.cleanUpAfterWait(main, shown, last);
  if (answer == LightAnswer::stop) return;
  StepOnGo onGo(guide);
  onGo.remove({start, digit});
  if (rules.cleanUpAfterGo) rules.cleanUpAfterGo(main, shown, last);
  onGo.finish();
  if (rules.clearsMixedStartsOnGo) g.mixedStarts = false;
}

// Plays the chain of the pending step: the assumption, one stage per node, the conclusion.
void explainChain(GuidedSolving& guide, const ChainStepRules& rules) {
  MainWindowModel& main = guide.main();
  const ChainTables t = guide.step().chains;  // a copy: a command run in a stage may search again
  const int last = rules.lastNode(t);
  if (!validChain(t, last)) return;
  rules.cleanSlate(main, t, last);
  paintNode(main, t, rules.firstNode);
  ExplanationText text;
  text.add(guide.text(rules.englishTitle, rules.italianTitle));
  for (const Bilingual& line : rules.definitions)
    if (line.english) text.add(guide.text(line.english, line.italian));
  text.separator(46);
  text.add(guide.text("if ", "se ") + nodeLine(t, rules.firstNode, rules.spacedFirstRelation));
  if (!explainStageUnlessAbandoned(guide, text.str())) return;
  for (int k = rules.firstNode + 1; k <= last; ++k) {
    paintNode(main, t, k);
    text.add(nodeLine(t, k, true));
    if (!explainStageUnlessAbandoned(guide, text.str())) return;
  }
  rules.conclusion(guide, t, last, text);
  if (!explainStageUnlessAbandoned(guide, text.str())) return;
  guide.hideExplanation();
  main.resetCellColours();
  guide.grid().stepFound = true;
}

}  // namespace

void guidedXYChain(GuidedSolving& guide) { runChainStep(guide, xyChainRules); }
void guidedLoops(GuidedSolving& guide) { runChainStep(guide, loopRules); }
void guidedForcingChain(GuidedSolving& guide) { runChainStep(guide, forcingChainRules); }

void guidedForcingChainWith(GuidedSolving& guide, ForcingNetSearch search) {
  ChainStepRules rules = forcingChainRules;
  rules.search = search;
  runChainStep(guide, rules);
}

void explainXYChain(GuidedSolving& guide) { explainChain(guide, xyChainRules); }
void explainLoops(GuidedSolving& guide) { explainChain(guide, loopRules); }
void explainForcingChain(GuidedSolving& guide) { explainChain(guide, forcingChainRules); }

}  // namespace nivora
