// Headless runs of the core over a file of puzzles; one JSON object per puzzle on stdout.
#include <cstdio>

int main() {
  std::fputs("nivora-batch: not built yet\n", stderr);
  return 2;
}
