// The main window's design: every control with its name, text, place and size.
#include <QMenuBar>

#include "mainwindow/clientarea.h"
#include "mainwindow/tform1.h"
#include "resources/resourcepaths.h"

namespace pelkor {

namespace {

// The client area's design size; the main window starts at this size until a board size resizes
// it.
constexpr int kDesignClientWidth = 380;
constexpr int kDesignClientHeight = 580;
// The height ClientArea keeps for Panel1 along the bottom; the background gets the rest.
constexpr int kPanelHeight = 106;

// Every board and palette image is a 30 x 30 control; the board places them 32 pixels apart, so
// neighbours leave a 2-pixel gap.
ImageControl* imageControl(QWidget* parent, const char* name, int x, int y) {
    auto* image = new ImageControl(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(x, y, 30, 30);
    return image;
}

// Loads colour 1 to 5 in its plain or marked look from the resources into the control at once.
ImageControl* builtInPicture(QWidget* parent, const char* name, int x, int y, int colour,
                             bool highlighted) {
    ImageControl* image = imageControl(parent, name, x, y);
    image->setPicture(QPixmap(resources::builtinPicture(colour, highlighted)));
    return image;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, w, h);
    return control;
}

// All board-size buttons share the row at y 56 and the 57 x 19 size; only x differs.
QRadioButton* radioButton(QWidget* parent, const char* name, const QString& text, int x) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 56, 57, 19);
    return button;
}

// The buttons form one column at x 264. TabFocus lets only the keyboard's tab give them focus, so
// a click does not take focus.
QPushButton* button(QWidget* parent, const char* name, const QString& text, int y) {
    auto* control = new QPushButton(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(264, y, 97, 22);
    control->setFocusPolicy(Qt::TabFocus);
    return control;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

void TForm1::buildDesign() {
    setObjectName(QStringLiteral("Form1"));
    // A single no-break space: the caption shows nothing until the mode's caption replaces it.
    setWindowTitle(QStringLiteral("\u00a0"));
    // A window of fixed size that only the program resizes.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    // ClientArea places the panel and the background; the images below are placed by hand on top.
    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    resize(kDesignClientWidth, kDesignClientHeight);

    Hintergrundbild = new Background(client);
    Hintergrundbild->setObjectName(QStringLiteral("Hintergrundbild"));
    Hintergrundbild->loadLater(resources::backgroundPicture());

    // Tag n sits in column (n - 1) mod kColumns + 1 and row (n - 1) div kColumns + 1. Tag 1 lands
    // at (8, 8), and each step right or down adds 32 pixels.
    for (int n = 1; n <= kCells; ++n) {
        const int column = (n - 1) % kColumns + 1;
        const int row = (n - 1) / kColumns + 1;
        const QByteArray name = "Image" + QByteArray::number(n);
        Image[n] =
            imageControl(client, name.constData(), 8 + 32 * (column - 1), 8 + 32 * (row - 1));
    }

    // The built-in looks lie right of the 380-pixel design width. Plain colours 1 to 5 are at y
    // 16, and their marked looks are at y 56.
    a1 = builtInPicture(client, "a1", 720, 16, 1, false);
    a2 = builtInPicture(client, "a2", 752, 16, 2, false);
    a3 = builtInPicture(client, "a3", 784, 16, 3, false);
    a4 = builtInPicture(client, "a4", 816, 16, 4, false);
    a5 = builtInPicture(client, "a5", 848, 16, 5, false);
    a11 = builtInPicture(client, "a11", 720, 56, 1, true);
    a22 = builtInPicture(client, "a22", 752, 56, 2, true);
    a33 = builtInPicture(client, "a33", 784, 56, 3, true);
    a44 = builtInPicture(client, "a44", 816, 56, 4, true);
    a55 = builtInPicture(client, "a55", 848, 56, 5, true);

    // The palette controls start with no picture, in two rows at y 104 and 136.
    Imageblue = imageControl(client, "Imageblue", 720, 104);
    Imageyellow = imageControl(client, "Imageyellow", 752, 104);
    Imagelime = imageControl(client, "Imagelime", 784, 104);
    Imagefuchsia = imageControl(client, "Imagefuchsia", 816, 104);
    Imagered = imageControl(client, "Imagered", 848, 104);
    Imageblue2 = imageControl(client, "Imageblue2", 720, 136);
    Imageyellow2 = imageControl(client, "Imageyellow2", 752, 136);
    Imagelime2 = imageControl(client, "Imagelime2", 784, 136);
    Imagefuchsia2 = imageControl(client, "Imagefuchsia2", 816, 136);
    Imagered2 = imageControl(client, "Imagered2", 848, 136);

    // The panel must exist before arrange, which places it at once. lower() puts the background
    // beneath every sibling, so the board images and the panel stay above it.
    buildPanel(client);
    client->arrange(Hintergrundbild, Panel1, kPanelHeight);
    Hintergrundbild->lower();

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    buildMenu();
}

void TForm1::buildPanel(QWidget* client) {
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Filled, so the panel paints an opaque background of its own.
    Panel1->setAutoFillBackground(true);

    Label2 = label(Panel1, "Label2", QStringLiteral("Punkte:"), 8, 8, 49, 17);
    Label1 = label(Panel1, "Label1", QStringLiteral("Label1"), 56, 8, 120, 17);
    Label3 = label(Panel1, "Label3", QStringLiteral("Punktestand:"), 184, 8, 89, 17);
    Label4 = label(Panel1, "Label4", QStringLiteral("Label4"), 280, 8, 96, 17);
    Label5 = label(Panel1, "Label5", QStringLiteral("Spielfeldgröße:"), 8, 32, 120, 25);

    RadioButton1 = radioButton(Panel1, "RadioButton1", QStringLiteral("30"), 8);
    RadioButton2 = radioButton(Panel1, "RadioButton2", QStringLiteral("40"), 64);
    RadioButton3 = radioButton(Panel1, "RadioButton3", QStringLiteral("60"), 128);
    RadioButton4 = radioButton(Panel1, "RadioButton4", QStringLiteral("70"), 192);

    Button2 = button(Panel1, "Button2", QStringLiteral("Mögl. Punkte"), 32);
    Button1 = button(Panel1, "Button1", QStringLiteral("Apfel Z"), 56);

    // The bar runs from 0 to 100 with no text, and it starts empty.
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 80, 377, 8);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    // In the design without a role: never shown or read.
    UpDown11 = new QScrollBar(Qt::Horizontal, Panel1);
    UpDown11->setObjectName(QStringLiteral("UpDown11"));
    UpDown11->setGeometry(224, 32, 177, 18);
    UpDown11->setMinimum(30);
    UpDown11->setValue(40);
    UpDown11->hide();

    // At y -176 with a height of 100, the control ends at y -76, wholly above Panel1, so the panel
    // clips it from view.
    ImageControl1 = imageControl(Panel1, "ImageControl1", 496, -176);
    ImageControl1->resize(100, 100);
}

void TForm1::buildMenu() {
    // menuBar() creates the window's bar on its first call and returns that same bar afterwards.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    MenuItem1 = MainMenu1->addMenu(QStringLiteral("Game"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    New1 = menuItem(MenuItem1, "New1", QStringLiteral("New"));
    Exit1 = menuItem(MenuItem1, "Exit1", QStringLiteral("Exit"));

    MenuItem4 = MainMenu1->addMenu(QStringLiteral("Option"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    Sound1 = menuItem(MenuItem4, "Sound1", QStringLiteral("Sound"));
    // Checkable and checked from the start, so the menu item itself holds the sound setting.
    Sound1->setCheckable(true);
    Sound1->setChecked(true);
    MenuItem2 = menuItem(MenuItem4, "MenuItem2", QStringLiteral("Modus"));
    MenuItem3 = menuItem(MenuItem4, "MenuItem3", QStringLiteral("Statistik"));

    MenuItem5 = MainMenu1->addMenu(QStringLiteral("Style"));
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    MenuItem13 = menuItem(MenuItem5, "MenuItem13", QStringLiteral("Huntergrundbild laden"));
    MenuItem6 = menuItem(MenuItem5, "MenuItem6", QStringLiteral("Smiley"));
    MenuItem7 = menuItem(MenuItem5, "MenuItem7", QStringLiteral("Sesamstrasse"));
    MenuItem8 = menuItem(MenuItem5, "MenuItem8", QStringLiteral("Kugel"));
    MenuItem9 = menuItem(MenuItem5, "MenuItem9", QStringLiteral("Spycho"));
    MenuItem11 = menuItem(MenuItem5, "MenuItem11", QStringLiteral("Puzzle"));

    MenuItem10 = MainMenu1->addMenu(QStringLiteral("?"));
    MenuItem10->setObjectName(QStringLiteral("MenuItem10"));
    MenuItem12 = menuItem(MenuItem10, "MenuItem12", QStringLiteral("Hilfe"));
    MenuItem14 = menuItem(MenuItem10, "MenuItem14", QStringLiteral("Sponsored"));
}

}  // namespace pelkor
