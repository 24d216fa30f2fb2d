#pragma once

#include <QString>

#include <functional>

class QDialog;

namespace pelkor {

class RandomSource;
class SoundPlayer;

// What the main window takes from outside. Each left empty is the program's own: the tests and
// benchmarks hand in theirs.
struct MainWindowServices {
    RandomSource* random = nullptr;  // none: a source of the window's own, seeded by the clock
    SoundPlayer* sound = nullptr;    // none: the desktop's sound library, from the first sound
    QString programFolder;           // beside which "style" and "sound" lie, ending with "/";
                                     // empty: the executable's folder
    std::function<void(QDialog*)> showModal;        // empty: the window's own modal loop
    std::function<QString()> chooseBackgroundFile;  // empty: the open-file dialog
};

}  // namespace pelkor
