// Play: a click marks and prices a group, a double click removes it with the moves of the mode.
#include <QDialog>

#include "dialogs/tform3.h"
#include "highscores/tform2.h"
#include "mainwindow/forms.h"
#include "mainwindow/tform1.h"
#include "toolkit/messages.h"
#include "toolkit/paths.h"

namespace pelkor {

namespace {

// Removals worth more than this play the happier sound; the diagonal rule scores higher.
constexpr int kBigGroupOrthogonal = 20;
constexpr int kBigGroupDiagonal = 40;

}  // namespace

void TForm1::ImageClick(ImageControl* sender) {
    del_picture_selection();
    game_->mark_group(sender->Tag(), options());
    set_picture_selection();
    Label1->setText(QString::fromStdString(game_->get_points(options())));
}

void TForm1::ImageClick_dbl(ImageControl*) {
    if (Label1->text().isEmpty())
        return;
    game_->merk_apfel_z(Label1->text().toStdString(), Label4->text().toStdString());
    game_->remove_marked();

    const int points = Label1->text().toInt();
    game_->score += points;
    Label4->setText(QString::number(game_->score));

    const RuleOptions rule = options();
    if (soundOn()) {
        const int threshold = rule.orthogonal() ? kBigGroupOrthogonal : kBigGroupDiagonal;
        my_Play(points <= threshold ? QStringLiteral("button.wav")
                                    : QStringLiteral("pelkap_x.wav"));
    }
    countdown = seconds();
    Label1->setText(QString());
    game_->close_columns();
    if (Form3->mode2->isChecked())
        game_->run_mode_moves(Game::Mode::shift);
    if (Form3->mode3->isChecked())
        game_->run_mode_moves(Game::Mode::mega_shift);
    game_->check_treffer(options(), *this);
}

// --- the window side of the end of a game ---

std::string TForm1::label4_text() {
    return Label4->text().toStdString();
}

void TForm1::set_label4_text(const std::string& text) {
    Label4->setText(QString::fromStdString(text));
}

void TForm1::show_message(const std::string& text) {
    ShowMessage(QString::fromStdString(text));
}

void TForm1::set_highscore_points(int points) {
    Form2->points = points;
}

void TForm1::fill_highscore_fields() {
    Form2->playtime = total_play_time;
    Form2->absplaytime = current_play_time();
    Form2->modus = game_mode;
    Form2->modusx = timekiller_level;
    Form2->modusy = neighbour_mode;
}

void TForm1::stop_timer() {
    Timer1->setEnabled(false);
}

void TForm1::play_chime() {
    const QString chime = QStringLiteral("clockchime1.wav");
    if (fileExists(chime) && soundOn())
        my_Play(chime);
}

void TForm1::ensure_data_folder() {
    ensureDataFolder();
}

void TForm1::show_highscores() {
    showModal(Form2);
}

void TForm1::clear_labels() {
    Label1->setText(QString());
    Label4->setText(QString());
}

}  // namespace pelkor
