// The state file at start-up and at closing.
#include "mainwindow/tform1.h"

namespace pelkor {

void TForm1::applyStateFile() {}

void TForm1::FormClose() {}

}  // namespace pelkor
