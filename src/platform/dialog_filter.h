#pragma once
// The dialog filters are kept as "description|patterns|description|patterns", with ";" between
// patterns. A Qt file dialog wants "description (pattern pattern);;..." and takes the patterns
// from the parentheses, split at blanks, so the kept form is converted before it is shown.
#include <string>
#include <string_view>

namespace nivora {

// "Puzzle salvati (*.sav)|*.sav|nivorasol (*.nvr;*.txt)|*.nvr;*.txt" becomes
// "Puzzle salvati (*.sav);;nivorasol (*.nvr *.txt)": each description keeps its text before its
// parentheses, which are rebuilt from the pair's patterns.
std::string qtNameFilter(std::string_view filter);

// A chosen file name whose last part has no extension gets that of the chosen Qt filter entry's
// first pattern ("mine" under "brevalto (*.brv)" becomes "mine.brv"), so that the file is written
// in the format of the filter and the open dialog lists it. Any other name is kept as it is.
std::string withFilterExtension(std::string_view name, std::string_view qtFilterEntry);

}  // namespace nivora
