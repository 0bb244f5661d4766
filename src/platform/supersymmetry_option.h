#pragma once
// The main window's check box "genera schemi supersimmetrici": ticked, the generator makes the
// givens symmetric under both mirrors as well. Read afresh wherever the generator asks.

namespace nivora {

class SupersymmetryOption {
 public:
  virtual ~SupersymmetryOption() = default;
  virtual bool supersymmetric() const = 0;
};

class FixedSupersymmetry final : public SupersymmetryOption {
 public:
  explicit FixedSupersymmetry(bool on) : on_(on) {}
  bool supersymmetric() const override { return on_; }

 private:
  bool on_;
};

}  // namespace nivora
