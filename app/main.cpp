/*
 * Starts the program. It answers help or version requests before any application object exists,
 * then loads the saved state, builds one radio link and transfer environment for the whole run,
 * registers the codeplug and service operations, and shows the main window. The recovery keeper
 * offers its restore before the files named on the command line are opened. Once the event loop
 * ends, the recovery copy is discarded and the configuration written. All of this runs inside
 * reportErrors.
 */
#include "app/AdminCommands.h"
#include "app/HelpAndVersion.h"
#include "app/MainWindow.h"
#include "app/RecoveryKeeper.h"
#include "app/StartUp.h"
#include "app/StatusNotices.h"
#include "hid/HidBackendFactory.h"
#include "hid/HidLink.h"
#include "hid/TransferClock.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "program/ProgramVersion.h"
#include "program/RecoveryCopy.h"
#include "transfer/CodeplugOperations.h"
#include "transfer/ServiceOperations.h"
#include "transfer/TransferEnvironment.h"
#include "ui/Application.h"
#include "ui/ModalSeam.h"

#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    {
        QTextStream out(stdout);
        // Help and version are answered before the application object is built, and the stream is
        // gone by then.
        if (const auto status = lt::AnswerHelpOrVersion(argc, argv, out))
            return *status;
    }
    lt::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lt4402"));
    QApplication::setApplicationVersion(lt::ProgramVersion());
    QApplication::setApplicationDisplayName(QString());

    auto program = std::make_unique<lt::Program>();
    const QString configPath = lt::ConfigFilePath();
    int status = 0;
    lt::reportErrors([&] {
        lt::LoadProgramState(*program, configPath);

        // One link to the radio for the whole run, shared by every transfer.
        const std::unique_ptr<lt::HidBackend> backend = lt::createProgramHidBackend();
        lt::HidLink link(*backend);
        lt::QtTransferClock clock;
        lt::TransferEnvironment transfers(*backend, link, clock);
        const lt::ProgramTransferEnvironment installed(transfers);
        lt::RegisterCodeplugOperations(transfers.operations, *program);
        lt::RegisterServiceOperations(transfers.operations, *program);

        // Objects in this block are destroyed in reverse order, so the window, the recovery keeper
        // and the notices go before the transfer environment, the link and the backend they use.
        lt::TForm1 window(*program, configPath);
        lt::InstallAdminCommands(window, transfers);
        window.FullRefresh();
        lt::RecoveryKeeper recovery(window, clock, lt::RecoveryCopyPath());
        const lt::StatusNotices notices(window, clock);
        window.show();
        recovery.offerRestore();
        window.OpenArguments(QCoreApplication::arguments());
        status = app.exec();
        // The recovery copy is discarded only after the event loop has returned, and the
        // configuration is then written from the window.
        recovery.discard();
        window.WriteConfiguration();
    });
    return status;
}
