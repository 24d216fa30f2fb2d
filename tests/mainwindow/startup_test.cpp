// The main window as the player first sees it, and the board-size buttons.
#include "fixture.h"
#include "mainwindow/captions.h"
#include "toolkit/windowsize.h"

#include <QMenuBar>
#include <QTest>

namespace pelkor::testing {
namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, ShowsADealtBoardAtSize30InTheBuiltInPictures) {
    EXPECT_EQ(form1->windowTitle(), caption::kNormal);
    EXPECT_EQ(outerSize(form1), QSize(420, 580));
    EXPECT_EQ(form1->bubble_size, 30);
    EXPECT_TRUE(form1->RadioButton1->isChecked());
    EXPECT_TRUE(form3->mode1->isChecked());
    EXPECT_TRUE(form1->Sound1->isChecked());
    EXPECT_FALSE(form1->Timer1->Enabled());
    EXPECT_EQ(form1->ProgressBar1->maximum(), 15);
    EXPECT_EQ(form1->countdown, 3);
    EXPECT_EQ(form1->skin, 1);
    EXPECT_TRUE(label1().isEmpty());
    EXPECT_TRUE(label4().isEmpty());
    // Two games: the board-size button's with an empty palette, then the built-in set's.
    EXPECT_EQ(random.reseeds, 2);

    for (int n = 1; n <= kCells; ++n) {
        const int column = column_of_tag(n);
        const int row = row_of_tag(n);
        ImageControl* control = form1->Image[n];
        EXPECT_TRUE(control->isVisible()) << n;
        EXPECT_EQ(control->Tag(), n);
        EXPECT_EQ(control->geometry(), QRect(1 + column * 30, 1 + (row - 1) * 30, 30, 30)) << n;
        const t_Bubble& c = cell(column, row);
        ASSERT_GE(c.color, 1);
        EXPECT_EQ(control->picture().cacheKey(),
                  form1->palette().normal[c.color]->pixmap.cacheKey());
    }
    for (ImageControl* hidden :
         {form1->a1,           form1->a2,         form1->a3,           form1->a4,
          form1->a5,           form1->a11,        form1->a22,          form1->a33,
          form1->a44,          form1->a55,        form1->Imagered,     form1->Imageyellow,
          form1->Imagelime,    form1->Imageblue,  form1->Imagefuchsia, form1->Imagered2,
          form1->Imageyellow2, form1->Imagelime2, form1->Imageblue2,   form1->Imagefuchsia2,
          form1->ImageControl1}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_EQ(hidden->Tag(), 0);
    }
    // The built-in set is in the palette.
    EXPECT_EQ(form1->palette().normal[1]->pixmap.cacheKey(), form1->a1->picture().cacheKey());
    EXPECT_EQ(form1->palette().highlighted[5]->pixmap.cacheKey(), form1->a55->picture().cacheKey());
}

TEST_F(StartUp, TheBackgroundFillsTheAreaAboveThePanel) {
    form1->Hintergrundbild->waitForPicture();
    EXPECT_TRUE(form1->Hintergrundbild->hasPicture());
    const QWidget* client = form1->centralWidget();
    EXPECT_EQ(form1->Hintergrundbild->geometry(),
              QRect(0, 0, client->width(), client->height() - 106));
    EXPECT_EQ(form1->Panel1->geometry(), QRect(0, client->height() - 106, client->width(), 106));
}

TEST_F(StartUp, UndoRightAwayBringsBackTheSameBoardWithScoreZero) {
    const auto dealt = board();
    form1->ApfelZ1Click();
    EXPECT_EQ(board(), dealt);
    EXPECT_EQ(label4(), "0");
    EXPECT_EQ(form1->game().score, 0);
}

TEST_F(StartUp, MenusHoldEveryItemWithItsText) {
    QStringList texts;
    for (QAction* menu : form1->MainMenu1->actions()) {
        texts << menu->text();
        for (QAction* item : menu->menu()->actions())
            texts << "  " + item->text();
    }
    EXPECT_EQ(texts,
              QStringList({"Game", "  New", "  Exit", "Option", "  Sound", "  Modus", "  Statistik",
                           "Style", "  Huntergrundbild laden", "  Smiley", "  Sesamstrasse",
                           "  Kugel", "  Spycho", "  Puzzle", "?", "  Hilfe", "  Sponsored"}));
    EXPECT_EQ(form1->Button2->text(), "Mögl. Punkte");
    EXPECT_EQ(form1->Button1->text(), "Apfel Z");
}

struct SizeChange {
    QRadioButton* TForm1::*from;
    QRadioButton* TForm1::*to;
    int size;
    QSize window;
    QRadioButton* TForm3::*mode;  // checked afterwards
};

void PrintTo(const SizeChange& c, std::ostream* out) {
    *out << "to size " << c.size;
}

class BoardSize : public MainWindowTest, public ::testing::WithParamInterface<SizeChange> {};

TEST_P(BoardSize, RunsBothHandlersAndKeepsTheChosenSize) {
    const SizeChange change = GetParam();
    (form1->*change.from)->setChecked(true);
    const int gamesBefore = random.reseeds;
    (form1->*change.to)->setChecked(true);

    EXPECT_EQ(random.reseeds - gamesBefore, 2);
    EXPECT_EQ(form1->bubble_size, change.size);
    EXPECT_EQ(outerSize(form1), change.window);
    EXPECT_TRUE((form3->*change.mode)->isChecked());
    EXPECT_EQ(form1->Image[132]->geometry(),
              QRect(1 + 11 * change.size, 1 + 11 * change.size, change.size, change.size));
    EXPECT_EQ(form1->Imagered->size(), QSize(change.size, change.size));
    EXPECT_FALSE(form1->Imagered->isVisible());
    EXPECT_TRUE(label1().isEmpty());
    EXPECT_TRUE(label4().isEmpty());
    EXPECT_TRUE(form1->game().apfel_z_ok);
    // The caption keeps the mode of the last "Modus" command.
    EXPECT_EQ(form1->windowTitle(), caption::kNormal);
    EXPECT_EQ(form1->game_mode, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardSize,
    ::testing::Values(
        SizeChange{&TForm1::RadioButton1, &TForm1::RadioButton2, 40, {580, 680}, &TForm3::mode2},
        SizeChange{&TForm1::RadioButton1, &TForm1::RadioButton3, 60, {800, 950}, &TForm3::mode3},
        SizeChange{&TForm1::RadioButton1, &TForm1::RadioButton4, 70, {930, 1060}, &TForm3::mode1},
        SizeChange{&TForm1::RadioButton2, &TForm1::RadioButton4, 70, {930, 1060}, &TForm3::mode2},
        SizeChange{&TForm1::RadioButton3, &TForm1::RadioButton4, 70, {930, 1060}, &TForm3::mode3},
        SizeChange{&TForm1::RadioButton4, &TForm1::RadioButton1, 30, {420, 580}, &TForm3::mode1},
        SizeChange{&TForm1::RadioButton4, &TForm1::RadioButton3, 60, {800, 950}, &TForm3::mode3}));

TEST_F(StartUp, ClickingTheCheckedSizeButtonChangesNothing) {
    const int games = random.reseeds;
    QTest::mouseClick(form1->RadioButton1, Qt::LeftButton);
    EXPECT_EQ(random.reseeds, games);
    EXPECT_EQ(outerSize(form1), QSize(420, 580));
}

TEST_F(StartUp, HighlightedLookOnAndOff) {
    setBoard({"33.........", "...........", "...........", "...........", "...........",
              "...........", "...........", "...........", "...........", "...........",
              "...........", "..........."});
    cell(1, 1).marked = true;
    cell(2, 1).marked = true;
    form1->set_picture_selection();
    form1->set_picture_selection();  // twice looks as once
    const qint64 lime2 = form1->palette().highlighted[3]->pixmap.cacheKey();
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), lime2);
    EXPECT_EQ(image(2, 1)->picture().cacheKey(), lime2);

    form1->del_picture_selection();
    const qint64 lime = form1->palette().normal[3]->pixmap.cacheKey();
    EXPECT_EQ(image(1, 1)->picture().cacheKey(), lime);
    EXPECT_FALSE(cell(1, 1).marked);
    EXPECT_FALSE(cell(2, 1).marked);
}

}  // namespace
}  // namespace pelkor::testing
