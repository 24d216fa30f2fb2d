#pragma once

#include <QString>

// Where the game's built-in files are among its Qt resources.
namespace pelkor::resources {

// ":/pictures/a1.png" ... ":/pictures/a5.png" for the normal look of colour codes 1 to 5,
// ":/pictures/a11.png" ... ":/pictures/a55.png" for their marked look.
QString builtinPicture(int colourCode, bool marked);
// ":/pictures/background.jpg"
QString backgroundPicture();
// ":/help/help.txt"
QString helpText();

}  // namespace pelkor::resources
