/*
 * Builds the Qt resource paths of the built-in files; a marked picture's number is the colour code
 * times eleven, so code 3 gives a33.
 */
#include "resources/resourcepaths.h"

namespace pelkor::resources {

QString builtinPicture(int colourCode, bool marked) {
    return QStringLiteral(":/pictures/a%1.png").arg(marked ? colourCode * 11 : colourCode);
}

QString backgroundPicture() {
    return QStringLiteral(":/pictures/background.jpg");
}

QString helpText() {
    return QStringLiteral(":/help/help.txt");
}

}  // namespace pelkor::resources
