#pragma once

#include "cli_processes.h"
#include "cli_rig.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lt {

// The real lt4402-cli against a real lt4402-emu over TCP, each in its own
// process, with the data folder in a temporary folder.
class CliEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString address = emulator_.start({QStringLiteral("--sample")});
        ASSERT_FALSE(address.isEmpty());
        device_ = QStringLiteral("tcp:") + address;
    }

    void TearDown() override { test::RemoveNamesThatAreNoText(dir_.path()); }

    test::CliResult cli(const QStringList& arguments) { return test::RunCliProcess(QDir(dir_.path()), arguments); }

    // lt4402-cli started by a shell script, which can hand it arguments that
    // are no valid text: "$0" is the tool, "$1" the device.
    test::CliResult shell(const QString& script)
    {
        return test::RunProcess(QDir(dir_.path()), QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), script, QStringLiteral(LT_CLI_PATH), device_});
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    test::EmulatorProcess emulator_;
    QString device_;
};

} // namespace lt
