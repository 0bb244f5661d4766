#include "finders/basic/fish.h"

#include <array>
#include <bit>
#include <string>

namespace nivora {

namespace {

template <int N>
struct FishOutputs {
  std::string& kind;
  std::uint8_t& digit;
  std::array<std::uint8_t*, N> baseLines;
  std::array<std::uint8_t*, N> coverLines;
};

template <int N>
class FishScan {
 public:
  FishScan(FishOutputs<N>& out, const PositionMaskTable& base, const PositionMaskTable& cover, const char* kind)
      : out_(out), base_(base), cover_(cover), kind_(kind) {}

  // Loop over the base line at `level` (0-based), given the lines before it; true when a fish
  // with an elimination was found and the outputs describe it.
  bool scan(int level) {
    std::uint8_t& line = *out_.baseLines[level];
    const int first = level == 0 ? 0 : *out_.baseLines[level - 1] + 1;
    const int lengthBefore = length_;
    for (line = static_cast<std::uint8_t>(first); line <= 9 - N + level; ++line) {
      if (level == 0) length_ = 0;
      const unsigned positions = base_[out_.digit][line];
      const int count = std::popcount(positions);
      if (count >= 1 && count <= N) {
        merge(positions);
        if (level < N - 1) {
          if (length_ <= N && scan(level + 1)) return true;
        } else if (length_ == N) {
          for (int k = 0; k < N; ++k) *out_.coverLines[k] = static_cast<std::uint8_t>(list_[k]);
          out_.kind = kind_;
          if (coverTest()) return true;
        }
      }
      if (level > 0) length_ = lengthBefore;  // cut the list back before the next line
    }
    return false;
  }

 private:
  // Appends the positions the list does not hold yet, in ascending order.
  void merge(unsigned positions) {
    for (int p = 0; p < 9; ++p) {
      if (!(positions & (1u << p))) continue;
      bool held = false;
      for (int k = 0; k < length_; ++k) held = held || list_[k] == p;
      if (!held) list_[length_++] = p;
    }
  }

  // A cover line holds the digit outside the base lines.
  bool coverTest() const {
    unsigned bases = 0;
    for (int k = 0; k < N; ++k) bases |= 1u << *out_.baseLines[k];
    for (int k = 0; k < N; ++k)
      if (cover_[out_.digit][*out_.coverLines[k]] & ~bases) return true;
    return false;
  }

  FishOutputs<N>& out_;
  const PositionMaskTable& base_;
  const PositionMaskTable& cover_;
  const char* kind_;
  std::array<int, 2 * N + 4> list_{};
  int length_ = 0;
};

template <int N>
void searchFish(const GridState& g, FishOutputs<N> out) {
  for (out.digit = 1; out.digit <= 9; ++out.digit) {
    FishScan<N> rows(out, g.rowPositionMask, g.columnPositionMask, "row");
    if (rows.scan(0)) return;
    FishScan<N> columns(out, g.columnPositionMask, g.rowPositionMask, "column");
    if (columns.scan(0)) return;
  }
  out.kind = "";
}

}  // namespace

void searchSwordfish(const GridState& g, SwordfishResult& r) {
  searchFish<3>(
      g, {r.kind, r.digit, {&r.baseLine1, &r.baseLine2, &r.baseLine3}, {&r.coverLine1, &r.coverLine2, &r.coverLine3}});
}

void searchJellyfish(const GridState& g, JellyfishResult& r) {
  searchFish<4>(g, {r.kind,
                    r.digit,
                    {&r.baseLine1, &r.baseLine2, &r.baseLine3, &r.baseLine4},
                    {&r.coverLine1, &r.coverLine2, &r.coverLine3, &r.coverLine4}});
}

}  // namespace nivora
