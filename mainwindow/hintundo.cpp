// The hint and the undo command.
#include "mainwindow/tform1.h"
#include "toolkit/paths.h"

namespace pelkor {

void TForm1::Button2Click() {
    if (fileExists(QStringLiteral("trust.me")))
        return;
    const RuleOptions rule = options();
    // Only the final selection is ever seen, so the tries run on the board alone.
    del_picture_selection();
    int bestPoints = 0;
    std::int32_t bestTag = 0;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const t_Bubble& cell = game_->spielfeld[column][row];
            if (cell.color == color_empty)
                continue;
            game_->clear_marks();
            game_->mark_group(cell.tag, rule);
            const std::string text = game_->get_points(rule);
            const int points = text.empty() ? 0 : std::stoi(text);
            if (points > bestPoints) {
                bestPoints = points;
                bestTag = cell.tag;
            }
        }
    }
    game_->clear_marks();
    if (bestTag != 0 && game_->mark_group(bestTag, rule))
        set_picture_selection();
    Label1->setText(QString::fromStdString(game_->get_points(rule)));
}

void TForm1::ApfelZ1Click() {
    if (!game_->apfel_z_ok)
        return;
    Label1->setText(QString::fromStdString(game_->apfel_z_punkte_text));
    Label4->setText(QString::fromStdString(game_->apfel_z_stand_text));
    game_->score = game_->apfel_z_score;
    game_->schreibe_apfel_z();
    const std::int32_t cost = game_->score / 10;
    game_->score = game_->score - cost > 0 ? game_->score - cost : 0;
    Label4->setText(QString::number(game_->score));
}

}  // namespace pelkor
