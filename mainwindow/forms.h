#pragma once

namespace pelkor {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The four windows, created at start-up in this order and alive until the program ends.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;

}  // namespace pelkor
