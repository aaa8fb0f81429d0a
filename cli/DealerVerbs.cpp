/*
 * Backs the command-line verbs: it prints codeplug differences as JSON or as text lines, builds
 * their labels in a chosen interface language, renders a codeplug printout to PDF bytes in memory,
 * finds attached radios, and writes one file to several radios while reporting on each. Labels are
 * matched to differences by index, so DifferenceLabels should be called on the same difference
 * list that is later printed.
 */
#include "cli/DealerVerbs.h"

#include "cli/CommandLine.h"
#include "editor/ShownDifferences.h"
#include "hid/HidBackend.h"
#include "hid/HidLink.h"
#include "printout/CodeplugPrintout.h"
#include "printout/PdfExport.h"
#include "ui/AppLang.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lt {

namespace {

// The differences as JSON objects: the field's own name, its label, and the
// two values under the names of their sides.
QJsonArray differenceList(const std::vector<FieldDifference>& differences, const QStringList& labels, const QString& first,
                          const QString& second)
{
    QJsonArray list;
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const FieldDifference& d = differences[i];
        // QList::value gives an empty string past the end, so a labels list shorter than the
        // differences yields empty labels rather than a crash.
        list.append(QJsonObject{{QStringLiteral("field"), d.field}, {QStringLiteral("label"), labels.value(static_cast<qsizetype>(i))},
                                {first, d.file}, {second, d.radio}});
    }
    return list;
}

// The described lines with their labels beside, so that a script reading up
// to the label still finds the field's name and values where they were.
void printLines(const std::vector<FieldDifference>& differences, const QStringList& labels, const QString& first,
                const QString& second, QTextStream& out)
{
    for (std::size_t i = 0; i < differences.size(); ++i)
        out << DescribeDifference(differences[i], first, second) << "  [" << labels.value(static_cast<qsizetype>(i)) << "]\n";
}

} // namespace

QStringList DifferenceLabels(const std::vector<FieldDifference>& differences, const CodeplugModel& a, const CodeplugModel& b,
                             int language)
{
    // The language is switched before ShowDifferences runs, so the labels it returns come out in
    // that language.
    AppLang().SetInterfaceLanguage(language);
    QStringList labels;
    for (const ShownDifference& shown : ShowDifferences(differences, a, b))
        labels << ShownName(shown);
    return labels;
}

void PrintFileDifferences(const std::vector<FieldDifference>& differences, const QStringList& labels, const QString& a,
                          const QString& b, bool json, QTextStream& out)
{
    const QString first = QDir::toNativeSeparators(a);
    const QString second = QDir::toNativeSeparators(b);
    // In JSON the sides are keyed "a" and "b", with the paths in native separators stored beside
    // the list.
    if (json) {
        const QJsonArray list = differenceList(differences, labels, QStringLiteral("a"), QStringLiteral("b"));
        out << QJsonDocument(QJsonObject{{QStringLiteral("a"), first}, {QStringLiteral("b"), second}, {QStringLiteral("differences"), list}})
                   .toJson();
        return;
    }
    // With no differences the message is the only output, since printLines then writes nothing.
    if (differences.empty())
        out << first << " and " << second << " hold the same codeplug\n";
    printLines(differences, labels, first, second, out);
}

void PrintRadioDifferences(const std::vector<FieldDifference>& differences, const QStringList& labels, bool json,
                           QTextStream& out)
{
    const QString file = QStringLiteral("file");
    const QString radio = QStringLiteral("radio");
    if (json) {
        out << QJsonDocument(QJsonObject{{QStringLiteral("differences"), differenceList(differences, labels, file, radio)}}).toJson();
        return;
    }
    if (differences.empty())
        out << "the radio holds what the codeplug file would write\n";
    printLines(differences, labels, file, radio, out);
}

// Pages must point to a writable int; it receives the page count from WritePrintoutPdf.
QByteArray CodeplugPdf(const CodeplugModel& model, const QString& from, int language, int* pages)
{
    // The language is set before BuildPrintout, so the printout is built after the switch.
    AppLang().SetInterfaceLanguage(language);
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    *pages = WritePrintoutPdf(BuildPrintout(model, QFileInfo(from).fileName()), document, DefaultPaperSize());
    // A count of zero pages returns an empty array, so callers can test isEmpty for failure.
    return *pages == 0 ? QByteArray() : document.data();
}

QStringList AttachedRadios(HidBackend& backend, const TransferWait& wait, int waitMs)
{
    // Devices are reached only while watched, as while a transfer runs.
    backend.setWatching(true);
    // Waits until the backend stops discovering, passing waitMs to the wait function, before
    // enumerating; otherwise devices still being found could be missed.
    wait([&backend] { return !backend.discovering(); }, waitMs);
    QStringList radios;
    for (const HidDeviceInfo& info : backend.enumerate()) {
        if (HidLink::IsRadio(info))
            radios << info.path;
    }
    // Watching is turned off again once the paths are collected.
    backend.setWatching(false);
    return radios;
}

int WriteAllRadios(const QStringList& radios, const std::function<RadioOutcome(const QString& radio)>& writeOne,
                   QTextStream& out)
{
    qsizetype holding = 0;
    for (const QString& radio : radios) {
        const RadioOutcome outcome = writeOne(radio);
        if (outcome.status == cli_exit::Success) {
            ++holding;
            out << radio << ": ok, holds the file\n";
        } else {
            out << radio << ": failed: " << outcome.reason << '\n';
        }
        // Flushing after each radio shows its result as soon as it finishes, not only after the
        // last.
        out.flush();
    }
    out << holding << " of " << radios.size() << " radio(s) hold the file\n";
    out.flush();
    // Success only when every radio succeeded: 2 of 3 gives NotAllRadios, and an empty list gives
    // "0 of 0" and Success.
    return holding == radios.size() ? cli_exit::Success : cli_exit::NotAllRadios;
}

} // namespace lt
