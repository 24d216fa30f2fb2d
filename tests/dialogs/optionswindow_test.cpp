/*
 * Checks the options window: its state as built, its positions and tab order, how the time-killer
 * box and the seconds list drive the rule label, that only the player's actions run handlers, that
 * the mode buttons are exclusive among themselves, which GameOptions the controls give, and how
 * the modal display ends. Input goes through the window's handle as real key and mouse events, so
 * a test shows the window and waits until it is active first. The rule label starts as "Label1"
 * and changes only through the player's picks and clicks.
 */
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "dialogs/optionswindow.h"
#include "support/modal.h"
#include "support/qtest_main.h"
#include "toolkit/radiobuttons.h"

using pelkor::DropDownList;
using pelkor::OptionsWindow;
using pelkor::testing::endsModalDisplay;
using pelkor::testing::pressCloseBox;

namespace {

// The rule texts the label shows: kTimes3 with 3 seconds picked, kTimes2 with 6, each ending in a
// blank.
const QString kTimes3 = QStringLiteral("All points * 3 except for bonus points ");
const QString kTimes2 = QStringLiteral("All points * 2 except for bonus points ");

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Active, not only exposed: key clicks through the window handle go to the focus widget of the
// active window.
[[nodiscard]] bool showAndWait(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// A real press and release of the left button over the control, through the window.
void clickWithMouse(QWidget& window, QWidget* control) {
    // The control's centre in window coordinates, as the event goes to the window handle.
    const QPoint at = control->mapTo(&window, control->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

void pressSpaceOn(QWidget& window, QWidget* control) {
    // TabFocusReason focuses the control as the keyboard would, so it gets the key from the
    // window.
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
}

// The player opens the list and picks an item by the keyboard, as with the mouse: Qt selects
// the item the popup shows as current, whether or not it is already selected. False when the
// popup did not open or close.
[[nodiscard]] bool pickFromPopup(DropDownList* list, const QString& text) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    // The item becomes the popup's current one even when it is already selected, so Return picks
    // it as a player would.
    view->setCurrentIndex(list->model()->index(list->findText(text), 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Waits with QTest's default limit until the popup hides after the pick.
    return QTest::qWaitFor([view] { return !view->isVisible(); });
}

}  // namespace

class OptionsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void designState() {
        OptionsWindow form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Form3"));
        // The form is not shown: this is the state the constructor leaves.
        QCOMPARE(form.size(), QSize(217, 297));

        QCOMPARE(items(form.secondsList), QStringList({"6", "3"}));
        // Of the two items, the second, at index 1, starts selected.
        QCOMPARE(form.secondsList->currentText(), QStringLiteral("3"));
        QCOMPARE(items(form.neighbourRuleList),
                 QStringList({"Horizontal / Vertical mode", "Diagonal mode"}));
        QCOMPARE(form.neighbourRuleList->currentIndex(), 0);
        QVERIFY(!form.secondsList->isEditable());
        QVERIFY(!form.neighbourRuleList->isEditable());

        QCOMPARE(form.normalModeButton->text(), QStringLiteral("Normale mode"));
        QCOMPARE(form.shiftModeButton->text(), QStringLiteral("Shift mode"));
        QCOMPARE(form.megaShiftModeButton->text(), QStringLiteral("Mega shift mode"));
        QCOMPARE(form.timeKillerBox->text(), QStringLiteral("Time killer"));
        for (QAbstractButton* box : {static_cast<QAbstractButton*>(form.normalModeButton),
                                     static_cast<QAbstractButton*>(form.shiftModeButton),
                                     static_cast<QAbstractButton*>(form.megaShiftModeButton),
                                     static_cast<QAbstractButton*>(form.timeKillerBox)})
            QVERIFY2(!box->isChecked(), qPrintable(box->text()));

        QCOMPARE(form.scoringRuleLabel->text(), QStringLiteral("Label1"));
        // isVisibleTo, because the form itself is not shown here.
        QVERIFY(form.scoringRuleLabel->isVisibleTo(&form));
        QCOMPARE(form.exitButton->text(), QStringLiteral("Exit"));
    }

    void placesTheControls() {
        OptionsWindow form;
        const struct {
            QWidget* control = nullptr;
            QRect geometry;  // an empty size: the control's own size
        } expected[] = {
            {form.secondsList, {24, 176, 169, 22}},
            {form.normalModeButton, {24, 64, 0, 0}},
            {form.shiftModeButton, {24, 88, 0, 0}},
            {form.megaShiftModeButton, {24, 112, 0, 0}},
            {form.neighbourRuleList, {16, 24, 177, 22}},
            {form.timeKillerBox, {24, 144, 0, 0}},
            {form.scoringRuleLabel, {24, 208, 0, 0}},
            {form.exitButton, {40, 248, 137, 33}},
        };
        for (const auto& placement : expected) {
            QWidget* control = placement.control;
            const QRect& geometry = placement.geometry;
            QCOMPARE(control->pos(), geometry.topLeft());
            // For an empty design size only the position is checked.
            if (!geometry.isEmpty()) {
                QCOMPARE(control->height(), geometry.height());
                // Wider than the design only where a narrower control would cut its text.
                QCOMPARE(control->width(), std::max(geometry.width(), control->sizeHint().width()));
            }
            // Each control must lie fully inside the form.
            QVERIFY2(form.rect().contains(control->geometry()), control->metaObject()->className());
        }
        // The longest rule text fits the label.
        form.scoringRuleLabel->setText(QStringLiteral("All points + 10 except for bonus points "));
        // heightForWidth at the label's own width must not exceed its height, so the wrapped text
        // is not cut.
        QVERIFY(form.scoringRuleLabel->heightForWidth(form.scoringRuleLabel->width()) <=
                form.scoringRuleLabel->height());
    }

    void focusFollowsTheFields() {
        OptionsWindow form;
        QList<QWidget*> tabOrder;
        // The chain is walked once round, from the form back to it; only widgets that take Tab
        // focus count, which leaves out the label.
        for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                tabOrder << w;
        }
        const QList<QWidget*> fields = {form.secondsList,       form.normalModeButton,
                                        form.shiftModeButton,   form.megaShiftModeButton,
                                        form.neighbourRuleList, form.timeKillerBox,
                                        form.exitButton};
        // The order is the chain's, not the layout's: secondsList at y 176 comes before
        // neighbourRuleList at y 24.
        QCOMPARE(tabOrder, fields);
    }

    void clickShowsAndHidesTheRule_data() {
        QTest::addColumn<bool>("byMouse");
        // Each row runs the test once, with the mouse or with the space key.
        QTest::newRow("mouse") << true;
        QTest::newRow("space key") << false;
    }

    void clickShowsAndHidesTheRule() {
        QFETCH(bool, byMouse);
        OptionsWindow form;
        QVERIFY(showAndWait(form));
        auto click = [&] {
            if (byMouse)
                clickWithMouse(form, form.timeKillerBox);
            else
                pressSpaceOn(form, form.timeKillerBox);
        };

        // Checking the box shows the rule for the default 3 seconds.
        click();
        QVERIFY(form.timeKillerBox->isChecked());
        QCOMPARE(form.scoringRuleLabel->text(), kTimes3);
        QVERIFY(form.scoringRuleLabel->isVisible());

        // Unchecking hides the label but keeps its text.
        click();
        QVERIFY(!form.timeKillerBox->isChecked());
        QVERIFY(!form.scoringRuleLabel->isVisible());
        QCOMPARE(form.scoringRuleLabel->text(), kTimes3);

        click();
        QVERIFY(form.scoringRuleLabel->isVisible());
    }

    void pickingSecondsChangesOnlyTheText() {
        OptionsWindow form;
        QVERIFY(showAndWait(form));

        // Before the box was ever clicked the label stays visible with an unchecked box.
        form.secondsList->setFocus();
        // Up from "3" at index 1 selects "6" at index 0, which sets kTimes2; the box was never
        // clicked, so the label stays visible beside an unchecked box.
        QTest::keyClick(form.windowHandle(), Qt::Key_Up);
        QCOMPARE(form.secondsList->currentText(), QStringLiteral("6"));
        QCOMPARE(form.scoringRuleLabel->text(), kTimes2);
        QVERIFY(form.scoringRuleLabel->isVisible());

        // Check, then uncheck: the label is hidden.
        clickWithMouse(form, form.timeKillerBox);
        clickWithMouse(form, form.timeKillerBox);
        QVERIFY(!form.scoringRuleLabel->isVisible());
        // Picking 3 updates the hidden label's text but neither shows it nor checks the box.
        QVERIFY(pickFromPopup(form.secondsList, QStringLiteral("3")));
        QCOMPARE(form.scoringRuleLabel->text(), kTimes3);
        QVERIFY(!form.scoringRuleLabel->isVisible());
        QVERIFY(!form.timeKillerBox->isChecked());
    }

    void pickingTheSelectedItemDoesNothing() {
        OptionsWindow form;
        QVERIFY(showAndWait(form));
        QSignalSpy changes(form.secondsList, &DropDownList::playerChanged);

        // Picking the item that is already selected emits no playerChanged and leaves "Label1".
        QVERIFY(pickFromPopup(form.secondsList, QStringLiteral("3")));
        form.secondsList->setFocus();
        // Down on the last item keeps the selection, so nothing changes.
        QTest::keyClick(form.windowHandle(), Qt::Key_Down);  // already the last item
        QCOMPARE(changes.count(), 0);
        QCOMPARE(form.scoringRuleLabel->text(), QStringLiteral("Label1"));

        // What code selected counts as selected when the player picks it next.
        form.secondsList->setCurrentIndex(0);
        // Index 0, set by code, counts as the selection, so picking "6" is no change.
        QVERIFY(pickFromPopup(form.secondsList, QStringLiteral("6")));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(form.scoringRuleLabel->text(), QStringLiteral("Label1"));

        // Only a pick that changes the item emits, once, and sets the text for 3 seconds.
        QVERIFY(pickFromPopup(form.secondsList, QStringLiteral("3")));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(form.scoringRuleLabel->text(), kTimes3);
    }

    void codeRunsNoHandler() {
        OptionsWindow form;
        QVERIFY(showAndWait(form));

        // Setters called from code run none of the form's handlers, so the label keeps "Label1"
        // and stays visible.
        form.timeKillerBox->setChecked(true);
        form.secondsList->setCurrentIndex(0);
        form.neighbourRuleList->setCurrentIndex(1);
        form.shiftModeButton->setChecked(true);
        QCOMPARE(form.scoringRuleLabel->text(), QStringLiteral("Label1"));
        QVERIFY(form.scoringRuleLabel->isVisible());

        // The main window's first show unchecks the box of a player who had it checked.
        clickWithMouse(form, form.timeKillerBox);
        // The box was checked by code, so the first click unchecks it and the second checks it
        // again.
        clickWithMouse(form, form.timeKillerBox);
        QVERIFY(form.timeKillerBox->isChecked());
        QVERIFY(form.scoringRuleLabel->isVisible());
        // Unchecking from code leaves the label shown, with the text the last click set for 6
        // seconds, index 0 being selected above.
        form.timeKillerBox->setChecked(false);
        QVERIFY(form.scoringRuleLabel->isVisible());
        QCOMPARE(form.scoringRuleLabel->text(), kTimes2);
    }

    void modeButtonsFormTheirOwnGroup() {
        OptionsWindow form;
        // A checked radio button outside the form must stay checked while the mode buttons change.
        QRadioButton elsewhere(QStringLiteral("another window's button"));
        elsewhere.setChecked(true);
        QVERIFY(showAndWait(form));

        QRadioButton* const modes[] = {form.normalModeButton, form.shiftModeButton,
                                       form.megaShiftModeButton};
        auto checked = [&] {
            QList<bool> states;
            for (QRadioButton* mode : modes)
                states << mode->isChecked();
            return states;
        };

        clickWithMouse(form, form.shiftModeButton);
        QCOMPARE(checked(), QList<bool>({false, true, false}));
        form.megaShiftModeButton->setChecked(true);
        QCOMPARE(checked(), QList<bool>({false, false, true}));
        // Clicking the mode button that is already checked keeps it checked.
        clickWithMouse(form, form.megaShiftModeButton);
        QCOMPARE(checked(), QList<bool>({false, false, true}));
        QVERIFY(elsewhere.isChecked());

        for (QRadioButton* mode : modes)
            pelkor::uncheck(mode);
        QCOMPARE(checked(), QList<bool>({false, false, false}));
        clickWithMouse(form, form.normalModeButton);
        QCOMPARE(checked(), QList<bool>({true, false, false}));
        form.shiftModeButton->setChecked(true);
        QCOMPARE(checked(), QList<bool>({false, true, false}));
        // Mode buttons never touch the rule label.
        QCOMPARE(form.scoringRuleLabel->text(), QStringLiteral("Label1"));
    }

    void handsOutTheOptionsTheControlsShow() {
        OptionsWindow form;
        pelkor::GameOptions options = form.options();
        // With no mode button checked, the mode reads as normal.
        QCOMPARE(options.mode, pelkor::GameMode::normal);  // no mode button checked
        QCOMPARE(options.neighbourRule, pelkor::NeighbourRule::orthogonal);
        QVERIFY(!options.timeKiller);
        QCOMPARE(options.seconds, 3);

        // Index 0 of the seconds list is "6"; index 1 of the rule list is diagonal.
        form.secondsList->setCurrentIndex(0);
        form.neighbourRuleList->setCurrentIndex(1);
        form.setTimeKiller(true);
        form.checkModeButton(pelkor::GameMode::megaShift);
        options = form.options();
        QCOMPARE(options.mode, pelkor::GameMode::megaShift);
        QCOMPARE(options.neighbourRule, pelkor::NeighbourRule::diagonal);
        QVERIFY(options.timeKiller);
        QCOMPARE(options.seconds, 6);
        QVERIFY(form.megaShiftModeButton->isChecked());

        form.checkModeButton(pelkor::GameMode::shift);
        QCOMPARE(form.options().mode, pelkor::GameMode::shift);
        form.checkModeButton(pelkor::GameMode::normal);
        QVERIFY(form.normalModeButton->isChecked());
        QCOMPARE(form.options().mode, pelkor::GameMode::normal);
        // After uncheckModeButtons no button is checked, and the mode again reads as normal.
        form.uncheckModeButtons();
        QVERIFY(!form.normalModeButton->isChecked());
        QCOMPARE(form.options().mode, pelkor::GameMode::normal);
    }

    void enterKeepsTheWindowOpen() {
        OptionsWindow form;
        QStringList closedBy;
        QVERIFY(endsModalDisplay(form, [&] {
            const QList<QWidget*> fields = {form.secondsList,       form.normalModeButton,
                                            form.shiftModeButton,   form.megaShiftModeButton,
                                            form.neighbourRuleList, form.timeKillerBox};
            for (QWidget* field : fields) {
                // Return, and Enter with the keypad modifier, as the keypad's Enter key sends it.
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                    field->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(form.windowHandle(), key,
                                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                    // A field is recorded each time a key left the form hidden.
                    if (!form.isVisible())
                        closedBy << field->objectName();
                }
            }
            // The close box ends the display once every key has been sent.
            pressCloseBox(form);
        }));
        QVERIFY2(closedBy.isEmpty(), qPrintable("Enter closed it in " + closedBy.join(", ")));
        // After the keys the mode still reads normal and the seconds list still shows 3.
        QCOMPARE(form.options().mode, pelkor::GameMode::normal);
        QCOMPARE(form.secondsList->currentText(), QStringLiteral("3"));
    }

    void exitAndCloseBoxEndTheModalDisplay() {
        OptionsWindow form;
        QVERIFY(endsModalDisplay(form, [&] {
            clickWithMouse(form, form.shiftModeButton);
            // Exit, clicked with the mouse, ends the modal display and keeps the mode picked
            // before it.
            clickWithMouse(form, form.exitButton);
        }));
        QVERIFY(form.shiftModeButton->isChecked());

        QVERIFY(endsModalDisplay(form, [&] { pressCloseBox(form); }));
        // Closing only hides the window; its choices stay.
        QVERIFY(form.shiftModeButton->isChecked());
        // A click from code on Exit ends it as well.
        QVERIFY(endsModalDisplay(form, [&] { form.exitButton->click(); }));
    }
};

int main(int argc, char** argv) {
    // runQtTest runs each private slot of OptionsWindowTest as a test.
    return pelkor::testing::runQtTest<OptionsWindowTest>(argc, argv);
}
#include "optionswindow_test.moc"
