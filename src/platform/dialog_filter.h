#pragma once
// The dialog filters are kept as "description|patterns|description|patterns", with ";" between
// patterns. A Qt file dialog wants "description (pattern pattern);;..." and takes the patterns
// from the parentheses, split at blanks, so the kept form is converted before it is shown.
#include <string>
#include <string_view>
#include <vector>

namespace nivora {

// "Puzzle salvati (*.sav)|*.sav|nivorasol (*.nvr;*.txt)|*.nvr;*.txt" becomes
// "Puzzle salvati (*.sav);;nivorasol (*.nvr *.txt)": each description keeps its text before its
// parentheses, which are rebuilt from the pair's patterns.
std::string qtNameFilter(std::string_view filter);

// The extension of a Qt filter entry's first pattern: "brv" for "brevalto (*.brv)"; "" when that
// pattern is no "*.extension" ("Everything (*)").
std::string firstPatternExtension(std::string_view qtFilterEntry);

// The extensions that a kept filter's "*.extension" patterns name, each once, in order of first
// appearance: "sav", "nvr", "txt" for "Puzzle salvati (*.sav)|*.sav|nivorasol|*.nvr;*.txt".
std::vector<std::string> filterExtensions(std::string_view filter);

// The name a chosen file name is written under. A name whose last part ends in one of `listed`
// (compared without regard to case, as the dialogs list files) keeps it, and that extension
// chooses the format; any other name, also one whose last part holds a dot or ends in a blank
// ("level 1.5", ".hidden", "trail.sav "), takes `extension`, so that the Open dialog lists it:
// "mine" becomes "mine.brv", "mine." "mine.brv". Nothing is added for an empty `extension` or a
// name that ends in "/".
std::string withFilterExtension(std::string_view name, std::string_view extension,
                                const std::vector<std::string>& listed);

}  // namespace nivora
