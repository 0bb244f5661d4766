/*
 * Maps each technique command name to up to three applier references and runs them as one guided
 * command. runTechniqueCommand finds the command by exact name, checks the technique refusal, then
 * hands runAppliers to runGuidedCommand. runAppliers resolves each reference through the lookup,
 * which by default is tableApplier and so applierFor in the technique table. The chain mode
 * decides whether later appliers still run once one has set stepFound.
 */
#include "guide/technique_commands.h"

#include "guide/guided_solving.h"
#include "guide/technique_table.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

using enum CommandChain;

// A menu item and a toolbar key of the same technique may chain differently: mnutriplet always
// runs findtriple and then findquad, while nakedtriple skips findquad once findtriple has found a
// step.
constexpr std::array<TechniqueCommand, 19> commands{{
    // The Techniques menu.
    {"mnurestricted", always, {{{"intersections"}}}},
    {"mnunakedpair", always, {{{"nakedpair"}}}},
    {"mnuhidden", always, {{{"hiddenpair"}}}},
    {"mnutriplet", always, {{{"findtriple"}, {"findquad"}}}},
    {"mnuxy", always, {{{"findxywing"}, {"findxyzwing"}}}},
    {"mnuxwing", always, {{{"findxwing"}}}},
    {"mnusword", always, {{{"findswordfish"}, {"findjellyfish"}}}},
    {"mnucolori", always, {{{"colors", 0}, {"colors", 1}}}},
    {"mnuchain", always, {{{"links"}, {"impossible"}}}},
    // The technique keys of the first toolbar; a key of one technique runs it and nothing else.
    {"obbligate", always, {{{"intersections"}}}},
    {"nakedpair", always, {{{"nakedpair"}}}},
    {"hidden", always, {{{"hiddenpair"}}}},
    {"nakedtriple", untilStepFound, {{{"findtriple"}, {"findquad"}}}},
    {"xywing", untilStepFound, {{{"findxywing"}, {"findxyzwing"}}}},
    {"xwing", always, {{{"findxwing"}}}},
    {"sword", untilStepFound, {{{"findswordfish"}, {"findjellyfish"}}}},
    {"colori", untilStepFound, {{{"colors", 0}, {"colors", 1}}}},
    {"chain", untilStepFound, {{{"links"}, {"xlinks"}, {"impossible"}}}},
    // The button.
    {"cmdimpossibili", untilStepFound, {{{"bug"}, {"ur"}}}},
}};

void runAppliers(GuidedSolving& guide, const TechniqueCommand& command, const ApplierLookup& lookup) {
  GridState& g = guide.grid();
  // Cleared so that a step found before this command cannot stop the chain ahead of its first
  // applier.
  if (command.chain == untilStepFound) g.stepFound = false;
  for (const ApplierRef& ref : command.appliers) {
    // Slots are filled from the front, so the first slot without a key ends the list.
    if (!ref.key) break;
    if (guide.stepAbandoned()) return;
    if (command.chain == untilStepFound && g.stepFound) return;
    // A reference the lookup cannot resolve is passed over, and the loop goes on to the next slot.
    if (const auto applier = lookup(ref)) applier(guide);
  }
}

}  // namespace

std::span<const TechniqueCommand> techniqueCommands() { return commands; }

std::function<void(GuidedSolving&)> tableApplier(const ApplierRef& ref) {
  if (GuidedProcedure applier = applierFor(ref.key, ref.occurrence)) return applier;
  return nullptr;
}

bool runTechniqueCommand(GuidedSolving& guide, std::string_view name, const ApplierLookup& lookup) {
  for (const TechniqueCommand& command : commands) {
    if (name != command.name) continue;
    // A refused command still returns true: the name was found, so the caller does not treat it as
    // unknown.
    if (guide.main().refused(Command::technique)) return true;
    guide.runGuidedCommand([&] { runAppliers(guide, command, lookup); });
    return true;
  }
  return false;
}

}  // namespace nivora
