#pragma once

#include <memory>

namespace pelkor {

class RandomSource;
class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The four windows, created at start-up in this order and alive until the program ends.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;

// Creates the four windows in their order and owns them; the process-wide pointers name them
// for exactly as long as they live.
class Forms {
  public:
    explicit Forms(RandomSource* random = nullptr);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

  private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};

}  // namespace pelkor
