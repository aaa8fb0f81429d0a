/*
 * Installs the build into a temporary staging folder with cmake and checks the result as a package
 * build would. It checks where each file lands, that a custom prefix holds everything, and that
 * manual pages are compressed with the version filled in. It also checks the registered file types
 * and desktop entry, and how the deb maintainer script acts. InstallTree runs the install in its
 * constructor and keeps only the outcome and log, so each test builds its own tree and asserts
 * installed() before reading files. Every child process goes through run, which merges its output
 * and reports a timeout or crash as status -1.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The type names the installed MIME definitions and the desktop entry are checked against.
const QString kCodeplugType = QStringLiteral("application/x-lt4402-codeplug");
const QString kCalibrationType = QStringLiteral("application/x-lt4402-calibration");

// status is the exit code, or -1 when the process crashed or timed out; output holds stdout and
// stderr together.
struct Finished {
    int status;
    QString output;
};

Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to 120000 ms. On timeout the process is killed and waited for, so it does not
    // outlive the call.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    // A crash gives -1 whatever exit code was reported, and output is read only once the process
    // has finished.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAll())};
}

// cmake --install of this build with the given prefix into a staging folder,
// as a package build does it.
class InstallTree {
public:
    explicit InstallTree(const QString& prefix)
        : prefix_(prefix)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // DESTDIR makes cmake put the staging folder in front of every install path, so prefix
        // /usr lands in <stage>/usr, not the real /usr.
        environment.insert(QStringLiteral("DESTDIR"), stage_.path());
        const Finished install = run(QStringLiteral(LT_CMAKE), {QStringLiteral("--install"), QStringLiteral(LT_BUILD_DIR), QStringLiteral("--prefix"), prefix},
                                     environment);
        // installed() is true only when cmake exited with status 0; the log is kept either way for
        // the failure message.
        installed_ = install.status == 0;
        log_ = install.output;
    }

    bool installed() const { return installed_; }
    const QString& log() const { return log_; }
    QString stage() const { return stage_.path(); }
    // The staged path of a file below the prefix.
    QString path(const QString& relative) const { return stage_.path() + prefix_ + QLatin1Char('/') + relative; }

    // Every file installed, as the system would see its path.
    QStringList files() const
    {
        QStringList files;
        QDirIterator it(stage_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(stage_.path().size());
        return files;
    }

private:
    // QTemporaryDir removes the folder and its contents when the tree is destroyed, so each test's
    // install is cleared with it.
    QTemporaryDir stage_;
    QString prefix_;
    bool installed_ = false;
    QString log_;
};

// Returns the ';'-separated values of the first line starting with key=, with empty items dropped,
// so MimeType=a;b; gives [a, b]. Exec=x %f has no ';' and gives one item. A missing file or key
// gives an empty list, and TryExec= never matches Exec.
QStringList desktopEntryValues(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

// Collects the type attribute of every mime-type element. A parse error fails the calling test
// through EXPECT, but what was read is still returned.
QSet<QString> mimeTypesDefined(const QString& path)
{
    QSet<QString> types;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return types;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("mime-type"))
            types << xml.attributes().value(QStringLiteral("type")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return types;
}

} // namespace

TEST(InstallTree, PutsEveryFileWhereTheSystemLooksForIt)
{
    const InstallTree tree(QStringLiteral("/usr"));
    ASSERT_TRUE(tree.installed()) << tree.log().toStdString();
    // Paths are relative to the prefix, and each must be a regular file in the stage.
    const char* const expected[] = {
        "bin/lt4402",
        "bin/lt4402-cli",
        "bin/lt4402-emu",
        "share/applications/lt4402.desktop",
        "share/icons/hicolor/scalable/apps/lt4402.svg",
        "share/mime/packages/lt4402.xml",
        "share/man/man1/lt4402.1.gz",
        "share/man/man1/lt4402-cli.1.gz",
        "share/man/man1/lt4402-emu.1.gz",
        "lib/udev/rules.d/70-lt4402.rules",
        "share/doc/lt4402/copyright",
    };
    for (const char* file : expected)
        EXPECT_TRUE(QFileInfo(tree.path(QString::fromLatin1(file))).isFile()) << file;
    // The three programs must also carry execute permission.
    for (const char* program : {"bin/lt4402", "bin/lt4402-cli", "bin/lt4402-emu"})
        EXPECT_TRUE(QFileInfo(tree.path(QString::fromLatin1(program))).isExecutable()) << program;
}

TEST(InstallTree, StaysBelowAnyPrefixTheUdevRuleIncluded)
{
    // With a prefix outside /usr every staged file must lie below it, and the udev rule is found
    // under the prefix's own lib/udev/rules.d.
    const InstallTree tree(QStringLiteral("/opt/lt4402"));
    ASSERT_TRUE(tree.installed()) << tree.log().toStdString();
    const QStringList files = tree.files();
    EXPECT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_TRUE(file.startsWith(QStringLiteral("/opt/lt4402/"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("lib/udev/rules.d/70-lt4402.rules"))).isFile());
}

TEST(InstallTree, ManualPagesAreCompressedWithTheReleaseFilledIn)
{
    const InstallTree tree(QStringLiteral("/usr"));
    ASSERT_TRUE(tree.installed()) << tree.log().toStdString();
    for (const char* page : {"lt4402.1.gz", "lt4402-cli.1.gz", "lt4402-emu.1.gz"}) {
        SCOPED_TRACE(page);
        // gzip -dc writes the decompressed text to standard output and leaves the file alone;
        // status 0 shows the file is valid gzip.
        const Finished text = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), tree.path(QStringLiteral("share/man/man1/") + QString::fromLatin1(page))});
        ASSERT_EQ(text.status, 0) << text.output.toStdString();
        EXPECT_TRUE(text.output.startsWith(QStringLiteral(".TH "))) << text.output.left(80).toStdString();
        // The title line must name the project version from the build, and no '@' may be left
        // anywhere in the text.
        EXPECT_TRUE(text.output.contains(QStringLiteral("\"lt4402 " LT_PROJECT_VERSION "\""))) << text.output.left(120).toStdString();
        EXPECT_FALSE(text.output.contains(QLatin1Char('@')));
    }
}

TEST(FileTypes, CodeplugsInAnyCaseAndCalibrationFilesAreKnownByTheirNames)
{
    const InstallTree tree(QStringLiteral("/usr"));
    ASSERT_TRUE(tree.installed()) << tree.log().toStdString();
    // The installed type joins the system's own, as for a file manager.
    qputenv("XDG_DATA_DIRS", (tree.path(QStringLiteral("share")) + QStringLiteral(":/usr/share")).toLocal8Bit());
    const QMimeDatabase types;
    // Upper- and mixed-case names must match as well. club.kvf.bak, club.kv and club.kvfx don't
    // end in .kvf or .kvfa, and must not map to either type.
    const struct {
        const char* name;
        QString type; // empty: not one of ours
    } cases[] = {
        {"club.kvf", kCodeplugType},   {"CLUB.KVF", kCodeplugType},      {"club.Kvf", kCodeplugType},
        {"cal.kvfa", kCalibrationType}, {"cal.KVFA", kCalibrationType},  {"club.kvf.bak", {}},
        {"club.kv", {}},                {"club.kvfx", {}},               {"kvf", {}},
    };
    for (const auto& c : cases) {
        // MatchExtension judges by the name alone, so the files need not exist.
        const QString found = types.mimeTypeForFile(QString::fromLatin1(c.name), QMimeDatabase::MatchExtension).name();
        // For names that are not ours any type is accepted, as long as it is not one of the
        // program's.
        if (c.type.isEmpty())
            EXPECT_FALSE(found.startsWith(QStringLiteral("application/x-lt4402"))) << c.name << " is " << found.toStdString();
        else
            EXPECT_EQ(found, c.type) << c.name;
    }
    // The codeplug type must be a kind of application/octet-stream in the database.
    EXPECT_TRUE(types.mimeTypeForName(kCodeplugType).inherits(QStringLiteral("application/octet-stream")));
}

TEST(DesktopEntry, IsValidAndOpensCodeplugFilesButNotCalibrationFiles)
{
    const InstallTree tree(QStringLiteral("/usr"));
    ASSERT_TRUE(tree.installed()) << tree.log().toStdString();
    const QString entry = tree.path(QStringLiteral("share/applications/lt4402.desktop"));
    const Finished validation = run(QStringLiteral(LT_DESKTOP_FILE_VALIDATE), {entry});
    // A zero status and empty output are both required, so a warning printed on its own still
    // fails the test.
    EXPECT_EQ(validation.status, 0) << validation.output.toStdString();
    EXPECT_EQ(validation.output, QString());

    // The file manager passes the file as %f; the program opens one file.
    const QStringList exec = desktopEntryValues(entry, QStringLiteral("Exec"));
    ASSERT_EQ(exec.size(), 1);
    EXPECT_EQ(exec[0], QStringLiteral("lt4402 %f"));
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("bin/lt4402"))).isExecutable());

    const QSet<QString> defined = mimeTypesDefined(tree.path(QStringLiteral("share/mime/packages/lt4402.xml")));
    // The MIME package defines exactly two types, yet the entry opens only codeplugs, and each
    // type it opens must be one the package defines.
    EXPECT_EQ(defined, (QSet<QString>{kCodeplugType, kCalibrationType}));
    const QStringList opened = desktopEntryValues(entry, QStringLiteral("MimeType"));
    EXPECT_EQ(opened, QStringList{kCodeplugType});
    for (const QString& type : opened)
        EXPECT_TRUE(defined.contains(type)) << type.toStdString();
}

// The maintainer scripts run in a folder of stand-ins for the tools they call,
// each of which notes its call.
class MaintainerScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"update-mime-database", "update-desktop-database", "udevadm"}) {
            QFile file(tools.filePath(QString::fromLatin1(tool)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Each tool is a shell script that appends its own name and arguments as one line to
            // the calls file, so a test reads back which tools ran, with what, and in what order.
            file.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >>" + calls().toLocal8Bit() + "\n");
            file.close();
            // Execute permission is needed so the script can run the tool by name through PATH.
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString calls() const { return tools.filePath(QStringLiteral("calls")); }

    Finished runScript(const QString& action, const QString& path)
    {
        // The environment starts empty and gets only PATH, so the script sees no other variables
        // and finds tools only in the folders given.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), path);
        return run(QStringLiteral("/bin/sh"), {QStringLiteral(LT_SOURCE_DIR "/packaging/deb/maintainer-script"), action}, environment);
    }

    QString called() const
    {
        QFile file(calls());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir tools;
};

TEST_F(MaintainerScript, RefreshesTheDatabasesAfterInstallAndRemovalOnly)
{
    // udev is reloaded only where it runs; nowhere else is it touched.
    const bool udevRuns = QFileInfo(QStringLiteral("/run/udev/control")).exists();
    // One line per expected call, in call order, each ending in the newline echo writes.
    const QString refresh = QStringLiteral("update-mime-database /usr/share/mime\n"
                                           "update-desktop-database -q /usr/share/applications\n")
        + (udevRuns ? QStringLiteral("udevadm control --reload-rules\nudevadm trigger --subsystem-match=hidraw --action=change\n") : QString());
    const struct {
        const char* action;
        bool refreshes;
    } cases[] = {
        {"configure", true},     {"remove", true},          {"purge", true},         {"upgrade", false},
        {"failed-upgrade", false}, {"abort-install", false}, {"abort-upgrade", false}, {"disappear", false},
    };
    // Actions that end an install or removal refresh; upgrade steps, aborts and unknown actions
    // must exit 0 and call nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The calls file is removed before each action, so called() shows only that action's
        // calls.
        QFile::remove(calls());
        // The tools folder comes first in PATH, so its scripts are found before any real tool in
        // /usr/bin or /bin.
        const Finished finished = runScript(QString::fromLatin1(c.action), tools.path() + QStringLiteral(":/usr/bin:/bin"));
        EXPECT_EQ(finished.status, 0) << finished.output.toStdString();
        EXPECT_EQ(called(), c.refreshes ? refresh : QString());
    }
}

TEST_F(MaintainerScript, SucceedsWhereNoneOfItsToolsIsInstalled)
{
    const QTemporaryDir empty;
    for (const char* action : {"configure", "remove", "purge"}) {
        // An empty folder is the whole PATH, so the script must skip every tool quietly, with
        // status 0 and no output.
        const Finished finished = runScript(QString::fromLatin1(action), empty.path());
        EXPECT_EQ(finished.status, 0) << action << ": " << finished.output.toStdString();
        EXPECT_EQ(finished.output, QString()) << action;
    }
    // No tool ran, so the calls file was never written and called() gives an empty string.
    EXPECT_EQ(called(), QString());
}
