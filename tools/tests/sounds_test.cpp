/*
 * Reads each of four game sounds with a small RIFF parser and checks its format, length, loudness
 * and ending. readWav fills a Wav from the file's fmt and data chunks. The GameSound fixture runs
 * it for each test on the parameter's file, and the tests read only the resulting fields.
 */
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// What a WAV file says about itself, read the way a player would.
struct Wav {
    bool riff = false;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
};

// Returns a Wav with riff false when the file cannot be opened, its header is wrong, or a chunk
// runs past the end.
Wav readWav(const QString& path) {
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return wav;
    }
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // Besides the RIFF and WAVE tags, the RIFF size field must equal the file size less its first
    // 8 bytes.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" ||
        qFromLittleEndian<quint32>(data + 4) != static_cast<quint32>(bytes.size() - 8)) {
        return wav;
    }
    wav.riff = true;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(data + at + 4));
        const uchar* body = data + at + 8;
        // A chunk that claims more bytes than remain marks the file as broken and ends the walk,
        // so body never reads past the array.
        if (at + 8 + size > bytes.size()) {
            wav.riff = false;
            break;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.sampleRate = qFromLittleEndian<quint32>(body + 4);
            wav.byteRate = qFromLittleEndian<quint32>(body + 8);
            wav.blockAlign = qFromLittleEndian<quint16>(body + 12);
            wav.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // Little-endian 16-bit samples; an odd trailing byte is skipped, and a second data
            // chunk would be appended to the first.
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(qFromLittleEndian<qint16>(body + i));
            }
        }
        // A chunk of odd size is followed by a pad byte, so the next chunk starts at an even
        // offset.
        at += 8 + size + (size % 2);
    }
    return wav;
}

struct Sound {
    const char* file;
    double shortest;  // seconds, with the silence at the end
    double longest;
};

const std::array<Sound, 4> kSounds = {{
    {"button.wav", 0.2, 0.35},
    {"pelkap_x.wav", 0.45, 0.7},
    {"x.wav", 0.4, 0.65},
    {"clockchime1.wav", 1.4, 2.0},
}};

class GameSound : public testing::TestWithParam<Sound> {
  protected:
    // Initialised in the constructor, where GetParam already works, so every test reads its file
    // afresh.
    Wav wav = readWav(QStringLiteral(PELKOR_GAME_DIR "/sound/") + GetParam().file);
};

TEST_P(GameSound, IsSixteenBitMonoPcmAt44100Hertz) {
    ASSERT_TRUE(wav.riff);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 44100u);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.blockAlign, 2);
    // Format 1 is PCM; one channel of 2 bytes gives 44100 × 2 = 88200 bytes a second.
    EXPECT_EQ(wav.byteRate, 88200u);
}

TEST_P(GameSound, LastsAsLongAsItsOccasionWants) {
    // For example 22050 samples last 0.5 seconds.
    const double seconds = static_cast<double>(wav.samples.size()) / 44100;
    EXPECT_GE(seconds, GetParam().shortest);
    EXPECT_LE(seconds, GetParam().longest);
}

// The player cuts off the last moments of a clip, so every sound ends with silence; a clip that
// starts or ends away from zero clicks.
TEST_P(GameSound, IsModeratelyLoudStartsQuietlyAndEndsInSilence) {
    // At least 8820 samples, a fifth of a second; this also keeps size minus tail from wrapping
    // below zero in the loop below.
    ASSERT_GT(wav.samples.size(), 44100u / 5);
    int peak = 0;
    for (std::int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // The peak must lie between 6553 and 29490, a fifth to nine tenths of full scale.
    EXPECT_GT(peak, 32767 / 5);
    EXPECT_LT(peak, 32767 * 9 / 10);
    EXPECT_LT(std::abs(wav.samples.front()), 300);
    // 6174 samples, the last 0.14 seconds, must all be exactly zero.
    const size_t tail = 44100 * 140 / 1000;
    for (size_t i = wav.samples.size() - tail; i < wav.samples.size(); ++i) {
        ASSERT_EQ(wav.samples[i], 0) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SoundFolder, GameSound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<Sound>& info) {
                             std::string name = info.param.file;
                             // Names each instance by the file name up to its first dot, such as
                             // clockchime1.
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
