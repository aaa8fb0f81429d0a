/*
 * Checks that the manual pages under docs/man agree with what each program prints for --help. Each
 * program is run with --help in an empty temporary folder, and its output is parsed into sets of
 * option names, verbs and exit statuses. These are compared with the entries under the matching
 * .SH sections of the page's roff source. Sets are compared as sorted, space-joined strings, so a
 * mismatch prints both full lists in the failure message.
 */
#include "cli/cli_processes.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lt;

namespace {

using Names = QSet<QString>;

std::string shown(const Names& names)
{
    // QSet has no order, so the names are sorted before joining; otherwise two equal sets could
    // print differently and compare unequal as strings.
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted.join(QLatin1Char(' ')).toStdString();
}

// A manual page's source, its roff escapes for dashes and fonts undone.
QStringList manualLines(const char* page)
{
    // The page is read from the source tree through LT_SOURCE_DIR. A page that cannot be opened
    // gives an empty list, which yields empty sets, so the comparisons fail instead of crashing.
    QFile file(QStringLiteral(LT_SOURCE_DIR "/docs/man/") + QString::fromLatin1(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // In roff, "\-" is a plain hyphen, so undoing it lets option names read as "--version".
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // This removes the font switches \fB, \fI, \fR and \fP, which would otherwise split or prefix
    // option and verb names.
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    return text.split(QLatin1Char('\n'));
}

// The lines that name the entries of a section: each one after ".TP".
QStringList manualEntries(const QStringList& lines, const QString& section)
{
    QStringList entries;
    // A ".SH" line switches sections. Its title, with quotes removed, must equal the wanted name
    // exactly, so `.SH "EXIT STATUS"` matches "EXIT STATUS". Each line following a ".TP" in that
    // section is taken without its first space-separated word, so ".B --version" gives
    // "--version". A ".TP" on the last line adds nothing.
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral(".SH ")))
            inSection = lines[i].mid(4).remove(QLatin1Char('"')) == section;
        else if (inSection && lines[i] == QStringLiteral(".TP") && i + 1 < lines.size())
            entries << lines[i + 1].section(QLatin1Char(' '), 1).remove(QLatin1Char('"')).simplified();
    }
    return entries;
}

// -x and --long-name options in the text.
Names optionsIn(const QString& text)
{
    Names options;
    // An option must start the text or follow whitespace or a comma, so the hyphen inside
    // "read-only" is not taken. Only lowercase letters and hyphens are captured: "-h, --help."
    // gives "-h" and "--help".
    static const QRegularExpression option(QStringLiteral(R"((?:^|[\s,])(--?[a-z][a-z-]*))"));
    for (const auto& match : option.globalMatch(text))
        options << match.captured(1);
    return options;
}

Names manualOptions(const char* page)
{
    // The options of every entry in the OPTIONS section are merged into one set.
    Names options;
    for (const QString& entry : manualEntries(manualLines(page), QStringLiteral("OPTIONS")))
        options += optionsIn(entry);
    return options;
}

// The help's option list: the lines of its "Options:" part (and the lines
// the emulator adds after it) that begin with an option. On Windows the help
// option also answers to "-?", which no manual page of this system names.
Names helpOptions(const QString& help)
{
    Names options;
    // This matches lines indented by exactly two spaces that begin with one or more options joined
    // by ", ". Only that leading list goes to optionsIn, so options mentioned in descriptions are
    // not counted. "-?" is allowed in the list, but optionsIn needs a letter after the dash, so it
    // is dropped.
    static const QRegularExpression line(QStringLiteral(R"(^  ((?:(?:-\?|--?[a-z][a-z-]*)(?:, )?)+))"), QRegularExpression::MultilineOption);
    for (const auto& match : line.globalMatch(help))
        options += optionsIn(match.captured(1));
    return options;
}

QString help(const char* executable)
{
    // The program runs with a fresh temporary folder as its working directory, and only its
    // standard output is kept.
    const QTemporaryDir folder;
    return test::RunProcess(QDir(folder.path()), QString::fromUtf8(executable), {QStringLiteral("--help")}).out;
}

// The text between a heading line of the help and the next empty line.
QStringList helpPart(const QString& help, const QString& heading)
{
    const QStringList lines = help.split(QLatin1Char('\n'));
    // The heading must equal a whole line. If it is absent, the part is empty. Otherwise the part
    // ends at the first empty line or at the end of the text.
    const qsizetype start = lines.indexOf(heading);
    if (start < 0)
        return {};
    QStringList part;
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        part << lines[i];
    return part;
}

} // namespace

TEST(ManualPages, ListTheOptionsTheHelpLists)
{
    const struct {
        const char* executable;
        const char* page;
    } cases[] = {
        {LT_PROGRAM_PATH, "lt4402.1"},
        {LT_CLI_PATH, "lt4402-cli.1"},
        {LT_EMU_PATH, "lt4402-emu.1"},
    };
    // Each program's help is compared with its own page, and SCOPED_TRACE labels any failure with
    // the page name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const Names fromHelp = helpOptions(help(c.executable));
        // Requiring --version shows that the help was parsed at all, so two empty sets cannot pass
        // the comparison below.
        EXPECT_TRUE(fromHelp.contains(QStringLiteral("--version")));
        EXPECT_EQ(shown(manualOptions(c.page)), shown(fromHelp));
    }
}

TEST(ManualPages, TheCommandLineToolsPageListsTheVerbsAndExitStatusesOfItsHelp)
{
    const QString text = help(LT_CLI_PATH);

    Names helpVerbs;
    for (const QString& line : helpPart(text, QStringLiteral("Verbs:"))) {
        // Lines indented by three or more spaces continue a description. Only the other lines add
        // their first word as a verb.
        if (!line.startsWith(QStringLiteral("   ")))
            helpVerbs << line.simplified().section(QLatin1Char(' '), 0, 0);
    }
    Names manualVerbs;
    for (const QString& entry : manualEntries(manualLines("lt4402-cli.1"), QStringLiteral("VERBS")))
        manualVerbs << entry.section(QLatin1Char(' '), 0, 0);
    // The lower bound keeps a broken parse from passing with two small, equal sets.
    EXPECT_GE(helpVerbs.size(), 10) << shown(helpVerbs);
    EXPECT_EQ(shown(manualVerbs), shown(helpVerbs));

    Names helpStatuses;
    // The status text runs from the "Exit status:" heading to the next blank line.
    const QString statusText = text.mid(text.indexOf(QStringLiteral("Exit status:"))).section(QStringLiteral("\n\n"), 0, 0);
    // A status is a run of digits followed by a space, after a colon or comma and whitespace.
    // "Exit status: 0 ok, 1 failed" gives "0" and "1".
    static const QRegularExpression status(QStringLiteral(R"((?:^|[:,]\s+)(\d+) )"));
    for (const auto& match : status.globalMatch(statusText))
        helpStatuses << match.captured(1);
    Names manualStatuses;
    for (const QString& entry : manualEntries(manualLines("lt4402-cli.1"), QStringLiteral("EXIT STATUS")))
        manualStatuses << entry;
    EXPECT_GE(helpStatuses.size(), 8) << shown(helpStatuses);
    EXPECT_EQ(shown(manualStatuses), shown(helpStatuses));
}
