/*
 * Paints the furry monster pictures. monsterPicture picks one of five looks by colour code,
 * supersamples a kSetPictureSide square on white, adds the marked tile when asked and then calls
 * paintMonster. paintMonster builds each monster in layers: dark outer fur, a shaded body disc,
 * lighter top fur, horns, antennae or ears, then eyes, an optional nose, a mouth taken from
 * paintFace with no eyes, and fangs for the Cyclops build. The fur strands are drawn by Rng seeded
 * from the colour code: 7000 plus the code for the outer fur and one more for the top fur.
 */
#include "art.h"
#include "face.h"
#include "picture_sets.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

// "Sesamstrasse": friendly furry monsters of our own. Each colour has its own build: one eye and
// horns, antennae, three eyes, round ears, or eyes on stalks.
namespace pelkor::art {

namespace {

// The build decides which extras grow on the head and how many eyes the monster has, and where
// they go.
enum class Build { Cyclops, Antennae, ThreeEyes, Ears, Stalks };

struct MonsterLook {
    QColor colour;
    Build build = Build::Cyclops;
    Mouth mouth = Mouth::Smile;
};

// The table is indexed by colour code minus one, and at() throws for codes outside 1 to 5.
const std::array<MonsterLook, 5> kMonsters = {{
    {QColor(80, 190, 70), Build::Cyclops, Mouth::Grin},
    {QColor(50, 120, 235), Build::Antennae, Mouth::Smile},
    {QColor(250, 200, 40), Build::ThreeEyes, Mouth::Teeth},
    {QColor(150, 80, 205), Build::Ears, Mouth::Smile},
    {QColor(230, 50, 50), Build::Stalks, Mouth::Laugh},
}};

const QColor kHorn(238, 212, 150);

// Short strands in shades of the colour; those reaching past the edge make the fuzzy outline.
void paintFur(QPainter& p, QPointF centre, double r, const QColor& colour, std::uint64_t seed,
              int strands, double shade) {
    Rng rng(seed);
    for (int i = 0; i < strands; ++i) {
        const double angle = rng.range(0, 2 * std::numbers::pi);
        // Taking the square root of a uniform value spreads the start points evenly over the
        // disc's area instead of bunching them at the centre. Starts reach at most 0.92r and
        // strands are 0.12r to 0.20r long, so outer strands can reach 1.12r.
        const double from = r * std::sqrt(rng.range(0.05, 1.0)) * 0.92;
        const double length = r * rng.range(0.12, 0.20);
        const double bend = rng.range(-0.5, 0.5);
        const QPointF start = centre + QPointF(std::cos(angle) * from, std::sin(angle) * from);
        const QPointF end =
            start + QPointF(std::cos(angle + bend) * length, std::sin(angle + bend) * length);
        // The control point is pushed sideways from the midpoint by half of bend times length, so
        // each strand curves toward the side it turns to.
        const QPointF control =
            (start + end) / 2 + QPointF(-std::sin(angle), std::cos(angle)) * (bend * length * 0.5);
        // A negative tone mixes the strand toward black and a positive one toward white, by at
        // most shade; with shade 0.2 a tone of -0.1 mixes toward black by 0.1.
        const double tone = rng.range(-1.0, 1.0) * shade;
        const QColor strand =
            tone < 0 ? mix(colour, Qt::black, -tone) : mix(colour, Qt::white, tone);
        QPainterPath path(start);
        path.quadTo(control, end);
        p.setPen(QPen(strand, r * 0.055, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
}

void paintEye(QPainter& p, QPointF at, double size, double look) {
    p.setPen(QPen(QColor(40, 30, 30), size * 0.12));
    p.setBrush(Qt::white);
    p.drawEllipse(at, size, size * 1.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 25));
    // The pupil sits 0.18 size below the eye's centre, and look moves it sideways by look * 0.3 *
    // size, with positive values to the right.
    const QPointF pupil = at + QPointF(look * size * 0.3, size * 0.18);
    p.drawEllipse(pupil, size * 0.48, size * 0.52);
    p.setBrush(Qt::white);
    p.drawEllipse(pupil + QPointF(-size * 0.16, -size * 0.2), size * 0.15, size * 0.15);
}

void paintHorn(QPainter& p, QPointF base, double r, double side) {
    QPainterPath horn;
    // The horn's base is 0.26r wide and its tip is 0.22r outward and 0.42r up; side -1 makes it
    // lean left.
    horn.moveTo(base + QPointF(-0.13 * r, 0));
    horn.quadTo(base + QPointF(side * 0.05 * r, -0.30 * r),
                base + QPointF(side * 0.22 * r, -0.42 * r));
    horn.quadTo(base + QPointF(side * 0.10 * r, -0.18 * r), base + QPointF(0.13 * r, 0));
    horn.closeSubpath();
    p.setPen(QPen(QColor(110, 78, 44), 0.05 * r));
    p.setBrush(kHorn);
    p.drawPath(horn);
}

void paintAntenna(QPainter& p, QPointF base, double r, double side, const QColor& colour) {
    // The stalk bends out to a tip 0.28r outward and 0.42r up, where a yellow glossy ball of
    // radius 0.11r sits.
    const QPointF tip = base + QPointF(side * 0.28 * r, -0.42 * r);
    QPainterPath stalk(base);
    stalk.quadTo(base + QPointF(side * 0.02 * r, -0.3 * r), tip);
    p.setPen(QPen(mix(colour, Qt::black, 0.55), 0.06 * r, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);
    paintGlossyBall(p, tip, 0.11 * r, QColor(255, 210, 60));
}

void paintEar(QPainter& p, QPointF at, double r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(mix(colour, Qt::black, 0.15));
    p.drawEllipse(at, 0.22 * r, 0.22 * r);
    p.setBrush(QColor(255, 160, 190));
    p.drawEllipse(at, 0.12 * r, 0.12 * r);
}

void paintStalkEye(QPainter& p, QPointF base, double r, double side, const QColor& colour) {
    const QPointF top = base + QPointF(side * 0.22 * r, -0.52 * r);
    p.setPen(QPen(mix(colour, Qt::black, 0.3), 0.12 * r, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, top);
    // The stalk reaches 0.22r outward and 0.52r up. The pupil looks inward at -side * 0.5, so the
    // left eye looks right.
    paintEye(p, top, 0.21 * r, -side * 0.5);
}

void paintFangs(QPainter& p, QPointF centre, double r) {
    p.setPen(QPen(QColor(90, 70, 60), 0.02 * r));
    p.setBrush(Qt::white);
    for (double side : {-1.0, 1.0}) {
        // The fangs hang 0.16r either side of the given centre and point 0.13r down. The caller
        // passes the same point as the mouth, so they sit at its upper edge.
        const QPointF root = centre + QPointF(side * 0.16 * r, 0.16 * r);
        QPainterPath fang;
        fang.moveTo(root + QPointF(-0.06 * r, 0));
        fang.lineTo(root + QPointF(0.06 * r, 0));
        fang.lineTo(root + QPointF(0, 0.13 * r));
        fang.closeSubpath();
        p.drawPath(fang);
    }
}

void paintMonster(QPainter& p, QPointF centre, double r, const MonsterLook& look,
                  std::uint64_t seed) {
    const QColor ink = mix(look.colour, Qt::black, 0.8);
    // The outer fur uses the full r and a darker colour. The 0.86r body disc then covers its inner
    // part, so only strands beyond the disc show as a dark fuzzy fringe, and the top fur at 0.9r
    // covers the body.
    paintFur(p, centre, r, mix(look.colour, Qt::black, 0.25), seed, 300, 0.2);
    p.setPen(Qt::NoPen);
    // The gradient's centre is up and to the left, so the body is lit from that side and darker
    // toward its lower right.
    QRadialGradient body(centre + QPointF(-0.2 * r, -0.3 * r), 1.2 * r);
    body.setColorAt(0.0, mix(look.colour, Qt::white, 0.25));
    body.setColorAt(1.0, mix(look.colour, Qt::black, 0.2));
    p.setBrush(body);
    p.drawEllipse(centre, 0.86 * r, 0.86 * r);
    paintFur(p, centre, 0.9 * r, look.colour, seed + 1, 320, 0.25);

    // Horns, antennae and ears grow out of the fur's edge, in front of it so they stay visible.
    switch (look.build) {
        case Build::Cyclops:
            paintHorn(p, centre + QPointF(-0.5 * r, -0.62 * r), r, -1);
            paintHorn(p, centre + QPointF(0.5 * r, -0.62 * r), r, 1);
            break;
        case Build::Antennae:
            paintAntenna(p, centre + QPointF(-0.22 * r, -0.68 * r), r, -1, look.colour);
            paintAntenna(p, centre + QPointF(0.22 * r, -0.68 * r), r, 1, look.colour);
            break;
        case Build::Ears:
            // The ears sit 0.86r to each side, right on the edge of the body disc, so half of each
            // ear stands clear of it.
            paintEar(p, centre + QPointF(-0.86 * r, -0.5 * r), r, look.colour);
            paintEar(p, centre + QPointF(0.86 * r, -0.5 * r), r, look.colour);
            break;
        case Build::ThreeEyes:
        case Build::Stalks:
            break;
    }

    // The eyes come in a second pass after the extras, so the Cyclops eye and the three-eyed row
    // are painted over any horn or fur.
    switch (look.build) {
        case Build::Cyclops:
            paintEye(p, centre + QPointF(0, -0.24 * r), 0.30 * r, 0.2);
            break;
        case Build::ThreeEyes:
            paintEye(p, centre + QPointF(-0.38 * r, -0.16 * r), 0.17 * r, 0.5);
            paintEye(p, centre + QPointF(0, -0.36 * r), 0.17 * r, 0.0);
            paintEye(p, centre + QPointF(0.38 * r, -0.16 * r), 0.17 * r, -0.5);
            break;
        case Build::Antennae:
        case Build::Ears:
            paintEye(p, centre + QPointF(-0.28 * r, -0.24 * r), 0.21 * r, 0.4);
            paintEye(p, centre + QPointF(0.28 * r, -0.24 * r), 0.21 * r, 0.4);
            break;
        case Build::Stalks:
            // In front of the fur, or they would vanish in it.
            paintStalkEye(p, centre + QPointF(-0.18 * r, -0.45 * r), r, -1, look.colour);
            paintStalkEye(p, centre + QPointF(0.18 * r, -0.45 * r), r, 1, look.colour);
            break;
    }
    // Only the Ears build gets a small pink nose, placed just below the centre between the eyes
    // and the mouth.
    if (look.build == Build::Ears) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 180));
        p.drawEllipse(centre + QPointF(0, 0.02 * r), 0.12 * r, 0.09 * r);
    }
    // Eyes::None means paintFace adds only the mouth. A radius of 0.95r makes the mouth slightly
    // smaller, and the ink is the colour mixed with black by 0.8.
    paintFace(p, centre + QPointF(0, 0.05 * r), 0.95 * r, Face{Eyes::None, look.mouth, false}, ink);
    if (look.build == Build::Cyclops) {
        // The fangs are painted after the mouth so that they hang over its outline.
        paintFangs(p, centre + QPointF(0, 0.05 * r), r);
    }
}

}  // namespace

QImage monsterPicture(int colourCode, bool marked) {
    const MonsterLook& look = kMonsters.at(static_cast<size_t>(colourCode - 1));
    const QSize size(kSetPictureSide, kSetPictureSide);
    return supersampled(size, Qt::white, [&](QPainter& p) {
        // The centre is 3 px below the middle of the picture, which leaves room above for horns,
        // antennae and stalks. Unlike the built-in balls, the marked monster is larger: 23 against
        // 22.
        const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 3);
        const double r = marked ? 23.0 : 22.0;
        if (marked) {
            paintMarkedTile(p, size);
        }
        // Code 1 gives seed 7001 for the outer fur and 7002 for the top fur; code 2 starts its
        // outer fur at 7002.
        paintMonster(p, centre, r, look, 7000U + static_cast<std::uint64_t>(colourCode));
    });
}

}  // namespace pelkor::art
