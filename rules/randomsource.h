#pragma once

#include <random>

namespace pelkor {

// Uniform random integers below a bound; the new game reseeds it from the clock.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual int below(int bound) = 0;  // 0 .. bound-1
    virtual void reseedFromClock() = 0;
};

class ClockSeededRandom final : public RandomSource {
  public:
    int below(int bound) override;
    void reseedFromClock() override;
    void seed(unsigned value) { engine_.seed(value); }

  private:
    std::mt19937 engine_{5489u};
};

}  // namespace pelkor
