/*
 * Tests of the command-line tool's diff, export-pdf, --device and write --all verbs, each run in
 * process through a CliRig that collects the exit status, standard output, error text and the one
 * line of reason. The CliDiff fixture saves two codeplugs that differ in exactly two fields before
 * each test. Its configureLanguage writes a configuration file that the next run reads, so the
 * labels come out in that language. ThreeRadios swaps the rig's backend factory for three loopback
 * emulators on the rig's clock, listed together, or narrowed to one of them when a hid: device is
 * named. Tests that change the language call AppLang().fSetDetectType() at their end so the choice
 * does not carry into later tests.
 */
#include "cli_rig.h"

#include "codeplug/CodeplugDiff.h"
#include "hid/HidBackendFactory.h"
#include "program/ConfigFile.h"
#include "program/ProgramSettings.h"
#include "support/HostTools.h"
#include "support/PdfText.h"
#include "ui/AppLang.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace lt::test {
namespace {

class CliDiff : public ::testing::Test {
protected:
    void SetUp() override
    {
        // b starts as a copy of a, then gets SQL 7 (the sample holds 5, as the expected output
        // shows) and the low bit of channel 12's power flipped by XOR 1, so the pair differs in
        // exactly these two fields.
        a = SampleModel();
        b = a;
        b.set(cp::SQL, 7);
        b.channel(12).setChInfor_Pow(b.channel(12).ChInfor_Pow() ^ 1);
        // An empty result from SaveCodeplugFile is taken as success here, as in every other test
        // in these files.
        ASSERT_TRUE(SaveCodeplugFile(rig.path("a.kvf"), a).isEmpty());
        ASSERT_TRUE(SaveCodeplugFile(rig.path("b.kvf"), b).isEmpty());
    }

    // A run can change the language, so it is put back after every test, whether it passed or
    // failed.
    void TearDown() override { AppLang().fSetDetectType(); }

    // The setting is written with default band limits to the rig's configuration path; index 0
    // gives English labels, as the "TX Power" expectation shows.
    void configureLanguage(int language)
    {
        ProgramSettings settings;
        settings.Language = language;
        WriteConfigFile(rig.host.configPath, settings, BandLimits{});
    }

    CliRig rig;
    CodeplugModel a, b;
};

TEST_F(CliDiff, EqualFilesSaySoAndEndWithSuccess)
{
    // Both arguments name the same file, so no field can differ.
    EXPECT_EQ(rig.run({QStringLiteral("diff"), rig.path("a.kvf"), rig.path("a.kvf")}), cli_exit::Success) << rig.err.toStdString();
    EXPECT_TRUE(rig.out.endsWith(QStringLiteral(" hold the same codeplug\n"))) << rig.out.toStdString();
}

// Each line keeps the field's own name and values where scripts read them and
// adds what the window calls the field, in the configured language.
TEST_F(CliDiff, EveryDifferenceIsALineWithBothValuesAndItsLabelAndTheStatusSaysDiffers)
{
    configureLanguage(0);
    EXPECT_EQ(rig.run({QStringLiteral("diff"), rig.path("a.kvf"), rig.path("b.kvf")}), cli_exit::Differs);
    // The power values are read back from the models rather than fixed, because the XOR flip
    // depends on what the sample holds.
    const QString pow = QString::number(a.channel(12).ChInfor_Pow());
    const QString otherPow = QString::number(b.channel(12).ChInfor_Pow());
    // Each line gives the raw field name, each shown path with its value, and then the label in
    // brackets after two spaces; the channel field comes before SQL.
    EXPECT_EQ(rig.out, QStringLiteral("channel 12 ChInfor_Pow: %1 %2, %3 %4  [channel 12 TX Power]\nSQL: %1 5, %3 7  [SQL]\n")
                           .arg(rig.shownPath("a.kvf"), pow, rig.shownPath("b.kvf"), otherPow));
    // The count in the reason matches the two changes made in SetUp.
    EXPECT_EQ(rig.reason(), QStringLiteral("lt4402-cli: the codeplug files differ in 2 field(s)"));
}

TEST_F(CliDiff, JsonListsTheDifferencesForMachines)
{
    // No configuration is written here, so the labels come out in Chinese, the same as the
    // export-pdf case that has no configuration file.
    EXPECT_EQ(rig.run({QStringLiteral("--json"), QStringLiteral("diff"), rig.path("a.kvf"), rig.path("b.kvf")}), cli_exit::Differs);
    const QJsonObject json = QJsonDocument::fromJson(rig.out.toUtf8()).object();
    EXPECT_EQ(json[QStringLiteral("a")].toString(), rig.shownPath("a.kvf"));
    const QJsonArray differences = json[QStringLiteral("differences")].toArray();
    // The order matches the text output: channel 12's power first, then SQL.
    ASSERT_EQ(differences.size(), 2);
    EXPECT_EQ(differences[0].toObject()[QStringLiteral("label")].toString(), QStringLiteral("信道 12 发射功率"));
    EXPECT_EQ(differences[1].toObject(), (QJsonObject{{QStringLiteral("field"), QStringLiteral("SQL")},
                                                      {QStringLiteral("label"), QStringLiteral("静噪等级")},
                                                      {QStringLiteral("a"), QStringLiteral("5")},
                                                      {QStringLiteral("b"), QStringLiteral("7")}}));
}

TEST_F(CliDiff, AFileThatIsNotACodeplugIsRefused)
{
    // A file of 100 zero bytes has the wrong size for a codeplug and must be refused before it is
    // compared.
    QFile shortFile(rig.path("short.kvf"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, '\0'));
    shortFile.close();
    EXPECT_EQ(rig.run({QStringLiteral("diff"), rig.path("a.kvf"), rig.path("short.kvf")}), cli_exit::Failed);
    EXPECT_TRUE(rig.reason().contains(QStringLiteral("is not a codeplug file")));
    // A diff given only one file is a usage error, not a failure.
    EXPECT_EQ(rig.run({QStringLiteral("diff"), rig.path("a.kvf")}), cli_exit::Usage);
}

TEST(CliExportPdf, WritesTheSampleOnTwoPagesInTheConfiguredLanguage)
{
    // Each case has an optional language index, with nullopt meaning no configuration file, and
    // the column header expected on page 1 of the PDF.
    const struct {
        std::optional<int> language; // none: no configuration file
        const char* header;
    } cases[] = {{std::nullopt, "接收频率"}, {0, "RX Freq."}, {2, "接收頻率"}};
    for (const auto& c : cases) {
        // A new rig for each case, so that a configuration file written for one case is absent in
        // the next.
        CliRig rig;
        if (c.language) {
            ProgramSettings settings;
            settings.Language = *c.language;
            WriteConfigFile(rig.host.configPath, settings, BandLimits{});
        }
        ASSERT_TRUE(SaveCodeplugFile(rig.path("sample.kvf"), SampleModel()).isEmpty());
        ASSERT_EQ(rig.run({QStringLiteral("export-pdf"), rig.path("sample.kvf"), rig.path("sample.pdf")}), cli_exit::Success)
            << rig.err.toStdString();
        // The sample's 240 channels fill exactly two pages.
        EXPECT_EQ(rig.out, QStringLiteral("exported 240 channel(s) on 2 page(s) to %1\n").arg(rig.shownPath("sample.pdf")));
        // The text checks that follow need the pdftotext host tool.
        LT_NEEDS_HOST_TOOL("pdftotext");
        const QString text = PdfText(rig.path("sample.pdf"), 1);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.header))) << c.header;
        EXPECT_TRUE(text.contains(QStringLiteral("sample.kvf")));
    }
    // This is a plain TEST with no TearDown, so the language is reset by hand.
    AppLang().fSetDetectType();
}

TEST(CliExportPdf, AnUnwritablePlaceFailsWithAReason)
{
    CliRig rig;
    ASSERT_TRUE(SaveCodeplugFile(rig.path("sample.kvf"), SampleModel()).isEmpty());
    // The parent folders do not exist, so the save cannot be made.
    EXPECT_EQ(rig.run({QStringLiteral("export-pdf"), rig.path("sample.kvf"), rig.path("no/such/folder/out.pdf")}), cli_exit::Failed);
    EXPECT_TRUE(rig.reason().startsWith(QStringLiteral("lt4402-cli: cannot save "))) << rig.reason().toStdString();
    AppLang().fSetDetectType();
}

TEST(CliDevice, HidTakesAPath)
{
    CliRig rig;
    // "hid:" with nothing after it lacks the path and is refused as usage; an unknown scheme such
    // as usb: is refused the same way.
    EXPECT_EQ(rig.run({QStringLiteral("--device"), QStringLiteral("hid:"), QStringLiteral("detect")}), cli_exit::Usage);
    EXPECT_EQ(rig.reason(), QStringLiteral("lt4402-cli: --device takes tcp:HOST:PORT or hid:PATH, not 'hid:'"));
    EXPECT_EQ(rig.run({QStringLiteral("--device"), QStringLiteral("usb:1"), QStringLiteral("detect")}), cli_exit::Usage);
}

// Three radios on a desk, in process on a virtual clock: the tool's own HID
// service lists all three, "hid:PATH" narrows it to one of them.
struct ThreeRadios {
    CliRig rig;
    std::array<RadioEmulator, 3> emulators;
    QStringList paths{QStringLiteral("/dev/hidraw4"), QStringLiteral("/dev/hidraw5"), QStringLiteral("/dev/hidraw6")};

    ThreeRadios()
    {
        // Each call builds three loopback backends that share the rig's clock. They get paths in
        // array order, so emulator 0 is /dev/hidraw4 and emulator 2 is /dev/hidraw6.
        rig.host.makeBackend = [this](const QString& device, QString*) -> std::unique_ptr<HidBackend> {
            std::vector<std::unique_ptr<HidBackend>> radios;
            for (std::size_t i = 0; i < emulators.size(); ++i) {
                auto radio = std::make_unique<LoopbackHidBackend>(emulators[i], rig.clock);
                radio->info.path = paths[static_cast<qsizetype>(i)];
                radios.push_back(std::move(radio));
            }
            auto all = std::make_unique<CompositeHidBackend>(std::move(radios));
            // With no device named, write --all sees all three radios.
            if (device.isEmpty())
                return all;
            // mid(4) drops the "hid:" prefix, so "hid:/dev/hidraw5" narrows the list to
            // "/dev/hidraw5".
            return std::make_unique<SingleDeviceBackend>(std::move(all), device.mid(4));
        };
        // Every emulator's memory starts as the sample's write image, so all three radios hold the
        // same data before the write.
        CodeplugModel sample = SampleModel();
        for (RadioEmulator& emulator : emulators) {
            RadioImage image;
            GetDataForWrite(sample, image);
            std::copy(image.bytes.begin(), image.bytes.end(), emulator.memory.begin());
        }
    }
};

TEST(CliWriteAll, WritesAndChecksEveryRadioAndOneFailureStopsNoOther)
{
    ThreeRadios desk;
    CodeplugModel changed = SampleModel();
    // Two changes, so that a radio holding the file can be told apart from one still holding the
    // sample.
    changed.set(cp::TOT, 60);
    changed.channel(5).setChName("DEALER");
    ASSERT_TRUE(SaveCodeplugFile(desk.rig.path("club.kvf"), changed).isEmpty());
    // A snapshot of the second radio, to show later that its failure left it unwritten.
    const RadioImage before = EmulatorImage(desk.emulators[1]);
    // This fault is set on the middle radio only; the output reports it during that radio's backup
    // read, which comes before any write.
    desk.emulators[1].faults.wrongTagReply = 5;

    // The exit status is NotAllRadios when at least one radio fails and the others still go on.
    EXPECT_EQ(desk.rig.run({QStringLiteral("write"), QStringLiteral("--all"), desk.rig.path("club.kvf")}), cli_exit::NotAllRadios);

    // The output has one line per radio in path order, then the summary line.
    const QStringList lines = desk.rig.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << desk.rig.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("/dev/hidraw4: ok, holds the file"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("/dev/hidraw5: failed: backup read: communication failure"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("/dev/hidraw6: ok, holds the file"));
    EXPECT_EQ(lines[3], QStringLiteral("2 of 3 radio(s) hold the file"));
    // Radios 0 and 2 must match the changed file's image exactly.
    for (std::size_t holding : {0u, 2u})
        EXPECT_TRUE(CompareRadioImages(ImageToWrite(changed), EmulatorImage(desk.emulators[holding])).empty()) << holding;
    EXPECT_EQ(EmulatorImage(desk.emulators[1]).bytes, before.bytes) << "the failed radio was not written";
    // Only the two radios whose backup read succeeded leave a backup file.
    EXPECT_EQ(desk.rig.backups().size(), 2) << "a backup of each radio read before its write";
}

TEST(CliWriteAll, EveryRadioHoldingTheFileIsSuccessAndNoRadioIsSaid)
{
    ThreeRadios desk;
    ASSERT_TRUE(SaveCodeplugFile(desk.rig.path("club.kvf"), SampleModel()).isEmpty());
    // --no-backup goes before the verb, and with it no backup is kept for any radio.
    EXPECT_EQ(desk.rig.run({QStringLiteral("--no-backup"), QStringLiteral("write"), QStringLiteral("--all"), desk.rig.path("club.kvf")}),
              cli_exit::Success)
        << desk.rig.err.toStdString();
    EXPECT_TRUE(desk.rig.out.endsWith(QStringLiteral("3 of 3 radio(s) hold the file\n")));
    EXPECT_TRUE(desk.rig.backups().isEmpty());

    // A second rig with no radio attached, for the case where the list is empty.
    CliRig alone;
    alone.radioAttached = false;
    ASSERT_TRUE(SaveCodeplugFile(alone.path("club.kvf"), SampleModel()).isEmpty());
    EXPECT_EQ(alone.run({QStringLiteral("write"), QStringLiteral("--all"), alone.path("club.kvf")}), cli_exit::NoRadio);
    // The reason is the verb prefix followed by the shared text for RunResult::NoRadio, which
    // begins "no radio found".
    EXPECT_EQ(alone.reason(), QStringLiteral("lt4402-cli: write --all: ") + RunResultReason(RunResult::NoRadio));
    EXPECT_TRUE(alone.reason().startsWith(QStringLiteral("lt4402-cli: write --all: no radio found"))) << alone.reason().toStdString();
}

} // namespace
} // namespace lt::test
