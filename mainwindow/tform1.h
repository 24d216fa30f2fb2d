/*
 * Declares the main window class. Through private bases it serves as the rules' board view and
 * end-of-game window, and it holds every control of the design as a public pointer, each starting
 * null. The constructor builds the design and the Game and connects the handlers; the Game then
 * talks back through the private overrides. Settings fields, the sound switch and the replaceable
 * modal and file-dialog hooks are public. The ten palette pictures stay owned here at fixed
 * addresses for the palette to point into.
 */
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "mainwindow/background.h"
#include "mainwindow/soundplayer.h"
#include "rules/game.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/picture.h"
#include "toolkit/timer.h"

// Declared here so std::function can name QDialog* without its header.
class QDialog;

namespace pelkor {

// Only declared here; pointers to these need no full class.
class TForm2;
class TForm3;
class TForm4;

// The main window: the board's 132 image controls, the palette, the bottom panel and the menu,
// and every command the player gives. Its settings live here; the options live in Form3.
class TForm1 : public QMainWindow, private BoardView, private EndOfGameWindow {
    Q_OBJECT
  public:
    // With no source given, the window makes and owns one seeded by the clock.
    explicit TForm1(RandomSource* random = nullptr);
    ~TForm1() override;

    // --- the design ---
    Background* Hintergrundbild = nullptr;
    // Sized kCells + 1 so a tag indexes its control directly.
    std::array<ImageControl*, kCells + 1> Image{};  // Image[1] .. Image[132]
    ImageControl* a1 = nullptr;
    ImageControl* a2 = nullptr;
    ImageControl* a3 = nullptr;
    ImageControl* a4 = nullptr;
    ImageControl* a5 = nullptr;
    ImageControl* a11 = nullptr;
    ImageControl* a22 = nullptr;
    ImageControl* a33 = nullptr;
    ImageControl* a44 = nullptr;
    ImageControl* a55 = nullptr;
    // Imagered to Imagefuchsia2 are the ten palette controls, indices 0 to 9 of paletteControl in
    // this order.
    ImageControl* Imagered = nullptr;
    ImageControl* Imageyellow = nullptr;
    ImageControl* Imagelime = nullptr;
    ImageControl* Imageblue = nullptr;
    ImageControl* Imagefuchsia = nullptr;
    ImageControl* Imagered2 = nullptr;
    ImageControl* Imageyellow2 = nullptr;
    ImageControl* Imagelime2 = nullptr;
    ImageControl* Imageblue2 = nullptr;
    ImageControl* Imagefuchsia2 = nullptr;
    ImageControl* ImageControl1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QScrollBar* UpDown11 = nullptr;
    // Each tick runs Timer1Timer.
    Timer* Timer1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* MenuItem1 = nullptr;
    QMenu* MenuItem4 = nullptr;
    QMenu* MenuItem5 = nullptr;
    QMenu* MenuItem10 = nullptr;
    QAction* New1 = nullptr;
    QAction* Exit1 = nullptr;
    // Checkable; its mark is the sound switch that soundOn reads.
    QAction* Sound1 = nullptr;
    QAction* MenuItem2 = nullptr;
    QAction* MenuItem3 = nullptr;
    QAction* MenuItem13 = nullptr;
    QAction* MenuItem6 = nullptr;
    QAction* MenuItem7 = nullptr;
    QAction* MenuItem8 = nullptr;
    QAction* MenuItem9 = nullptr;
    QAction* MenuItem11 = nullptr;
    QAction* MenuItem12 = nullptr;
    QAction* MenuItem14 = nullptr;

    // --- the settings ---
    int bubble_size = 0;
    int skin = 0;
    int game_mode = 0;
    int timekiller_level = 0;
    int neighbour_mode = 0;
    std::int32_t countdown = 0;
    bool timer_on = false;
    std::int32_t day_value = 0;
    std::int32_t total_play_time = 0;
    std::int32_t current_play_time() const;  // seconds of this run

    // Valid from the end of the constructor on, since game_ is made there.
    Game& game() { return *game_; }
    const Palette& palette() const { return palette_; }

    // --- the handlers ---
    void FormShow();
    void FormClose();
    void FormPaint();
    void Exit1Click();
    void Skin11Click();
    void New1Click();
    void set_picture();
    void set_picture_selection();
    void del_picture_selection();
    void RadioButton1Change();
    void RadioButton2Change();
    void RadioButton3Change();
    void RadioButton4Change();
    void ImageClick(ImageControl* sender);
    void ImageClick_dbl(ImageControl* sender);
    void Timer1Timer();
    void Button2Click();
    void ApfelZ1Click();
    void Sound1Click();
    void MenuItem2Click();
    void MenuItem3Click();
    void MenuItem12Click();
    void MenuItem13Click();
    void MenuItem14Click();
    void MenuItem6Click();
    void MenuItem7Click();
    void MenuItem8Click();
    void MenuItem9Click();
    void MenuItem11Click();

    // Sound1 must already exist, so this works only once the design is built.
    bool soundOn() const { return Sound1->isChecked(); }
    void my_Play(const QString& fileName);
    static void OpenLinkInDefaultBrowser(const QString& address);
    static const char* sponsorAddress();

    // The options as the rules read them, from Form3's controls at this moment.
    RuleOptions options() const;
    int seconds() const;  // the seconds item of Form3's list, as a number

    // The folder beside which "style" and "sound" are found, ending with "/".
    QString programFolder;

    // Where modal windows and the file dialog are shown; tests replace them.
    std::function<void(QDialog*)> showModal;
    std::function<QString()> chooseBackgroundFile;
    // The window does not own the player, so the player must outlive its use here.
    void setSoundPlayer(SoundPlayer* player) { sound_ = player; }

    // The smallest the window gets: its menu and the bottom panel.
    QSize minimumSizeHint() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // BoardView
    void falle_bubble(std::int32_t tag, Picture* bitmap, bool visible) override;
    // These are private overrides, so the rules reach them only through a BoardView reference.
    void delete_bubble(std::int32_t tag) override;
    void show_board_images() override;
    // EndOfGameWindow
    std::string label4_text() override;
    void set_label4_text(const std::string& text) override;
    void show_message(const std::string& text) override;
    void set_highscore_points(int points) override;
    void fill_highscore_fields() override;
    void stop_timer() override;
    void play_chime() override;
    void ensure_data_folder() override;
    void show_highscores() override;
    void clear_labels() override;

    void buildDesign();
    void buildMenu();
    void buildPanel(QWidget* client);
    void connectHandlers();
    void boardSizeChange(int size, QRadioButton* modeButton, int width, int height);
    void setModeCaption();
    void applyStateFile();
    void loadPictureSet(const QString& stem, const QString& extension);
    void drawSelection();
    void setProgress(int value);
    void fillHighscoreFields(int points);
    // Null for a tag outside 1 to kCells or one its control does not yet bear.
    ImageControl* imageWithTag(std::int32_t tag) const;
    // The ten palette controls in loading order: normal looks of colours 1..5, then highlighted.
    ImageControl* paletteControl(int index) const;
    // Index 0 to 9 in paletteControl's order; both the Picture and the control get the pixmap.
    void fillPalette(int index, const QPixmap& picture);

    // Null when the constructor's caller supplied the source.
    std::unique_ptr<RandomSource> ownRandom_;
    // Set in the constructor to either the caller's source or ownRandom_'s, never null after it.
    RandomSource* random_;
    // Fixed objects that palette_ points into: 0 to 4 normal looks, 5 to 9 highlighted.
    std::array<Picture, 10> palettePictures_{};
    // Entry 0 of both arrays stays null.
    Palette palette_;
    std::unique_ptr<Game> game_;
    SoundPlayer* sound_ = nullptr;
    std::unique_ptr<SoundPlayer> ownSound_;
    // Started in the constructor, so current_play_time counts from construction.
    QElapsedTimer runClock_;
    // Set by the first showEvent.
    bool shown_ = false;
    // Set by the first closeEvent.
    bool closing_ = false;
};

}  // namespace pelkor
