/*
 * Paints the built-in smiling balls and saves them as PNG files. A fixed table gives each colour
 * code from 1 to 5 a colour, a face and a pixel size for each look. look() turns the code into a
 * table entry, builtinSize picks one of the two sizes, and builtinBall paints the tile, shadow,
 * ball and face into a supersampled image of that size. writeBuiltinBalls goes through every code
 * in both looks and names each file with builtinName.
 */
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
    QSize markedSize;
};

const std::array<BallLook, 5> kBalls = {{
    {QColor(62, 178, 66), {Eyes::Round, Mouth::Grin, true}, {53, 54}, {53, 53}},
    {QColor(40, 120, 225), {Eyes::Round, Mouth::Smile, true}, {53, 54}, {54, 53}},
    {QColor(246, 196, 24), {Eyes::Happy, Mouth::Grin, true}, {53, 54}, {53, 54}},
    {QColor(150, 74, 200), {Eyes::Wink, Mouth::Smile, true}, {53, 54}, {53, 53}},
    {QColor(226, 48, 48), {Eyes::Round, Mouth::Teeth, true}, {53, 54}, {54, 54}},
}};

// Codes 1 to 5 map to indexes 0 to 4; at() throws std::out_of_range for any other code, such as 0
// or 6.
const BallLook& look(int colourCode) {
    return kBalls.at(static_cast<size_t>(colourCode - 1));
}

}  // namespace

QString builtinName(int colourCode, bool marked) {
    // The marked look repeats the digit by multiplying by 11: code 3 gives "a3" normal and "a33"
    // marked.
    return QStringLiteral("a%1").arg(marked ? colourCode * 11 : colourCode);
}

QSize builtinSize(int colourCode, bool marked) {
    return marked ? look(colourCode).markedSize : look(colourCode).normalSize;
}

QImage builtinBall(int colourCode, bool marked) {
    const BallLook& ball = look(colourCode);
    const QSize size = builtinSize(colourCode, marked);
    return supersampled(size, Qt::white, [&](QPainter& p) {
        // A little smaller when marked, so the ball leaves the frame whole.
        const double radius = marked ? 21.5 : 22.0;
        // For the 53x54 normal picture the centre is (26.5, 25.5); for a 53x53 marked picture it
        // is (26.5, 26.0).
        const QPointF centre(size.width() / 2.0, size.height() / 2.0 - (marked ? 0.5 : 1.5));
        if (marked) {
            // The tile goes down first so that the shadow, ball and face are painted over it.
            paintMarkedTile(p, size);
        }
        paintContactShadow(p, centre, radius);
        paintGlossyBall(p, centre, radius, ball.colour);
        // The face sits 1.5 px below the ball's centre, and its lines use the ball colour mixed
        // with black by 0.8.
        paintFace(p, centre + QPointF(0, 1.5), radius, ball.face, mix(ball.colour, Qt::black, 0.8));
    });
}

bool writeBuiltinBalls(const QString& folder) {
    for (int colour = 1; colour <= 5; ++colour) {
        for (bool marked : {false, true}) {
            const QString path = folder + QLatin1Char('/') + builtinName(colour, marked) + ".png";
            // The loop stops at the first failed save, and files already written stay on disk.
            if (!savePicture(builtinBall(colour, marked), path)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace pelkor::art
