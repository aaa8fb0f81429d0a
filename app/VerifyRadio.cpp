/*
 * Verifies the radio by reading its codeplug into a throwaway Program, comparing the image read
 * with the one writing the real program would send, and reporting the differences in a message.
 * VerifyRadio runs the transfer dialog and the comparison, and VerifyReport turns the shown
 * differences into the message text.
 */
#include "app/VerifyRadio.h"

#include "program/Program.h"
#include "transfer/CodeplugOperations.h"
#include "transfer/TransferEnvironment.h"
#include "transferui/TProgramDialog.h"
#include "ui/AddedTexts.h"
#include "ui/ModalSeam.h"
#include "ui/SizedMessageDialog.h"

#include <memory>

namespace lt {

QString VerifyReport(const std::vector<ShownDifference>& differences, int maxLines)
{
    if (differences.empty())
        return AddedText(Added::RadioMatches);
    QStringList lines;
    for (const ShownDifference& difference : differences)
        lines << AddedText(Added::FieldDiffers).arg(ShownName(difference), difference.first, difference.second);
    return AddedText(Added::RadioDiffers) + QLatin1Char('\n') + MessageLines(lines, maxLines);
}

std::optional<std::vector<FieldDifference>> VerifyRadio(TransferEnvironment& env, Program& program, QWidget* owner)
{
    // The scratch program takes the real program's settings, bands and entered password on top of
    // defaults, so the read can proceed while the real model stays untouched.
    auto scratch = std::make_unique<Program>();
    scratch->settings = program.settings;
    scratch->model.bands = program.model.bands;
    scratch->model.SetCodeplugDefaults();
    scratch->model.setText(cp::EnteredPassword, program.model.text(cp::EnteredPassword));

    env.state.TransferOperation = op::Codeplug;
    env.state.direction = kDirectionRead;
    Read routine(*scratch);
    bool succeeded = false;
    {
        TProgramDialog dialog(env, *scratch, routine, owner);
        dialog.setWindowTitle(AddedText(Added::VerifyRadio));
        execModal(dialog);
        succeeded = dialog.succeeded();
    }
    if (!succeeded)
        return std::nullopt;

    std::vector<FieldDifference> differences = CompareRadioImages(ImageToWrite(program.model), scratch->image);
    ShowSizedMessage(owner, VerifyReport(WithoutRepeats(ShowDifferences(differences, program.model, scratch->model))));
    return differences;
}

} // namespace lt
