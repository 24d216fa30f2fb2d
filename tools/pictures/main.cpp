// Draws the game's own pictures: the built-in balls, the background and the five picture sets.
//
//   pelkor_make_pictures builtin <folder>       a1.png ... a55.png
//   pelkor_make_pictures background <folder>    background.jpg
//   pelkor_make_pictures sets <folder>          the fifty picture-set files
//   pelkor_make_pictures sheet <builtin folder> <style folder> <output.png>

#include "background.h"
#include "builtin_balls.h"
#include "contact_sheet.h"
#include "picture_sets.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: pelkor_make_pictures builtin|background|sets <folder>\n"
                 "       pelkor_make_pictures sheet <builtin folder> <style folder> <out.png>\n");
    return 2;
}

bool makeFolder(const QString& folder) {
    if (QDir().mkpath(folder)) {
        return true;
    }
    std::fprintf(stderr, "Cannot create the folder %s\n", qPrintable(folder));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Needed for the image format plugins (JPEG); nothing here needs a display.
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        return usage();
    }
    const QString& what = args.at(1);
    const QString& folder = args.at(2);
    if (what == "sheet") {
        if (args.size() != 5) {
            return usage();
        }
        return pelkor::art::writeContactSheet(folder, args.at(3), args.at(4)) ? 0 : 1;
    }
    bool (*write)(const QString&) = nullptr;
    if (what == "builtin") {
        write = &pelkor::art::writeBuiltinBalls;
    } else if (what == "background") {
        write = &pelkor::art::writeBackground;
    } else if (what == "sets") {
        write = &pelkor::art::writePictureSets;
    }
    if (write == nullptr || args.size() != 3) {
        return usage();
    }
    const bool ok = makeFolder(folder) && write(folder);
    return ok ? 0 : 1;
}
