// The two sound files: 16-bit PCM at a standard rate, their lengths, their level, an immediate start.
#include "assetfiles.h"
#include "wavereader.h"

#include <QTest>

#include <algorithm>
#include <cmath>

// Checks each sound in the table by reading it once and testing its header fields, then its
// length, then its samples. The header checks come first because the level and start checks rely
// on 16-bit full scale and on a known rate and channel count. Any failed check ends that row.
class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void sound_data();
    void sound();
};

void TestSounds::sound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("press") << "giii.wav" << 0.05 << 0.45;
    QTest::newRow("fanfare") << "Tatatan.wav" << 1.0 << 2.0;
}

void TestSounds::sound()
{
    QFETCH(QString, file);
    QFETCH(double, shortest);
    QFETCH(double, longest);

    const PcmSound sound = readWaveFile(assetFile(file));
    QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
    QCOMPARE(sound.format, 1);
    QCOMPARE(sound.bitsPerSample, 16);
    QVERIFY(sound.channels == 1 || sound.channels == 2);
    QVERIFY2(sound.sampleRate == 44100 || sound.sampleRate == 48000, qPrintable(QString::number(sound.sampleRate)));
    QVERIFY2(sound.seconds() >= shortest && sound.seconds() <= longest, qPrintable(QString::number(sound.seconds())));

    int peak = 0;
    for (int s : sound.samples)
        peak = std::max(peak, std::abs(s));
    // Full scale is 32768, so the peak must lie between 8231 and 32392. Silence gives minus
    // infinity and fails the lower bound.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    QVERIFY2(peakDb >= -12 && peakDb < -0.1, qPrintable(QStringLiteral("peak %1 dBFS").arg(peakDb)));

    // No leading silence: within 5 ms the sound is above -40 dBFS.
    const size_t window = size_t(sound.sampleRate * 0.005) * size_t(sound.channels);
    // 328 is about a hundredth of full scale, or -40 dB. The position found counts interleaved
    // samples, as the window does: 44100 Hz stereo allows 220 * 2 = 440.
    const auto first =
        std::find_if(sound.samples.begin(), sound.samples.end(), [](int s) { return std::abs(s) > 328; });
    QVERIFY2(first != sound.samples.end() && size_t(first - sound.samples.begin()) < window,
             "the sound does not start at once");
}

QTEST_APPLESS_MAIN(TestSounds)
#include "tst_sounds.moc"
