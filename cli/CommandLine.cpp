/*
 * Runs one command-line verb against codeplug, calibration and CSV files, or against a radio over
 * HID or a virtual TCP device. RunCommandLine parses the options into Options, checks the device
 * and password rules, and hands the verb and its raw argument bytes to a Command. Command::run
 * picks a verb method; any that talks to the radio goes through transfer, which opens the
 * connection once through connect, runs a HeadlessTransfer with progress on standard error and
 * turns a failed run into a Failure. Every error is a thrown Failure, caught in RunCommandLine,
 * which prints its reason and returns its status.
 */
#include "cli/CommandLine.h"

#include "cli/DealerVerbs.h"
#include "cli/NamedFile.h"
#include "cli/RowVerbs.h"
#include "codeplug/Backups.h"
#include "codeplug/ChannelCsv.h"
#include "codeplug/CodeplugDiff.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugDump.h"
#include "codeplug/PasswordRecord.h"
#include "codeplug/RadioValueCheck.h"
#include "hid/HidBackendFactory.h"
#include "hid/HidLink.h"
#include "hid/VirtualHidBackend.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "program/ProgramVersion.h"
#include "transfer/CodeplugOperations.h"
#include "transfer/ServiceOperations.h"
#include "transfer/TransferEnvironment.h"
#include "ui/ValueProblemLines.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <span>

namespace lt {

namespace {

// Width of the terminal progress bar in characters: at 50 percent, 50 * 40 / 100 = 20 of them are
// filled.
constexpr int kBarWidth = 40;
// Without a terminal a line per quarter is enough to show the run is alive.
constexpr int kPlainProgressStep = 25;
// customer-id write takes 0 to this, which fits the uint8_t the program stores.
constexpr int kMaxCustomerId = 255;
// No channel list comes near this (240 full rows take about 25 KB); a larger
// file is no channel list and is not read.
constexpr qint64 kMaxCsvBytes = 1024 * 1024;

// A failure that ends the command: its exit status and one line of reason.
struct Failure {
    int status;
    QString reason;
};

// Maps a transfer result to an exit status; CommunicationFailure, and any value the switch does
// not list, falls through to the communication status.
int ExitStatusOf(RunResult result)
{
    switch (result) {
    case RunResult::Success:
        return cli_exit::Success;
    case RunResult::NoRadio:
    case RunResult::RadioNotOpened:
        return cli_exit::NoRadio;
    case RunResult::PasswordError:
        return cli_exit::Password;
    case RunResult::CommunicationFailure:
        break;
    }
    return cli_exit::Communication;
}

// The options that reach a Command: an empty device means the program's own HID backend, and
// backup stays on unless --no-backup is given.
struct Options {
    QString device;
    std::optional<QString> password;
    std::optional<QString> newPassword;
    bool writePassword = false;
    bool backup = true;
    bool verify = false;
    bool json = false;
};

// Checks a password option and returns its bytes. A usage failure refuses text of more than
// kPasswordMaxLength bytes, text with a character outside Latin-1 (toLatin1 replaces it, so the
// round trip no longer matches) and text PasswordCanBeTyped refuses.
QByteArray passwordBytes(const QString& text, const char* option)
{
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() > kPasswordMaxLength || QString::fromLatin1(bytes) != text || !PasswordCanBeTyped(bytes))
        throw Failure{cli_exit::Usage, QStringLiteral("%1 takes at most %2 plain characters that can be typed at the radio")
                                           .arg(QLatin1String(option))
                                           .arg(kPasswordMaxLength)};
    return bytes;
}

// One command: the options, the radio connection when one is needed, and the
// program's records it works on.
class Command {
public:
    // Automatic port search is off. Bands and language come from the configuration file only when
    // host_.configPath names a file that exists; otherwise the defaults of BandLimits and
    // ProgramSettings hold. The bands go into the model before updateOffsetMax and
    // SetCodeplugDefaults run.
    Command(const Options& options, CommandLineHost& host, CommandLineIo& io)
        : options_(options)
        , host_(host)
        , io_(io)
    {
        program_.settings.AutoSeachPort = false;
        if (!host_.configPath.isEmpty() && QFileInfo::exists(host_.configPath)) {
            ProgramSettings settings;
            ReadConfigFile(host_.configPath, settings, bands_);
            language_ = settings.Language;
        }
        program_.model.bands = bands_;
        program_.model.updateOffsetMax();
        program_.model.SetCodeplugDefaults();
    }

    // args: the verb's arguments as the system passed them.
    int run(const QString& verb, const QList<QByteArray>& args);

private:
    // A wrong count throws a usage failure that shows the verb's usage line.
    void needArgs(const QList<QByteArray>& args, int count, const QString& usage) const
    {
        if (args.size() != count)
            throw Failure{cli_exit::Usage, QStringLiteral("usage: lt4402-cli [OPTIONS] %1").arg(usage)};
    }

    // Opens the connection on the first call and returns the same environment after that, so verbs
    // that never talk to a radio open no device. A backend the host cannot make is a usage failure
    // carrying the host's reason. The link refers to the backend and the environment to both; the
    // members are declared backend_, link_, env_, so they are destroyed in reverse, the
    // environment first.
    TransferEnvironment& connect()
    {
        if (env_)
            return *env_;
        QString error;
        backend_ = host_.makeBackend(options_.device, &error);
        if (!backend_)
            throw Failure{cli_exit::Usage, error};
        link_ = std::make_unique<HidLink>(*backend_);
        env_ = std::make_unique<TransferEnvironment>(*backend_, *link_, *host_.clock);
        RegisterCodeplugOperations(env_->operations, program_);
        RegisterServiceOperations(env_->operations, program_);
        return *env_;
    }

    // Only --write-password sets the radio's password: a codeplug file's own
    // flag and password may come from anyone's desk and are never sent.
    void applyPasswords(CodeplugModel& model) const
    {
        if (options_.password)
            model.setText(cp::EnteredPassword, passwordBytes(*options_.password, "--password"));
        if (options_.newPassword)
            model.setText(cp::NewPassword, passwordBytes(*options_.newPassword, "--new-password"));
        // WriteWithNewPD is set on every call, to 0 without --write-password, which overrides
        // whatever the loaded file held.
        model.set(cp::WriteWithNewPD, options_.writePassword ? 1 : 0);
    }

    // On a terminal the line is redrawn in place with a carriage return, the label padded to 12
    // characters, and ended at 100 percent. Otherwise a line is printed on the first call
    // (previous below zero) and whenever the percent enters another quarter: from 24 to 25, 24 /
    // 25 = 0 and 25 / 25 = 1 differ, so a line is printed.
    void showProgress(const QString& label, int percent, int previous)
    {
        if (io_.terminal) {
            const int filled = percent * kBarWidth / 100;
            io_.err << '\r' << label.leftJustified(12) << " [" << QString(filled, QLatin1Char('#'))
                    << QString(kBarWidth - filled, QLatin1Char('.')) << "] " << percent << '%';
            if (percent >= 100)
                io_.err << '\n';
        } else if (percent / kPlainProgressStep != previous / kPlainProgressStep || previous < 0) {
            io_.err << label << ": " << percent << "%\n";
        }
        io_.err.flush();
    }

    // With no routine the run uses its own for the operation. shown starts at -1, and a percent is
    // passed on only when it changes. If a terminal bar was drawn but never reached 100 percent, a
    // newline ends it before any failure is printed. A result other than success throws, labelled
    // with what was being done.
    void transfer(Program& program, OperationRoutine* routine, int32_t operation, int32_t direction, const QString& label)
    {
        HeadlessTransfer run(connect(), host_.wait);
        run.radioWaitMs = host_.radioWaitMs;
        int shown = -1;
        run.onProgress = [&](int percent) {
            if (percent != shown)
                showProgress(label, percent, shown);
            shown = percent;
        };
        const RunResult result = routine ? run.run(program, *routine, operation, direction)
                                         : run.run(program, operation, direction);
        if (io_.terminal && shown >= 0 && shown < 100)
            io_.err << '\n';
        if (result != RunResult::Success)
            throw Failure{ExitStatusOf(result), label + QStringLiteral(": ") + reasonOf(result, *backend_)};
    }

    // A virtual device with nothing listening is no radio for a reason of
    // its own, which the user is told instead.
    static QString reasonOf(RunResult result, const HidBackend& backend)
    {
        if (result == RunResult::NoRadio && !backend.unreachable().isEmpty())
            return backend.unreachable();
        return RunResultReason(result, backend.accessCommand());
    }

    // A read of the radio's codeplug into a program of its own, which starts
    // from File/New; the caller's records stay as they are.
    std::unique_ptr<Program> readRadio(const CodeplugModel& passwordFrom, const QString& label)
    {
        // The scratch program takes the settings, the bands and a new codeplug's defaults, and
        // from passwordFrom only the entered password, so it can open a radio that asks for one. A
        // failed read throws from transfer and the scratch program is dropped.
        auto scratch = std::make_unique<Program>();
        scratch->settings = program_.settings;
        scratch->model.bands = bands_;
        scratch->model.SetCodeplugDefaults();
        scratch->model.setText(cp::EnteredPassword, passwordFrom.text(cp::EnteredPassword));
        Read routine(*scratch);
        transfer(*scratch, &routine, op::Codeplug, kDirectionRead, label);
        return scratch;
    }

    // An empty path from KeepReadBackup means no backup was kept. When required, as before a
    // write, that ends the command before anything is written; otherwise it is a warning and the
    // command goes on.
    void keepBackup(const CodeplugModel& model, bool required)
    {
        QString error;
        const QString path = KeepReadBackup(model, host_.backupFolder, QDateTime::currentDateTime(), &error);
        if (path.isEmpty()) {
            const QString reason = QStringLiteral("cannot keep a backup in %1: %2").arg(QDir::toNativeSeparators(host_.backupFolder), error);
            if (required)
                throw Failure{cli_exit::Failed, reason};
            io_.err << "warning: " << reason << '\n';
            return;
        }
        io_.out << "backup: " << QDir::toNativeSeparators(path) << '\n';
    }

    // Codeplug and calibration files are taken only whole: the rest of a short
    // file would be made up from defaults, and a script must not send that to
    // a radio; a longer file is something else.
    static QByteArray readWhole(const NamedFile& file, qint64 size, const QString& kind)
    {
        // contents.size must equal size; any other count, shorter or longer, is refused.
        const NamedFile::Contents contents = file.read(size);
        if (!contents.error.isEmpty())
            throw Failure{cli_exit::Failed, contents.error};
        if (contents.size != size)
            throw Failure{cli_exit::Failed, QStringLiteral("%1 is not a %2 file: it has %3 bytes, a %2 file %4")
                                                .arg(file.shown(), kind, QString::number(contents.size), QString::number(size))};
        return contents.bytes;
    }

    // A file ReadCodeplugFile cannot read ends the command with NamedFile's description of the
    // problem; the bytes read then replace the model's block from its start.
    static void loadCodeplug(const NamedFile& file, CodeplugModel& model)
    {
        const FileRead read = ReadCodeplugFile(file.name());
        if (!read)
            throw Failure{cli_exit::Failed, file.problem(read, QStringLiteral("codeplug"), cp::kBlockSize)};
        std::copy(read.bytes.cbegin(), read.bytes.cend(), model.block().begin());
    }

    // Writes the span's bytes to the file unchanged; an error from NamedFile::write ends the
    // command.
    static void save(const NamedFile& file, std::span<const uint8_t> bytes)
    {
        const QString error = file.write(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        if (!error.isEmpty())
            throw Failure{cli_exit::Failed, QStringLiteral("cannot save %1: %2").arg(file.shown(), error)};
    }

    // A codeplug holding a value a radio cannot hold is not sent: every such
    // value goes to standard error, and nothing reaches the radio.
    void refuseValuesARadioCannotHold(const NamedFile& file)
    {
        // Checks program_.model, so the file must already be loaded into it.
        const std::vector<ValueProblem> problems = CheckRadioValues(program_.model);
        if (problems.empty())
            return;
        for (const ValueProblem& problem : problems)
            io_.err << file.shown() << ": " << ValueProblemLine(problem) << '\n';
        throw Failure{cli_exit::Failed, QStringLiteral("nothing written: %1 holds %2 value(s) a radio cannot hold")
                                            .arg(file.shown(), QString::number(problems.size()))};
    }

    // Prints the differences of the radio from the file; Differs when there
    // are any.
    int report(const std::vector<FieldDifference>& differences, const CodeplugModel& radio)
    {
        PrintRadioDifferences(differences, DifferenceLabels(differences, program_.model, radio, language_), options_.json, io_.out);
        // Success comes only with no differences; otherwise the list is printed first and the
        // Differs failure then ends the command.
        if (differences.empty())
            return cli_exit::Success;
        throw Failure{cli_exit::Differs, QStringLiteral("the radio differs from the codeplug file in %1 field(s)").arg(differences.size())};
    }

    int detect();
    int read(const NamedFile& file);
    int write(const NamedFile& file);
    int verify(const NamedFile& file);
    int calibration(const QList<QByteArray>& args);
    int customerId(const QList<QByteArray>& args);
    int status();
    int dump(const NamedFile& file);
    int exportCsv(const NamedFile& from, const NamedFile& to);
    int importCsv(const NamedFile& from, const NamedFile& to);
    int rowVerb(const QString& verb, const QList<QByteArray>& args);

    int writeAll(const NamedFile& file);
    int diff(const NamedFile& a, const NamedFile& b);
    int exportPdf(const NamedFile& from, const NamedFile& to);

    // options_, host_ and io_ are references and must outlive the Command; writeAll's per-radio
    // Commands refer to locals of its lambda, which last for each call.
    const Options& options_;
    CommandLineHost& host_;
    CommandLineIo& io_;
    BandLimits bands_;
    // Starts at ProgramSettings' default language; the constructor replaces it with the
    // configuration file's when there is one.
    int language_ = ProgramSettings{}.Language;
    // Holds the codeplug, calibration and customer ID that the verbs load, change, send or save.
    Program program_;
    std::unique_ptr<HidBackend> backend_;
    std::unique_ptr<HidLink> link_;
    std::unique_ptr<TransferEnvironment> env_;
};

// Dispatches on the verb's text and checks its argument count first. write --all is tested before
// the other writes, since write with two arguments would fail their one-argument check; options
// after the verb arrive here as arguments, which is how --all gets through. An unknown verb is a
// usage failure.
int Command::run(const QString& verb, const QList<QByteArray>& args)
{
    if (verb == QLatin1String("detect")) {
        needArgs(args, 0, QStringLiteral("detect"));
        return detect();
    }
    if (verb == QLatin1String("write") && !args.isEmpty() && args[0] == QLatin1String("--all")) {
        needArgs(args, 2, QStringLiteral("write --all FILE.kvf"));
        return writeAll(NamedFile(args[1]));
    }
    if (verb == QLatin1String("diff")) {
        needArgs(args, 2, QStringLiteral("diff A.kvf B.kvf"));
        return diff(NamedFile(args[0]), NamedFile(args[1]));
    }
    if (verb == QLatin1String("export-pdf")) {
        needArgs(args, 2, QStringLiteral("export-pdf FILE.kvf OUT.pdf"));
        return exportPdf(NamedFile(args[0]), NamedFile(args[1]));
    }
    if (verb == QLatin1String("read") || verb == QLatin1String("write") || verb == QLatin1String("verify")
        || verb == QLatin1String("dump")) {
        needArgs(args, 1, verb + QStringLiteral(" FILE.kvf"));
        const NamedFile file(args[0]);
        if (verb == QLatin1String("read"))
            return read(file);
        if (verb == QLatin1String("write"))
            return write(file);
        if (verb == QLatin1String("verify"))
            return verify(file);
        return dump(file);
    }
    if (verb == QLatin1String("calibration"))
        return calibration(args);
    if (verb == QLatin1String("customer-id"))
        return customerId(args);
    if (verb == QLatin1String("status")) {
        needArgs(args, 0, QStringLiteral("status"));
        return status();
    }
    if (verb == QLatin1String("export-csv")) {
        needArgs(args, 2, QStringLiteral("export-csv FILE.kvf OUT.csv"));
        return exportCsv(NamedFile(args[0]), NamedFile(args[1]));
    }
    if (verb == QLatin1String("import-csv")) {
        needArgs(args, 2, QStringLiteral("import-csv IN.csv FILE.kvf"));
        return importCsv(NamedFile(args[0]), NamedFile(args[1]));
    }
    if (IsRowVerb(verb))
        return rowVerb(verb, args);
    throw Failure{cli_exit::Usage, QStringLiteral("unknown verb '%1' (try --help)").arg(verb)};
}

// Looks for the radio first, then lists every enumerated HID device, marking those IsRadio
// accepts, as text lines or as one JSON object. The list is printed even when no radio is found;
// only after it do a missing radio, or one that cannot be opened for reading and writing, end the
// command.
int Command::detect()
{
    TransferEnvironment& env = connect();
    HeadlessTransfer finder(env, host_.wait);
    finder.radioWaitMs = host_.radioWaitMs;
    const bool found = finder.findRadio();
    QJsonArray list;
    for (const HidDeviceInfo& info : env.backend.enumerate()) {
        const bool radio = HidLink::IsRadio(info);
        if (options_.json) {
            list.append(QJsonObject{{QStringLiteral("path"), info.path},
                                    {QStringLiteral("vendor_id"), info.vendorId},
                                    {QStringLiteral("product_id"), info.productId},
                                    {QStringLiteral("product"), info.product},
                                    {QStringLiteral("manufacturer"), info.manufacturer},
                                    {QStringLiteral("radio"), radio}});
        } else {
            io_.out << (radio ? "* " : "  ") << QString::asprintf("%04X:%04X ", unsigned{info.vendorId}, unsigned{info.productId})
                    << info.path << "  " << info.product << " / " << info.manufacturer << (radio ? "  (radio)" : "") << '\n';
        }
    }
    if (options_.json)
        io_.out << QJsonDocument(QJsonObject{{QStringLiteral("devices"), list}}).toJson();
    if (!found)
        throw Failure{cli_exit::NoRadio, reasonOf(RunResult::NoRadio, env.backend)};
    if (!env.link.radioOpenReadWrite())
        throw Failure{cli_exit::NoRadio, reasonOf(RunResult::RadioNotOpened, env.backend)};
    return cli_exit::Success;
}

// The file is saved before the backup is kept, and the backup is not required here, so a failed
// backup only warns after the read has succeeded. The backup is built from the image read from the
// radio.
int Command::read(const NamedFile& file)
{
    applyPasswords(program_.model);
    transfer(program_, nullptr, op::Codeplug, kDirectionRead, QStringLiteral("read"));
    save(file, program_.model.block());
    io_.out << "read " << program_.model.UsedChannelCount() << " channel(s) into " << file.shown() << '\n';
    keepBackup(ModelFromRadio(program_.image), false);
    return cli_exit::Success;
}

// The file is loaded and its passwords set, and its values are checked before the radio is
// touched. Then, unless --no-backup is given, the radio is read into a scratch program and a
// backup kept, which must succeed before the write. With --verify the radio is read again and its
// image compared with program_.image.
int Command::write(const NamedFile& file)
{
    loadCodeplug(file, program_.model);
    applyPasswords(program_.model);
    refuseValuesARadioCannotHold(file);
    if (options_.backup) {
        const std::unique_ptr<Program> before = readRadio(program_.model, QStringLiteral("backup read"));
        keepBackup(ModelFromRadio(before->image), true);
    }
    transfer(program_, nullptr, op::Codeplug, kDirectionWrite, QStringLiteral("write"));
    io_.out << "wrote " << program_.model.UsedChannelCount() << " channel(s) from " << file.shown() << '\n';
    if (!options_.verify)
        return cli_exit::Success;
    const std::unique_ptr<Program> after = readRadio(program_.model, QStringLiteral("verify read"));
    return report(CompareRadioImages(program_.image, after->image), after->model);
}

// Checks the file once, then lists the attached radios through a backend of its own, which is
// released before the per-radio writes begin. WriteAllRadios runs the lambda for each radio path
// and reports to standard output.
int Command::writeAll(const NamedFile& file)
{
    loadCodeplug(file, program_.model);
    refuseValuesARadioCannotHold(file);
    QString error;
    std::unique_ptr<HidBackend> backend = host_.makeBackend(options_.device, &error);
    if (!backend)
        throw Failure{cli_exit::Usage, error};
    const QStringList radios = AttachedRadios(*backend, host_.wait, host_.radioWaitMs);
    if (radios.isEmpty())
        throw Failure{cli_exit::NoRadio, QStringLiteral("write --all: ") + reasonOf(RunResult::NoRadio, *backend)};
    backend.reset();
    // Each radio gets a whole write of its own, backup and read-back included;
    // what it says goes to standard error beside the progress.
    return WriteAllRadios(radios, [&](const QString& radio) {
        // Each radio gets a copy of the options naming it as hid:PATH with verify forced on, and a
        // fresh Command that opens only that device.
        Options one = options_;
        one.device = QStringLiteral("hid:") + radio;
        one.verify = true;
        io_.err << radio << ":\n";
        // Both streams of the per-radio Command go to standard error.
        CommandLineIo radioIo{io_.err, io_.err, io_.terminal};
        try {
            Command(one, host_, radioIo).write(file);
            return RadioOutcome{};
        } catch (const Failure& failure) {
            return RadioOutcome{failure.status, failure.reason};
        }
    }, io_.out);
}

int Command::diff(const NamedFile& a, const NamedFile& b)
{
    // The copy is taken before loading, so both models start from the same defaults before each
    // file replaces its block.
    CodeplugModel second = program_.model;
    loadCodeplug(a, program_.model);
    loadCodeplug(b, second);
    const std::vector<FieldDifference> differences = CompareCodeplugs(program_.model, second);
    PrintFileDifferences(differences, DifferenceLabels(differences, program_.model, second, language_), a.shown(), b.shown(),
                         options_.json, io_.out);
    // Identical files return Success; otherwise the differences are printed and the command ends
    // with Differs.
    if (differences.empty())
        return cli_exit::Success;
    throw Failure{cli_exit::Differs, QStringLiteral("the codeplug files differ in %1 field(s)").arg(differences.size())};
}

int Command::exportPdf(const NamedFile& from, const NamedFile& to)
{
    loadCodeplug(from, program_.model);
    int pages = 0;
    // CodeplugPdf returns the page count through pages; none means the document could not be laid
    // out, and nothing is saved.
    const QByteArray document = CodeplugPdf(program_.model, from.shown(), language_, &pages);
    if (pages == 0)
        throw Failure{cli_exit::Failed, QStringLiteral("cannot save %1: the document could not be laid out").arg(to.shown())};
    const QString error = to.write(document);
    if (!error.isEmpty())
        throw Failure{cli_exit::Failed, QStringLiteral("cannot save %1: %2").arg(to.shown(), error)};
    io_.out << "exported " << program_.model.UsedChannelCount() << " channel(s) on " << pages << " page(s) to " << to.shown() << '\n';
    return cli_exit::Success;
}

// Compares the radio with ImageToWrite of the file, what a write of it would send, instead of with
// the file's own bytes; no backup is kept and nothing is written.
int Command::verify(const NamedFile& file)
{
    loadCodeplug(file, program_.model);
    applyPasswords(program_.model);
    const std::unique_ptr<Program> radio = readRadio(program_.model, QStringLiteral("verify read"));
    return report(CompareRadioImages(ImageToWrite(program_.model), radio->image), radio->model);
}

// Takes read or write and a file. A read saves the calibration bytes as received; a write sends
// only a file of exactly cal::kStoredSize bytes.
int Command::calibration(const QList<QByteArray>& args)
{
    needArgs(args, 2, QStringLiteral("calibration read|write FILE.kvfa"));
    applyPasswords(program_.model);
    const NamedFile file(args[1]);
    if (args[0] == "read") {
        transfer(program_, nullptr, op::Calibration, kDirectionRead, QStringLiteral("calibration"));
        save(file, program_.calibration.bytes());
        io_.out << "read the calibration into " << file.shown() << '\n';
        return cli_exit::Success;
    }
    if (args[0] != "write")
        throw Failure{cli_exit::Usage, QStringLiteral("usage: lt4402-cli [OPTIONS] calibration read|write FILE.kvfa")};
    const QByteArray bytes = readWhole(file, cal::kStoredSize, QStringLiteral("calibration"));
    std::copy(bytes.cbegin(), bytes.cend(), program_.calibration.bytes().begin());
    transfer(program_, nullptr, op::Calibration, kDirectionWrite, QStringLiteral("calibration"));
    io_.out << "wrote the calibration from " << file.shown() << '\n';
    return cli_exit::Success;
}

// read takes no further argument and prints the ID as a number or as JSON. write takes a number
// that toInt must parse whole, from 0 to kMaxCustomerId, so 300 or abc fail as usage errors before
// the radio is touched.
int Command::customerId(const QList<QByteArray>& args)
{
    const QString usage = QStringLiteral("customer-id read | customer-id write N");
    applyPasswords(program_.model);
    if (args.size() == 1 && args[0] == "read") {
        transfer(program_, nullptr, op::CustomerId, kDirectionRead, QStringLiteral("customer ID"));
        if (options_.json)
            io_.out << QJsonDocument(QJsonObject{{QStringLiteral("customer_id"), program_.customerId}}).toJson();
        else
            io_.out << program_.customerId << '\n';
        return cli_exit::Success;
    }
    if (args.size() != 2 || args[0] != "write")
        throw Failure{cli_exit::Usage, QStringLiteral("usage: lt4402-cli [OPTIONS] ") + usage};
    bool ok = false;
    const int id = args[1].toInt(&ok);
    if (!ok || id < 0 || id > kMaxCustomerId)
        throw Failure{cli_exit::Usage, QStringLiteral("a customer ID is a number from 0 to %1").arg(kMaxCustomerId)};
    program_.customerId = static_cast<uint8_t>(id);
    transfer(program_, nullptr, op::CustomerId, kDirectionWrite, QStringLiteral("customer ID"));
    io_.out << "wrote customer ID " << id << '\n';
    return cli_exit::Success;
}

// Reads the RF chip status into program_.calibration and prints each listed field on its own line,
// or all of them as one JSON object.
int Command::status()
{
    applyPasswords(program_.model);
    transfer(program_, nullptr, op::RfChipStatus, kDirectionRead, QStringLiteral("status"));
    const RfChipStatus s = program_.calibration.status();
    const std::pair<const char*, int> values[] = {
        {"CurBatt", s.CurBatt}, {"CurVox", s.CurVox}, {"Rssi_db", s.Rssi_db}, {"Rssi_cmp1", s.Rssi_cmp1},
        {"Noise_db", s.Noise_db}, {"Noise_cmp1", s.Noise_cmp1}, {"Modu_cmp", s.Modu_cmp}, {"Pkdet_cmp", s.Pkdet_cmp},
        {"Rssi_cmp3", s.Rssi_cmp3}, {"Noise_cmp2", s.Noise_cmp2}, {"Modu_db", s.Modu_db}, {"Offset", s.Offset},
    };
    QJsonObject json;
    for (const auto& [name, value] : values) {
        if (options_.json)
            json[QLatin1String(name)] = value;
        else
            io_.out << name << ": " << value << '\n';
    }
    if (options_.json)
        io_.out << QJsonDocument(json).toJson();
    return cli_exit::Success;
}

// Needs no radio: the file's fields are printed as text, or as JSON with --json.
int Command::dump(const NamedFile& file)
{
    loadCodeplug(file, program_.model);
    if (options_.json)
        io_.out << QJsonDocument(DumpCodeplugJson(program_.model)).toJson();
    else
        io_.out << DumpCodeplugText(program_.model);
    return cli_exit::Success;
}

// Export warnings go to standard error and do not stop the file being written.
int Command::exportCsv(const NamedFile& from, const NamedFile& to)
{
    loadCodeplug(from, program_.model);
    const CsvExport csv = ExportChannelsCsv(program_.model);
    for (const QString& warning : csv.warnings)
        io_.err << "warning: " << warning << '\n';
    const QString error = to.write(csv.text);
    if (!error.isEmpty())
        throw Failure{cli_exit::Failed, QStringLiteral("cannot save %1: %2").arg(to.shown(), error)};
    io_.out << "exported " << program_.model.UsedChannelCount() << " channel(s) to " << to.shown() << '\n';
    return cli_exit::Success;
}

// The CSV is read up to kMaxCsvBytes, and a larger file is refused. An existing target file is
// loaded first, so only its channel list changes; a target that does not exist starts from the
// defaults. On any error every listed one goes to standard error and the target is not saved.
int Command::importCsv(const NamedFile& from, const NamedFile& to)
{
    const NamedFile::Contents csv = from.read(kMaxCsvBytes);
    if (!csv.error.isEmpty())
        throw Failure{cli_exit::Failed, csv.error};
    if (csv.size > kMaxCsvBytes)
        throw Failure{cli_exit::Failed, QStringLiteral("%1 is no channel list: it has %2 bytes, a channel list at most %3")
                                            .arg(from.shown(), QString::number(csv.size), QString::number(kMaxCsvBytes))};
    if (to.exists())
        loadCodeplug(to, program_.model);
    const CsvImport result = ImportChannelsCsv(csv.bytes, program_.model);
    if (!result.ok()) {
        for (const CsvError& error : result.errors)
            io_.err << from.shown() << ": " << DescribeCsvError(error) << '\n';
        if (result.unlistedErrors > 0)
            io_.err << from.shown() << ": " << result.unlistedErrors << " more error(s) not listed\n";
        throw Failure{cli_exit::Failed, QStringLiteral("nothing imported: %1 has %2 error(s), the first on line %3")
                                            .arg(from.shown(), QString::number(result.errorCount()), QString::number(result.errors.front().line))};
    }
    save(to, program_.model.block());
    io_.out << "imported " << result.channels << " channel(s) into " << to.shown() << '\n';
    return cli_exit::Success;
}

// The first argument is the file; the rest are decoded and parsed before the file is loaded, so a
// bad edit fails as a usage error and leaves the file as it was. The result is saved back to the
// same file.
int Command::rowVerb(const QString& verb, const QList<QByteArray>& args)
{
    if (args.isEmpty())
        throw Failure{cli_exit::Usage, QStringLiteral("usage: lt4402-cli [OPTIONS] ") + RowVerbUsage(verb)};
    QStringList edit;
    for (const QByteArray& arg : args.mid(1))
        edit << QFile::decodeName(arg);
    QString error;
    const std::optional<RowEdit> rowEdit = ParseRowEdit(verb, edit, &error);
    if (!rowEdit)
        throw Failure{cli_exit::Usage, error};
    const NamedFile file(args[0]);
    loadCodeplug(file, program_.model);
    const QString done = ApplyRowEdit(*rowEdit, program_.model);
    save(file, program_.model.block());
    io_.out << done << " in " << file.shown() << '\n';
    return cli_exit::Success;
}

// The help text that QCommandLineParser shows above the options.
const char* const kDescription =
    "Reads, writes and checks the radio's codeplug, calibration and customer ID\n"
    "from the command line, and converts codeplug files.\n"
    "\n"
    "Verbs:\n"
    "  detect                          list HID devices, mark the radio\n"
    "  read FILE.kvf                   read the radio's codeplug into a file\n"
    "  write FILE.kvf                  write a codeplug file to the radio (reads a backup first)\n"
    "  write --all FILE.kvf            write and verify every attached radio in turn\n"
    "  verify FILE.kvf                 compare the radio with what writing the file would send\n"
    "  calibration read|write FILE.kvfa\n"
    "  customer-id read | customer-id write N\n"
    "  status                          read the RF chip status\n"
    "  dump FILE.kvf                   every field by name, the channels as a table\n"
    "  diff A.kvf B.kvf                every difference of two codeplug files by field name\n"
    "  export-pdf FILE.kvf OUT.pdf     the codeplug as a printable document\n"
    "  export-csv FILE.kvf OUT.csv     the channels as CSV\n"
    "  import-csv IN.csv FILE.kvf      the CSV's channels become the file's channel list\n"
    "  sort FILE.kvf --by frequency|name\n"
    "                                  sort the channels in use; unused ones go to the end\n"
    "  move FILE.kvf FROM TO           move a channel; those between move up or down one\n"
    "  delete FILE.kvf N[-M]           channels N to M are no longer in use\n"
    "\n"
    "Exit status: 0 success, 1 file or CSV error (or, for write, values a radio\n"
    "cannot hold), 2 usage, 3 no radio or one this program may not open,\n"
    "4 communication failure, 5 password error, 6 verify or diff found\n"
    "differences, 7 write --all: not every radio holds the file.";

// Prefix of a --device value that names a HID path.
const QString kHidPrefix = QStringLiteral("hid:");

// Parses tcp:HOST:PORT into a virtual device address; any other text gives no address.
std::optional<VirtualHidAddress> parseDevice(const QString& device)
{
    const QString prefix = QStringLiteral("tcp:");
    return device.startsWith(prefix) ? VirtualHidBackend::parseAddress(device.mid(prefix.size())) : std::nullopt;
}

// A hid: value needs a path after the prefix, so hid: alone is refused; any other value must parse
// as tcp:HOST:PORT.
bool validDevice(const QString& device)
{
    return device.startsWith(kHidPrefix) ? device.size() > kHidPrefix.size() : parseDevice(device).has_value();
}

QString badDevice(const QString& device)
{
    return QStringLiteral("--device takes tcp:HOST:PORT or hid:PATH, not '%1'").arg(device);
}

} // namespace

// An empty device gives the program's own HID backend, a hid: value a backend for that one path,
// and a tcp: value a virtual device. Any other value gives null and, when error is given, the
// reason.
std::unique_ptr<HidBackend> CreateCommandLineBackend(const QString& device, QString* error)
{
    if (device.isEmpty())
        return createProgramHidBackend();
    if (device.startsWith(kHidPrefix))
        return createSingleDeviceBackend(device.mid(kHidPrefix.size()));
    const auto address = parseDevice(device);
    if (!address) {
        if (error)
            *error = badDevice(device);
        return nullptr;
    }
    return std::make_unique<VirtualHidBackend>(*address);
}

// True when any raw argument is exactly export-pdf, wherever it stands, even as a file name or an
// option's value.
bool CommandLineDrawsDocument(int argc, const char* const* argv)
{
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) { return std::strcmp(argument, "export-pdf") == 0; });
}

// The first argument is the program name, which the parser skips; options are parsed only up to
// the verb.
int RunCommandLine(const QList<QByteArray>& arguments, CommandLineHost& host, CommandLineIo& io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Options after the first positional argument count as positional ones, so a verb's own
    // arguments such as --all reach Command::run.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version."));
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Talk to the HID device at PATH (as detect lists it) or the virtual device at tcp:HOST:PORT only."),
                                    QStringLiteral("hid:PATH|tcp:HOST:PORT"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("The radio's password."), QStringLiteral("TEXT"));
    const QCommandLineOption newPassword(QStringLiteral("new-password"), QStringLiteral("A new radio password for --write-password."),
                                         QStringLiteral("TEXT"));
    const QCommandLineOption writePassword(QStringLiteral("write-password"),
                                           QStringLiteral("write: also set the radio's password to --new-password (the only way a write sets one)."));
    const QCommandLineOption noBackup(QStringLiteral("no-backup"), QStringLiteral("write: do not read the radio into a backup first."));
    const QCommandLineOption verify(QStringLiteral("verify"), QStringLiteral("write: read the radio back and compare."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Results as JSON."));
    parser.addOptions({help, version, device, password, newPassword, writePassword, noBackup, verify, json});
    parser.addPositionalArgument(QStringLiteral("verb"), QStringLiteral("What to do (see above)."), QStringLiteral("VERB [ARGS]"));

    QStringList texts;
    // decodeName turns each raw argument into text with the local file name encoding.
    for (const QByteArray& argument : arguments)
        texts << QFile::decodeName(argument);
    if (!parser.parse(texts)) {
        io.err << "lt4402-cli: " << parser.errorText() << '\n';
        return cli_exit::Usage;
    }
    // Help is checked before version, and both before any verb.
    if (parser.isSet(help)) {
        io.out << parser.helpText();
        return cli_exit::Success;
    }
    if (parser.isSet(version)) {
        io.out << ProgramVersionLine() << '\n';
        return cli_exit::Success;
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        io.err << "lt4402-cli: no verb given (try --help)\n";
        return cli_exit::Usage;
    }

    Options options;
    options.device = parser.value(device);
    // The device is checked only when --device is given; without it the empty value chooses the
    // program's own backend.
    if (parser.isSet(device) && !validDevice(options.device)) {
        io.err << "lt4402-cli: " << badDevice(options.device) << '\n';
        return cli_exit::Usage;
    }
    if (parser.isSet(password))
        options.password = parser.value(password);
    if (parser.isSet(newPassword))
        options.newPassword = parser.value(newPassword);
    options.writePassword = parser.isSet(writePassword);
    // --write-password without --new-password is refused here, before any Command is made.
    if (options.writePassword && !options.newPassword) {
        io.err << "lt4402-cli: --write-password needs --new-password: a password held in a codeplug file is never written\n";
        return cli_exit::Usage;
    }
    options.backup = !parser.isSet(noBackup);
    options.verify = parser.isSet(verify);
    options.json = parser.isSet(json);

    // Nothing after the verb is read as an option, so the verb and its
    // arguments are the last ones given, and their bytes the tail of argv.
    const QList<QByteArray> verbArguments = arguments.mid(arguments.size() - positional.size() + 1);
    // Example: for the arguments prog --json write --all f.kvf, positional holds write --all
    // f.kvf, so verbArguments starts at 5 - 3 + 1 = 3 and holds --all f.kvf; the verb itself is
    // taken as text.
    const QString verb = positional.takeFirst();
    // Any Failure, from Command's constructor or from a verb, is caught here. Standard output is
    // flushed first so results come before the reason on standard error, and the failure's status
    // becomes the exit status.
    try {
        Command command(options, host, io);
        const int status = command.run(verb, verbArguments);
        io.out.flush();
        return status;
    } catch (const Failure& failure) {
        io.out.flush();
        io.err << "lt4402-cli: " << failure.reason << '\n';
        io.err.flush();
        return failure.status;
    }
}

} // namespace lt
