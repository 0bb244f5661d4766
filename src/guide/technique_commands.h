#pragma once
// The technique commands: the items of the Techniques menu, the technique keys of the first
// toolbar and the button cmdimpossibili. Each runs one guided applier, or two or three in a row,
// named by their key in the technique table, so that an applier added there is reached by its
// commands at once.
#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace nivora {

class GuidedSolving;

// An applier by its key in the technique table; `occurrence` picks among appliers that share a key.
struct ApplierRef {
  const char* key = nullptr;
  int occurrence = 0;
};

enum class CommandChain {
  always,          // every applier runs, whatever the ones before did (menu items, single keys)
  untilStepFound,  // stepFound is cleared first; the next applier runs only while it stays clear
};

struct TechniqueCommand {
  const char* name;  // the menu item, toolbar key or button
  CommandChain chain;
  std::array<ApplierRef, 3> appliers;  // unused slots have no key
};

std::span<const TechniqueCommand> techniqueCommands();

// Where a command finds the applier of a reference: the technique table, or a recording stand-in.
using ApplierLookup = std::function<std::function<void(GuidedSolving&)>(const ApplierRef&)>;
std::function<void(GuidedSolving&)> tableApplier(const ApplierRef& ref);

// Runs the command of that name as a guided command (inside a pending wait it is nested there);
// false when the name is no technique command. Appliers not built yet are passed over. The toolbar's
// refusal while the go light shows is the toolbar handler's, before it gets here; every command
// is refused here while an explanation's hypothesis is in the grid.
bool runTechniqueCommand(GuidedSolving& guide, std::string_view name, const ApplierLookup& lookup = tableApplier);

}  // namespace nivora
