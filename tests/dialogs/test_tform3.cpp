/*
 * Qt Test cases for the TForm3 options window. They check how the form is built: its design state,
 * where its controls sit and its tab order. They then drive it with real mouse clicks, Space
 * presses and keyboard picks in the drop-down lists, and check how the Time killer box, the
 * seconds list and Label1 respond. clickWithMouse and pressSpaceOn send their events through the
 * form's QWindow handle, so a test shows the form and waits for it to become active first, which
 * showAndWait does. Each slot builds its own TForm3, so no state passes from one case to the next.
 */
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "dialogs/tform3.h"
#include "modal.h"
#include "toolkit/radiobuttons.h"

using pelkor::DropDownList;
using pelkor::TForm3;

namespace {

// The label texts the tests expect for the two seconds items: kTimes3 while "3" is picked and
// kTimes2 while "6" is picked, as pickingSecondsChangesOnlyTheText and codeRunsNoHandler check.
const QString kTimes3 = QStringLiteral("All points * 3 except for bonus points ");
const QString kTimes2 = QStringLiteral("All points * 2 except for bonus points ");

// Collects every item text in list order, so a whole list can be compared in one QCOMPARE; an
// empty combo box gives an empty list.
QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// QVERIFY returns only from this helper, not from the calling test, so a failed wait is recorded
// while the caller goes on.
void showAndWait(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A real press and release of the left button over the control, through the window.
void clickWithMouse(QWidget& window, QWidget* control) {
    // Maps the control's centre into form coordinates, since a click on the QWindow takes a
    // position in that window; a 16-by-16 control at (24, 144) has rect centre (7, 7) and is
    // clicked at (31, 151).
    const QPoint at = control->mapTo(&window, control->rect().center());
    // windowHandle() is null until the form has been shown, so each caller shows the form before
    // clicking.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

void pressSpaceOn(QWidget& window, QWidget* control) {
    // Focus is given with a Tab reason, as the keyboard would give it; the Space key then goes to
    // the window, and Qt delivers it to the focused control.
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
}

// The player opens the list and picks an item by the keyboard, as with the mouse: Qt selects
// the item the popup shows as current, whether or not it is already selected.
void pickFromPopup(DropDownList* list, const QString& text) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The popup is a top-level window of its own, so keys are sent to it only once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // findText gives the row of the item with this text; making that row the view's current index
    // sets the highlight that Return then picks.
    view->setCurrentIndex(list->model()->index(list->findText(text), 0));
    QTest::keyClick(view, Qt::Key_Return);
    // QTRY_VERIFY polls until the popup has closed, so the pick has been handled before the caller
    // checks its effect.
    QTRY_VERIFY(!view->isVisible());
}

}  // namespace

// Each private slot runs as one test case; a slot ending in _data supplies rows to the slot of the
// same name.
class OptionsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Checks the state the form is built in, before any show or input: title, size, item lists,
    // current items and texts.
    void designState() {
        TForm3 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(form.size(), QSize(217, 297));

        QCOMPARE(items(form.ComboBox1), QStringList({"6", "3"}));
        QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("3"));
        QCOMPARE(items(form.ComboBox2),
                 QStringList({"Horizontal / Vertical mode", "Diagonal mode"}));
        QCOMPARE(form.ComboBox2->currentIndex(), 0);
        QVERIFY(!form.ComboBox1->isEditable());
        QVERIFY(!form.ComboBox2->isEditable());

        QCOMPARE(form.mode1->text(), QStringLiteral("Normale mode"));
        QCOMPARE(form.mode2->text(), QStringLiteral("Shift mode"));
        QCOMPARE(form.mode3->text(), QStringLiteral("Mega shift mode"));
        QCOMPARE(form.timekiller->text(), QStringLiteral("Time killer"));
        // The three mode buttons and the Time killer box all start unchecked; QVERIFY2 names a
        // failing button by its text.
        for (QAbstractButton* box :
             {static_cast<QAbstractButton*>(form.mode1), static_cast<QAbstractButton*>(form.mode2),
              static_cast<QAbstractButton*>(form.mode3),
              static_cast<QAbstractButton*>(form.timekiller)})
            QVERIFY2(!box->isChecked(), qPrintable(box->text()));

        QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));
        // isVisibleTo(&form) asks whether Label1 would appear once the form is shown, so the label
        // must start visible even though the form is still hidden.
        QVERIFY(form.Label1->isVisibleTo(&form));
        QCOMPARE(form.Button1->text(), QStringLiteral("Exit"));
    }

    void placesTheControls() {
        TForm3 form;
        // One row per control with its design rectangle; a zero size means only the position is
        // checked, for controls that take their size from their text.
        const struct {
            QWidget* control = nullptr;
            QRect geometry;  // an empty size: the control's own size
        } expected[] = {
            {form.ComboBox1, {24, 176, 169, 22}}, {form.mode1, {24, 64, 0, 0}},
            {form.mode2, {24, 88, 0, 0}},         {form.mode3, {24, 112, 0, 0}},
            {form.ComboBox2, {16, 24, 177, 22}},  {form.timekiller, {24, 144, 0, 0}},
            {form.Label1, {24, 208, 0, 0}},       {form.Button1, {40, 248, 137, 33}},
        };
        for (const auto& placement : expected) {
            QWidget* control = placement.control;
            const QRect& geometry = placement.geometry;
            QCOMPARE(control->pos(), geometry.topLeft());
            // For ComboBox1 the design width is 169: a size hint of 180 would make the test expect
            // 180, while a hint of 150 leaves 169.
            if (!geometry.isEmpty()) {
                QCOMPARE(control->height(), geometry.height());
                // Wider than the design only where a narrower control would cut its text.
                QCOMPARE(control->width(), std::max(geometry.width(), control->sizeHint().width()));
            }
            // Every control must lie wholly inside the form's rect; on a failure the message names
            // the control's class.
            QVERIFY2(form.rect().contains(control->geometry()), control->metaObject()->className());
        }
        // The longest rule text fits the label.
        form.Label1->setText(QStringLiteral("All points + 10 except for bonus points "));
        // heightForWidth gives the height the wrapped text needs at the label's present width,
        // which must not exceed the height the label has.
        QVERIFY(form.Label1->heightForWidth(form.Label1->width()) <= form.Label1->height());
    }

    void focusFollowsTheFields() {
        TForm3 form;
        QList<QWidget*> tabOrder;
        // Walks the focus chain once around, from the form back to the form, keeping only widgets
        // that accept Tab focus; Label1 must therefore lack Tab focus, and the seven fields must
        // come in exactly this order.
        for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                tabOrder << w;
        }
        const QList<QWidget*> fields = {form.ComboBox1, form.mode1,      form.mode2,  form.mode3,
                                        form.ComboBox2, form.timekiller, form.Button1};
        QCOMPARE(tabOrder, fields);
    }

    // Two rows run the next test twice: once with mouse clicks and once with Space on the focused
    // box.
    void clickShowsAndHidesTheRule_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("mouse") << true;
        QTest::newRow("space key") << false;
    }

    void clickShowsAndHidesTheRule() {
        QFETCH(bool, byMouse);
        TForm3 form;
        showAndWait(form);
        auto click = [&] {
            if (byMouse)
                clickWithMouse(form, form.timekiller);
            else
                pressSpaceOn(form, form.timekiller);
        };

        // The first click checks the box and shows the rule for "3", the item selected at design.
        click();
        QVERIFY(form.timekiller->isChecked());
        QCOMPARE(form.Label1->text(), kTimes3);
        QVERIFY(form.Label1->isVisible());

        // Unchecking hides the label but leaves its text as it was.
        click();
        QVERIFY(!form.timekiller->isChecked());
        QVERIFY(!form.Label1->isVisible());
        QCOMPARE(form.Label1->text(), kTimes3);

        // A third click shows the label again, so the toggle works more than once.
        click();
        QVERIFY(form.Label1->isVisible());
    }

    void pickingSecondsChangesOnlyTheText() {
        TForm3 form;
        showAndWait(form);

        // Before the box was ever clicked the label stays visible with an unchecked box.
        form.ComboBox1->setFocus();
        // Up on the focused list moves from "3", the last item, to "6", and the label changes to
        // kTimes2 at once.
        QTest::keyClick(form.windowHandle(), Qt::Key_Up);
        QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("6"));
        QCOMPARE(form.Label1->text(), kTimes2);
        QVERIFY(form.Label1->isVisible());

        // Two clicks leave the box unchecked and the label hidden; picking "3" afterwards must
        // update the text while the label stays hidden and the box stays unchecked.
        clickWithMouse(form, form.timekiller);
        clickWithMouse(form, form.timekiller);
        QVERIFY(!form.Label1->isVisible());
        pickFromPopup(form.ComboBox1, QStringLiteral("3"));
        QCOMPARE(form.Label1->text(), kTimes3);
        QVERIFY(!form.Label1->isVisible());
        QVERIFY(!form.timekiller->isChecked());
    }

    void pickingTheSelectedItemDoesNothing() {
        TForm3 form;
        showAndWait(form);
        // Counts playerChanged. Neither picking the item already selected nor a key that cannot
        // move the selection may emit it.
        QSignalSpy changes(form.ComboBox1, &DropDownList::playerChanged);

        pickFromPopup(form.ComboBox1, QStringLiteral("3"));
        form.ComboBox1->setFocus();
        QTest::keyClick(form.windowHandle(), Qt::Key_Down);  // already the last item
        QCOMPARE(changes.count(), 0);
        // Label1 still has its design text, so no handler changed it.
        QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));

        // What code selected counts as selected when the player picks it next.
        form.ComboBox1->setCurrentIndex(0);
        pickFromPopup(form.ComboBox1, QStringLiteral("6"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));

        // A pick that does change the item emits the signal once and sets the label.
        pickFromPopup(form.ComboBox1, QStringLiteral("3"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(form.Label1->text(), kTimes3);
    }

    void codeRunsNoHandler() {
        TForm3 form;
        showAndWait(form);

        // Setting each control from code must leave Label1 visible and with its design text.
        form.timekiller->setChecked(true);
        form.ComboBox1->setCurrentIndex(0);
        form.ComboBox2->setCurrentIndex(1);
        form.mode2->setChecked(true);
        QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));
        QVERIFY(form.Label1->isVisible());

        // The main window's first show unchecks the box of a player who had it checked.
        clickWithMouse(form, form.timekiller);
        clickWithMouse(form, form.timekiller);
        QVERIFY(form.timekiller->isChecked());
        QVERIFY(form.Label1->isVisible());
        // The label stays as the second click left it: visible, with kTimes2 for "6", which code
        // selected above. Unchecking from code changes neither.
        form.timekiller->setChecked(false);
        QVERIFY(form.Label1->isVisible());
        QCOMPARE(form.Label1->text(), kTimes2);
    }

    void modeButtonsFormTheirOwnGroup() {
        TForm3 form;
        // A checked radio button in a separate window must stay checked throughout, so the mode
        // buttons cannot share an exclusive group with it.
        QRadioButton elsewhere(QStringLiteral("another window's button"));
        elsewhere.setChecked(true);
        showAndWait(form);

        QRadioButton* const modes[] = {form.mode1, form.mode2, form.mode3};
        auto checked = [&] {
            QList<bool> states;
            for (QRadioButton* mode : modes)
                states << mode->isChecked();
            return states;
        };

        clickWithMouse(form, form.mode2);
        QCOMPARE(checked(), QList<bool>({false, true, false}));
        form.mode3->setChecked(true);
        QCOMPARE(checked(), QList<bool>({false, false, true}));
        // Clicking mode3 while it is already checked leaves it checked.
        clickWithMouse(form, form.mode3);
        QCOMPARE(checked(), QList<bool>({false, false, true}));
        QVERIFY(elsewhere.isChecked());

        // After pelkor::uncheck on each button none is checked, and both a click and setChecked
        // from code still check exactly one.
        for (QRadioButton* mode : modes)
            pelkor::uncheck(mode);
        QCOMPARE(checked(), QList<bool>({false, false, false}));
        clickWithMouse(form, form.mode1);
        QCOMPARE(checked(), QList<bool>({true, false, false}));
        form.mode2->setChecked(true);
        QCOMPARE(checked(), QList<bool>({false, true, false}));
        // None of these mode changes touches Label1.
        QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));
    }

    void exitAndCloseBoxEndTheModalDisplay() {
        TForm3 form;
        // endsModalDisplay must return true for each of three ways out: a mouse click on Exit, the
        // close box, and a direct call of Button1Click.
        QVERIFY(endsModalDisplay(form, [&] {
            clickWithMouse(form, form.mode2);
            clickWithMouse(form, form.Button1);
        }));
        // The mode chosen during the display is kept after the display ends.
        QVERIFY(form.mode2->isChecked());

        QVERIFY(endsModalDisplay(form, [&] { pressCloseBox(form); }));
        // Closing only hides the window; its choices stay.
        QVERIFY(form.mode2->isChecked());
        QVERIFY(endsModalDisplay(form, [&] { form.Button1Click(); }));
    }
};

// QTEST_MAIN supplies main, creating the application object the widgets need before every slot
// runs.
QTEST_MAIN(OptionsWindowTest)
#include "test_tform3.moc"
