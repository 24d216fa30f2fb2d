#include "builtin_balls.h"

#include "art.h"
#include "face.h"

#include <array>

namespace pelkor::art {

namespace {

struct BallLook {
    QColor colour;
    Face face;
    QSize normalSize;
    QSize highlightedSize;
};

const std::array<BallLook, 5> kBalls = {{
    {QColor(62, 178, 66), {Eyes::Round, Mouth::Grin, true}, {53, 54}, {53, 53}},
    {QColor(40, 120, 225), {Eyes::Round, Mouth::Smile, true}, {53, 54}, {54, 53}},
    {QColor(246, 196, 24), {Eyes::Happy, Mouth::Grin, true}, {53, 54}, {53, 54}},
    {QColor(150, 74, 200), {Eyes::Wink, Mouth::Smile, true}, {53, 54}, {53, 53}},
    {QColor(226, 48, 48), {Eyes::Round, Mouth::Teeth, true}, {53, 54}, {54, 54}},
}};

const BallLook& look(int colourCode) {
    return kBalls.at(static_cast<size_t>(colourCode - 1));
}

}  // namespace

QString builtinName(int colourCode, bool highlighted) {
    return QStringLiteral("a%1").arg(highlighted ? colourCode * 11 : colourCode);
}

QSize builtinSize(int colourCode, bool highlighted) {
    return highlighted ? look(colourCode).highlightedSize : look(colourCode).normalSize;
}

QImage builtinBall(int colourCode, bool highlighted) {
    const BallLook& ball = look(colourCode);
    const QSize size = builtinSize(colourCode, highlighted);
    return supersampled(size, Qt::white, [&](QPainter& p) {
        // A little smaller when highlighted, so the ball leaves the frame whole.
        const double radius = highlighted ? 21.5 : 22.0;
        const QPointF centre(size.width() / 2.0, size.height() / 2.0 - (highlighted ? 0.5 : 1.5));
        if (highlighted) {
            paintHighlightTile(p, size);
        }
        paintContactShadow(p, centre, radius);
        paintGlossyBall(p, centre, radius, ball.colour);
        paintFace(p, centre + QPointF(0, 1.5), radius, ball.face, mix(ball.colour, Qt::black, 0.8));
    });
}

bool writeBuiltinBalls(const QString& folder) {
    for (int colour = 1; colour <= 5; ++colour) {
        for (bool highlighted : {false, true}) {
            const QString path =
                folder + QLatin1Char('/') + builtinName(colour, highlighted) + ".png";
            if (!savePicture(builtinBall(colour, highlighted), path)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace pelkor::art
