#include "transferui/WriteGuard.h"

#include "codeplug/CodeplugModel.h"
#include "codeplug/PasswordRecord.h"
#include "codeplug/RadioValueCheck.h"
#include "codeplug/TextEntryRules.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/SizedMessageDialog.h"
#include "ui/ValueProblemLines.h"

namespace lt {

namespace {
constexpr int kOk = 153;
constexpr int kYes = 198;
constexpr int kNo = 199;
constexpr int kSetRadioNewPassword = 257;

// A password may come from a file made on another desk: the user is to see
// the very password the radio would ask for from now on.
bool ConfirmNewPassword(const QByteArray& password, QWidget* owner)
{
    if (!PasswordCanBeTyped(password)) {
        ShowSizedMessage(owner, AddedText(Added::UntypeablePassword).arg(QuotedStoredText(password), MainText(kSetRadioNewPassword)));
        return false;
    }
    const QString question = password.isEmpty() ? AddedText(Added::RemovePasswordQuestion)
                                                 : AddedText(Added::ChangePasswordQuestion).arg(FromGbk(password));
    return AskSizedDefaultNo(owner, question, MainText(kYes), MainText(kNo));
}

// True when there is nothing a radio cannot hold.
bool RadioCanHoldAll(const CodeplugModel& model, QWidget* owner, const std::function<void(const DifferencePlace&)>& goTo)
{
    const std::vector<ValueProblem> problems = CheckRadioValues(model);
    if (problems.empty())
        return true;
    const QString message = AddedText(Added::WriteRefusedValues) + QLatin1Char('\n') + ValueProblemLines(problems);
    if (!goTo) {
        ShowSizedMessage(owner, message);
        return false;
    }
    if (AskSizedOkCancel(owner, message, AddedText(Added::GoToFirstProblem), MainText(kOk)))
        goTo(problems.front().place);
    return false;
}

} // namespace

bool ConfirmCodeplugWrite(const CodeplugModel& model, QWidget* owner, const std::function<void(const DifferencePlace&)>& goTo)
{
    if (!RadioCanHoldAll(model, owner, goTo))
        return false;
    if (model.get(cp::WriteWithNewPD) != 0 && !ConfirmNewPassword(model.text(cp::NewPassword), owner))
        return false;
    return true;
}

} // namespace lt
