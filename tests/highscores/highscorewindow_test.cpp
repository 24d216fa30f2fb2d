/*
 * GoogleTest cases for HighScoreWindow, which lists the 50 ranks of one category's score file.
 * When the points are above zero and beat the last rank, it also offers a name field and a save
 * button. Each test runs with HOME in a fresh folder, with error messages collected in errors, and
 * with a showing set up field by field. showFor applies that showing by hiding the window, passing
 * it to setShowing and showing the window again. Score files are written and read as raw bytes, so
 * the tests compare exact contents, including through links, a named pipe and a full disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "highscores/highscorewindow.h"
#include "storage/paths.h"
#include "support/filesizelimit.h"
#include "support/modal.h"
#include "support/qt_print.h"
#include "support/sandboxedhome.h"
#include "support/scorebytes.h"
#include "toolkit/messages.h"

using pelkor::HighScoreWindow;
using pelkor::ScoreEntry;
using pelkor::testing::endsModalDisplay;
using pelkor::testing::SandboxedHome;

namespace {

// A window with HOME in a fresh folder and every message caught instead of shown.
class HighScoreWindowTest : public ::testing::Test {
  protected:
    // Runs before each test: a bad sandbox stops the test, and only error messages are kept. The
    // code page is set to German and the category to the one whose list is score.txt, titled
    // "Normal mode".
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        pelkor::setMessageHandler([this](pelkor::MessageKind kind, const QString& text) {
            if (kind == pelkor::MessageKind::error)
                errors += text;
        });
        form.setCodePage(pelkor::CodePage(QLocale(QLocale::German, QLocale::Germany)));
        showing.category.gameMode = 1;
        showing.category.timeKillerLevel = 0;
        showing.category.neighbourMode = 1;
    }
    // The handler's lambda captures this, so it is cleared before the fixture is destroyed.
    void TearDown() override {
        form.hide();
        pelkor::setMessageHandler({});
    }

    // The score file of the given name, its folder made.
    QString listFile(const QString& name = QStringLiteral("score.txt")) const {
        // mkpath creates any missing folders of the score folder, so a test can write a list
        // before the window has ever saved one.
        QDir().mkpath(pelkor::scoreFolder());
        return pelkor::scoreFolder() + QLatin1Char('/') + name;
    }
    // Marked nodiscard, so callers check the write with ASSERT_TRUE.
    [[nodiscard]] bool storeList(const QList<ScoreEntry>& ranks,
                                 const QString& name = QStringLiteral("score.txt")) const {
        return putBytes(listFile(name), scoreFileBytes(ranks));
    }

    // A new showing, as the callers give one after a game or for "Statistik".
    void showFor(qint32 points) {
        // Hiding first makes each call a new showing, which the window prepares again when it is
        // shown.
        form.hide();
        showing.points = points;
        form.setShowing(showing);
        form.show();
    }
    QStringList listLines() const { return form.scoreList->toPlainText().split(QLatin1Char('\n')); }
    // entryOffered and entryHidden are not opposites: each requires all five entry controls in one
    // state, so after a save, with only the save button hidden, both are false.
    bool entryOffered() const {
        return !form.nameEdit->isHidden() && !form.saveButton->isHidden() &&
               !form.nameCaption->isHidden() && !form.pointsLabel->isHidden() &&
               !form.pointsCaption->isHidden();
    }
    bool entryHidden() const {
        return form.nameEdit->isHidden() && form.saveButton->isHidden() &&
               form.nameCaption->isHidden() && form.pointsLabel->isHidden() &&
               form.pointsCaption->isHidden();
    }
    // Uses the button's click, as the player would, so the save handler runs.
    void saveAs(const QString& name) {
        form.nameEdit->setText(name);
        form.saveButton->click();
    }

    SandboxedHome home;  // before the window, which reads HOME
    QStringList errors;
    // Given to the window by showFor or setShowing; tests change its points, times or category
    // before that call.
    pelkor::HighScoreShowing showing;  // what the next showing shows
    HighScoreWindow form;
};

// The text a design row is compared with, for labels, push buttons and line edits; any other
// widget gives a null string.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

}  // namespace

TEST_F(HighScoreWindowTest, DesignMatchesTheWindowLayout) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form2"));
    form.show();
    EXPECT_EQ(form.size(), QSize(576, 479));

    const struct {
        QWidget* control;
        QWidget* parent;
        QRect geometry;
        QString text;
    } design[] = {
        {form.playTimePanel, &form, {0, 0, 576, 41}, {}},
        {form.totalPlayTimeLabel, form.playTimePanel, {8, 8, 305, 25}, {}},
        {form.runPlayTimeLabel, form.playTimePanel, {328, 8, 241, 25}, {}},
        {form.entryPanel, &form, {0, 407, 576, 72}, {}},
        {form.saveButton,
         form.entryPanel,
         {208, 40, 145, 22},
         QStringLiteral("HighScore speichern")},
        {form.nameEdit, form.entryPanel, {8, 40, 169, 22}, QString()},
        {form.scoreList, &form, {0, 41, 576, 366}, QString()},
        {form.pointsLabel, form.entryPanel, {256, 16, 81, 17}, {}},
        {form.nameCaption, form.entryPanel, {8, 8, 169, 25}, QStringLiteral("Eingabe Spielername")},
        {form.pointsCaption, form.entryPanel, {208, 16, 57, 17}, QStringLiteral("Score:")},
        {form.closeButton, form.entryPanel, {424, 40, 128, 22}, QStringLiteral("Schließen")},
    };
    for (const auto& d : design) {
        SCOPED_TRACE(d.control->objectName().toStdString());
        EXPECT_EQ(d.control->parentWidget(), d.parent);
        EXPECT_EQ(d.control->geometry(), d.geometry);
        // A row whose text is {} or QString() holds a null string and skips the text check.
        if (!d.text.isNull()) {
            EXPECT_EQ(shownText(d.control), d.text);
        }
    }
    // QLineEdit's default limit is 32767 characters; the name field must allow far more.
    EXPECT_GT(form.nameEdit->maxLength(), 1'000'000);
}

TEST_F(HighScoreWindowTest, DesignTextsBeforeTheFirstShowing) {
    EXPECT_EQ(form.totalPlayTimeLabel->text(), QStringLiteral("00:00"));
    EXPECT_EQ(form.runPlayTimeLabel->text(), QStringLiteral("00:00"));
    EXPECT_EQ(form.pointsLabel->text(), QStringLiteral("Label4"));
    EXPECT_TRUE(form.scoreList->toPlainText().isEmpty());
    EXPECT_EQ(form.showing().points, 0);
    EXPECT_EQ(form.showing().totalPlayTime, 0);
}

TEST_F(HighScoreWindowTest, FocusGoesSaveButtonNameFieldCloseButtonThenList) {
    const QList<QWidget*> stops = {form.saveButton, form.nameEdit, form.closeButton,
                                   form.scoreList};
    QList<QWidget*> order;
    // Walks the focus chain once around from saveButton and notes each of the four stops the first
    // time it appears, so only their relative order is checked.
    QWidget* widget = form.saveButton;
    do {
        if (stops.contains(widget) && !order.contains(widget))
            order += widget;
        widget = widget->nextInFocusChain();
    } while (widget != form.saveButton);
    EXPECT_EQ(order, stops);
}

TEST_F(HighScoreWindowTest, StatistikShowsTheListAndPlayTimesOnly) {
    // A showing with 0 points, as for Statistik. Both stored ranks appear, ranks 3 to 50 show 0
    // points with an empty name, and 59 and 600 seconds show as 0:59 and 10:00.
    ASSERT_TRUE(storeList({{300, QStringLiteral("Anna")}, {200, QStringLiteral("Bert ")}}));
    showing.totalPlayTime = 59;
    showing.runPlayTime = 600;
    showFor(0);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pelkor -  Highscore -- Normal mode"));
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines[0], QStringLiteral("Rang 1:      300    Anna"));
    EXPECT_EQ(lines[1], QStringLiteral("Rang 2:      200    Bert "));
    EXPECT_EQ(lines[2], QStringLiteral("Rang 3:      0    "));
    EXPECT_TRUE(entryHidden());
    EXPECT_TRUE(form.closeButton->isVisible());
    EXPECT_TRUE(form.scoreList->isVisible());
    EXPECT_EQ(form.totalPlayTimeLabel->text(), QStringLiteral("Absolute play time: 0:59"));
    EXPECT_EQ(form.runPlayTimeLabel->text(), QStringLiteral("Play time: 10:00"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HighScoreWindowTest, NoFileShowsFiftyEmptyRanksAndOffersEveryPositiveScore) {
    showFor(1);
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 50);
    for (int rank = 1; rank <= 50; ++rank)
        EXPECT_EQ(lines[rank - 1], QStringLiteral("Rang %1:      0    ").arg(rank));
    EXPECT_TRUE(entryOffered());
    // Showing only reads: with no file the list is 50 empty ranks, and nothing is written.
    EXPECT_FALSE(QFile::exists(listFile()));
}

TEST_F(HighScoreWindowTest, EntryIsOfferedOnlyAboveZeroAndAboveRankFifty) {
    // 110 ties the last rank and is refused, 111 beats it, 0 and -20 fall short, and 5000 is far
    // above.
    ASSERT_TRUE(storeList(fallingList(600)));  // rank 50 holds 110 points
    const struct {
        qint32 points;
        bool offered;
    } cases[] = {{110, false}, {111, true}, {0, false}, {-20, false}, {5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        showFor(c.points);
        EXPECT_EQ(entryOffered(), c.offered);
        if (c.offered) {
            EXPECT_FALSE(entryHidden());
            EXPECT_EQ(form.pointsLabel->text(), QString::number(c.points));
            // An offered entry puts the focus in the name field.
            EXPECT_EQ(form.focusWidget(), form.nameEdit);
        } else {
            EXPECT_TRUE(entryHidden());
        }
    }
    // With no stored entries every rank holds 0, so 0 only ties and -1 falls short; neither is
    // offered.
    ASSERT_TRUE(storeList({}));
    showFor(0);
    EXPECT_TRUE(entryHidden());
    showFor(-1);
    EXPECT_TRUE(entryHidden());
}

// A list whose last ranks hold scores below 0, as an edited file may: beating the last rank is
// not enough, only points above 0 are offered.
TEST_F(HighScoreWindowTest, NothingAtOrBelowZeroIsOfferedWhenTheLastRankIsNegative) {
    ASSERT_TRUE(storeList(fallingList(400)));  // rank 50 holds -90 points
    const struct {
        qint32 points;
        bool offered;
    } cases[] = {{0, false}, {-20, false}, {-90, false}, {1, true}};
    // -90 ties the last rank and 0 and -20 beat it, yet only 1, the one case above zero, is
    // offered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        showFor(c.points);
        EXPECT_EQ(entryOffered(), c.offered);
        EXPECT_EQ(entryHidden(), !c.offered);
    }
}

TEST_F(HighScoreWindowTest, SavingRanksTheNameAsTypedAndWritesTheList) {
    const QList<ScoreEntry> ranks = fallingList(600);
    ASSERT_TRUE(storeList(ranks));
    showFor(410);  // ties with rank 20

    // A tie goes below the rank it ties: 410 lands at index 20, rank 21, with the name's blanks
    // kept as typed.
    saveAs(QStringLiteral("  Anna  "));

    EXPECT_EQ(listLines()[20], QStringLiteral("Rang 21:      410      Anna  "));
    QList<ScoreEntry> expected = ranks;
    expected.insert(20, {410, QStringLiteral("  Anna  ")});
    // The insert makes 51 entries; dropping the last keeps the file at 50.
    expected.removeLast();
    EXPECT_EQ(bytesOf(listFile()), scoreFileBytes(expected));
    // After a save only the save button is hidden; the rest of the entry stays shown and the
    // window stays open.
    EXPECT_TRUE(form.saveButton->isHidden());
    EXPECT_FALSE(form.nameEdit->isHidden());
    EXPECT_FALSE(form.nameCaption->isHidden());
    EXPECT_FALSE(form.pointsLabel->isHidden());
    EXPECT_FALSE(form.pointsCaption->isHidden());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(errors.isEmpty());

    // The result can be saved once only in a showing.
    form.saveButton->click();
    EXPECT_EQ(bytesOf(listFile()), scoreFileBytes(expected));
}

TEST_F(HighScoreWindowTest, EmptyNameSavesNothingAndKeepsTheEntryOffered) {
    showFor(50);
    // An empty name writes nothing and keeps the entry offered, while a name of blanks counts as a
    // name and is written as typed.
    saveAs(QString());
    EXPECT_FALSE(QFile::exists(listFile()));
    EXPECT_TRUE(entryOffered());

    saveAs(QStringLiteral("   "));
    EXPECT_EQ(bytesOf(listFile()), scoreFileBytes({{50, QStringLiteral("   ")}}));
}

TEST_F(HighScoreWindowTest, NameFieldKeepsItsTextBetweenShowings) {
    // The name typed in one showing is still there two showings later, even after a showing that
    // hid the entry.
    showFor(50);
    form.nameEdit->setText(QStringLiteral("Anna"));
    showFor(0);
    showFor(70);
    EXPECT_EQ(form.nameEdit->text(), QStringLiteral("Anna"));
}

TEST_F(HighScoreWindowTest, ShowingTwiceShowsTheSameList) {
    ASSERT_TRUE(storeList(fallingList(600)));
    showFor(0);
    const QString first = form.scoreList->toPlainText();
    showFor(0);
    EXPECT_EQ(form.scoreList->toPlainText(), first);
    // Rank 50 of fallingList(600) holds 110 points for Player 50.
    EXPECT_EQ(listLines()[49], QStringLiteral("Rang 50:      110    Player 50"));
}

TEST_F(HighScoreWindowTest, EachCategoryShowsOnlyItsOwnFile) {
    showFor(100);
    saveAs(QStringLiteral("Anna"));

    // Category 3, 2, 2 has its own title and its own file, Ds222score.txt; saving there leaves
    // score.txt holding Anna alone.
    showing.category.gameMode = 3;
    showing.category.timeKillerLevel = 2;
    showing.category.neighbourMode = 2;
    showFor(0);
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("Pelkor -  Highscore -- Mega shift mode + slow killer mode + "
                             "Diagonal mode"));
    EXPECT_FALSE(form.scoreList->toPlainText().contains(QStringLiteral("Anna")));
    showFor(100);
    saveAs(QStringLiteral("Bert"));
    EXPECT_EQ(bytesOf(listFile(QStringLiteral("Ds222score.txt"))),
              scoreFileBytes({{100, QStringLiteral("Bert")}}));
    EXPECT_EQ(bytesOf(listFile()), scoreFileBytes({{100, QStringLiteral("Anna")}}));
}

TEST_F(HighScoreWindowTest, ExecPreparesTheShowingAndTheCloseButtonCloses) {
    showing.points = 0;
    showing.category.gameMode = 2;
    showing.totalPlayTime = 75;
    // The showing is set before the modal display, and the title and play time must already be in
    // place while the window is shown.
    form.setShowing(showing);
    QString captionWhileShown;
    EXPECT_TRUE(endsModalDisplay(form, [&] {
        captionWhileShown = form.windowTitle();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          form.closeButton->mapTo(&form, form.closeButton->rect().center()));
    }));
    EXPECT_EQ(captionWhileShown, QStringLiteral("Pelkor -  Highscore -- Shift mode"));
    // 75 seconds show as 1:15.
    EXPECT_EQ(form.totalPlayTimeLabel->text(), QStringLiteral("Absolute play time: 1:15"));
}

TEST_F(HighScoreWindowTest, OfferedEntryTakesTheKeysWhenShownModally) {
    showing.points = 10;
    form.setShowing(showing);
    QWidget* focused = nullptr;
    // The keys go to whatever widget has focus once the window is active, so the name field must
    // hold focus without a click.
    EXPECT_TRUE(endsModalDisplay(form, [&] {
        if (QTest::qWaitForWindowActive(&form))
            focused = QApplication::focusWidget();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Eva"));
        form.closeButton->click();
    }));
    EXPECT_EQ(focused, form.nameEdit);
    EXPECT_EQ(form.nameEdit->text(), QStringLiteral("Eva"));
    // Closing without saving writes nothing.
    EXPECT_FALSE(QFile::exists(listFile()));
}

TEST_F(HighScoreWindowTest, EscapeDoesNotThrowTheResultAway) {
    showFor(10);
    // Neither Escape nor Return in the name field closes the window, and Return does not save.
    QTest::keyClick(form.nameEdit, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(form.nameEdit, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFile::exists(listFile()));
}

TEST_F(HighScoreWindowTest, NamesWithUmlautsAreStoredInTheLocalesCodePage) {
    const struct {
        const char* what;
        QLocale locale;
    } locales[] = {{"German", QLocale(QLocale::German, QLocale::Germany)},
                   {"English", QLocale(QLocale::English, QLocale::UnitedStates)}};
    for (const auto& l : locales) {
        SCOPED_TRACE(l.what);
        QFile::remove(listFile());
        form.setCodePage(pelkor::CodePage(l.locale));
        showFor(10);
        saveAs(QStringLiteral("Jürgen Öß"));
        // Both locales must write the same bytes: the name line first, then the points, then the
        // empty name and the 0 of rank 2.
        EXPECT_TRUE(bytesOf(listFile()).startsWith("J\xfcrgen \xd6\xdf\n10\n\n0\n"));
        showFor(0);
        // Read back, the list shows the name as it was typed.
        EXPECT_EQ(listLines()[0], QStringLiteral("Rang 1:      10    Jürgen Öß"));
    }
}

// --- what the game does where the old one lost results or wrote broken files ---

TEST_F(HighScoreWindowTest, SavingCreatesTheScoreFolderWhenMissing) {
    // Category 2, 1 writes k11score.txt. The loop first removes the whole data folder and then
    // recreates it bare; in both cases the save must create whatever is missing and report no
    // error.
    const QString file = pelkor::scoreFolder() + QStringLiteral("/k11score.txt");
    showing.category.gameMode = 2;
    showing.category.timeKillerLevel = 1;
    for (const bool dataFolderThere : {false, true}) {
        SCOPED_TRACE(dataFolderThere);
        QDir(pelkor::dataFolder()).removeRecursively();
        if (dataFolderThere) {
            ASSERT_TRUE(QDir().mkpath(pelkor::dataFolder()));
        }
        showFor(40);
        saveAs(QStringLiteral("Anna"));
        EXPECT_EQ(bytesOf(file), scoreFileBytes({{40, QStringLiteral("Anna")}}));
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(HighScoreWindowTest, BrokenPointsLineIsReportedAndTheFileNeverOverwritten) {
    QByteArray broken = scoreFileBytes(fallingList(600));
    broken.replace("\n590\n", "\n5 9 0\n");  // rank 2's points
    ASSERT_TRUE(putBytes(listFile(), broken));
    form.nameEdit->setText(QStringLiteral("Anna"));
    showFor(100000);

    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QLatin1Char('"') + listFile() + QLatin1Char('"')));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("line 4 ")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pelkor -  Highscore -- Normal mode"));
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines[0], QStringLiteral("Rang 1:      600    Player 1"));
    // Rank 1, read before the broken line, is shown; rank 2 already shows 0.
    EXPECT_EQ(lines[1], QStringLiteral("Rang 2:      0    "));
    // Even 100000 points with a typed name get no entry.
    EXPECT_TRUE(entryHidden());
    EXPECT_EQ(form.totalPlayTimeLabel->text(), QStringLiteral("Absolute play time: 0:00"));

    // A click on the hidden save button leaves the bytes unchanged and adds no error.
    form.saveButton->click();
    EXPECT_EQ(bytesOf(listFile()), broken);
    EXPECT_EQ(errors.size(), 1);

    // Mended by hand, the list takes entries again.
    ASSERT_TRUE(storeList(fallingList(600)));
    showFor(100000);
    EXPECT_TRUE(entryOffered());
}

TEST_F(HighScoreWindowTest, FailedSaveIsReportedAndASecondClickEntersTheResultOnce) {
    ASSERT_TRUE(storeList(fallingList(600)));
    const QString file = listFile();
    showFor(1000);
    const QString listBefore = form.scoreList->toPlainText();

    {
        // Room for the lock file beside the list, not for the list: the disk is full.
        const FileSizeLimit limit(400);
        // The limit holds only inside this block, so it has ended before the second click.
        saveAs(QStringLiteral("Anna"));
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("The high scores cannot be saved to \"" + file + "\": "))
        << errors[0].toStdString();
    // The failed save changes neither the shown list nor the file, and the entry stays offered.
    EXPECT_EQ(form.scoreList->toPlainText(), listBefore);
    EXPECT_TRUE(entryOffered());
    EXPECT_EQ(bytesOf(file), scoreFileBytes(fallingList(600)));

    // The retry writes Anna exactly once, at rank 1, hides the save button and reports nothing
    // new.
    form.saveButton->click();
    QList<ScoreEntry> expected = fallingList(600);
    expected.prepend({1000, QStringLiteral("Anna")});
    expected.removeLast();
    EXPECT_EQ(bytesOf(file), scoreFileBytes(expected));
    EXPECT_EQ(form.scoreList->toPlainText().count(QStringLiteral("Anna")), 1);
    EXPECT_TRUE(form.saveButton->isHidden());
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(HighScoreWindowTest, TwoCopiesSavingInTurnKeepBothEntries) {
    ASSERT_TRUE(storeList(fallingList(600)));
    showFor(1000);  // this copy shows the list and waits for a name

    // Meanwhile another copy of the game enters its own result.
    HighScoreWindow other;
    other.setCodePage(pelkor::CodePage(QLocale(QLocale::German, QLocale::Germany)));
    showing.points = 800;
    other.setShowing(showing);
    other.show();
    other.nameEdit->setText(QStringLiteral("Bert"));
    // The other window saves 800 while this one waits. This window's save must then combine its
    // entry with the file as it is now, not with the list it showed.
    other.saveButton->click();
    other.hide();

    saveAs(QStringLiteral("Anna"));
    QList<ScoreEntry> expected = fallingList(600);
    expected.insert(0, {1000, QStringLiteral("Anna")});
    expected.insert(1, {800, QStringLiteral("Bert")});
    // The two inserts make 52 entries; resize keeps the top 50.
    expected.resize(50);
    EXPECT_EQ(bytesOf(listFile()), scoreFileBytes(expected));
    // The window shows the list as saved, the other copy's entry included.
    EXPECT_EQ(listLines()[0], QStringLiteral("Rang 1:      1000    Anna"));
    EXPECT_EQ(listLines()[1], QStringLiteral("Rang 2:      800    Bert"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HighScoreWindowTest, APipeAsTheListIsNamedAndNeverWaitedFor) {
    const QString file = listFile();
    // A named pipe in place of score.txt. Showing must report it instead of opening it for
    // reading, which would block with no writer and hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    showFor(1000);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The score file \"" + file +
                             "\" cannot be read: it is a named pipe (FIFO), not a regular file.");
    EXPECT_TRUE(entryHidden());
    EXPECT_EQ(listLines().size(), 50);
    // lstat examines the path itself, so the pipe must still be there as a pipe.
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(HighScoreWindowTest, AListLinkedToAPlayersFileOffersNoEntryAndLeavesTheFileAlone) {
    const QString file = listFile();
    const QString target = home.filePath(QStringLiteral("todo.txt"));
    // score.txt becomes a symbolic link to a file in the sandboxed home.
    ASSERT_TRUE(QFile::link(target, file));
    // Two lines per rank, as the game writes, but with the points rising from 1 to 50.
    QByteArray rising;
    for (int i = 1; i <= 50; ++i)
        rising += "Item " + QByteArray::number(i) + '\n' + QByteArray::number(i) + '\n';
    for (const QByteArray& bytes : {QByteArray("buy milk\nwater the plants\n"), rising}) {
        SCOPED_TRACE(bytes.toStdString());
        errors.clear();
        ASSERT_TRUE(putBytes(target, bytes));
        form.nameEdit->setText(QStringLiteral("Anna"));
        showFor(1000);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("The score file \"" + file + "\" is a link to \"" +
                                         target +
                                         "\", which does not hold exactly what the game writes"))
            << errors[0].toStdString();
        EXPECT_TRUE(entryHidden());
        EXPECT_EQ(listLines().size(), 50);
        EXPECT_EQ(listLines()[0], QStringLiteral("Rang 1:      0    "));

        // Clicking save must write nothing through the link and leave the link in place.
        form.saveButton->click();
        EXPECT_EQ(bytesOf(target), bytes);
        EXPECT_EQ(QFileInfo(file).symLinkTarget(), target);
        EXPECT_EQ(errors.size(), 1);
    }
    // An empty file behind the link is a place for the list.
    ASSERT_TRUE(putBytes(target, {}));
    errors.clear();
    showFor(1000);
    EXPECT_TRUE(entryOffered());
    saveAs(QStringLiteral("Eva"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), target);
    EXPECT_EQ(bytesOf(target), scoreFileBytes({{1000, QStringLiteral("Eva")}}));

    // A list of the game's behind the link takes the entry, and the link stays.
    ASSERT_TRUE(putBytes(target, scoreFileBytes(fallingList(600))));
    errors.clear();
    showFor(1000);
    EXPECT_TRUE(entryOffered());
    saveAs(QStringLiteral("Anna"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), target);
    EXPECT_TRUE(bytesOf(target).startsWith("Anna\n1000\n"));
}

TEST_F(HighScoreWindowTest, NoLineBreakGetsIntoTheNameFieldOrTheFile) {
    showFor(10);
    // Line breaks that are set, pasted or given as U+2029 each become one space; \r\n counts as a
    // single break.
    form.nameEdit->setText(QStringLiteral("Anna\nBerg"));
    EXPECT_EQ(form.nameEdit->text(), QStringLiteral("Anna Berg"));

    form.nameEdit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Eva\r\nLuna"));
    ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Eva\r\nLuna"));
    form.nameEdit->paste();
    EXPECT_EQ(form.nameEdit->text(), QStringLiteral("Eva Luna"));

    form.nameEdit->setText(QStringLiteral("Li") + QChar(0x2029) + QStringLiteral("Ko"));
    form.saveButton->click();
    const QByteArray bytes = bytesOf(listFile());
    // 50 ranks of two lines each give exactly 100 line feeds, so the name added no line.
    EXPECT_EQ(bytes.count('\n'), 100);
    EXPECT_TRUE(bytes.startsWith("Li Ko\n10\n"));
}

TEST_F(HighScoreWindowTest, GameModeOutsideTheGameUsesTheNormalList) {
    // Game modes 0, 4 and -3 all fall back to the normal title and to score.txt.
    for (const qint32 gameMode : {0, 4, -3}) {
        SCOPED_TRACE(gameMode);
        QFile::remove(listFile());
        showing.category.gameMode = gameMode;
        showFor(25);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pelkor -  Highscore -- Normal mode"));
        saveAs(QStringLiteral("Anna"));
        EXPECT_EQ(bytesOf(listFile()), scoreFileBytes({{25, QStringLiteral("Anna")}}));
    }
}
