#include "ui/AppLang.h"
#include "ui/MessageDialogs.h"
#include "ui/ModalSeam.h"
#include "ui/SizedMessageDialog.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace lt::test {
namespace {

// The title each kind of message box shows, read from the box as the user
// would see it come up.
using TitleOf = std::function<QString()>;

QString TitleOfShown(const std::function<void()>& show)
{
    QString title = QStringLiteral("<no box>");
    ModalHandlers handlers;
    handlers.dialog = [&title](QDialog& dialog) {
        title = dialog.windowTitle();
        return 0;
    };
    ModalHandlersGuard guard(handlers);
    show();
    return title;
}

struct Box {
    const char* kind;
    TitleOf title;
};

const Box kBoxes[] = {
    {"one-button message", [] { return TUserWarnDlg(nullptr).windowTitle(); }},
    {"OK/Cancel question", [] { return TMyWarnDlg_2(nullptr).windowTitle(); }},
    {"Yes/No/Cancel question", [] { return TMyWarnDlg_3(nullptr).windowTitle(); }},
    {"message sized to its text", [] { return TSizedMessageDlg(nullptr, QStringLiteral("m"), QStringLiteral("OK")).windowTitle(); }},
    {"system error", [] { return TitleOfShown([] { showSystemError(nullptr, QStringLiteral("m")); }); }},
    {"error report", [] { return TitleOfShown([] { reportErrors([] { throw std::runtime_error("m"); }); }); }},
};

// Every message box is titled with the program's name in the interface
// language, never with the executable's.
TEST(MessageTitles, EveryMessageBoxNamesTheProgramInTheInterfaceLanguage)
{
    const std::array<const char*, 3> names = {"LT-4402 Programming Software", "LT-4402 编程软件", "LT-4402 編程軟件"};
    for (const Box& box : kBoxes) {
        for (int type = 1; type <= 3; ++type) {
            AppLang().fSetLangType(type);
            EXPECT_EQ(box.title(), QString::fromUtf8(names[static_cast<std::size_t>(type - 1)])) << box.kind << ", language " << type;
        }
    }
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
