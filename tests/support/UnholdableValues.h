#pragma once

#include "codeplug/CodeplugModel.h"
#include "codeplug/ToneTables.h"

#include <QString>

#include <functional>
#include <vector>

namespace lt::test {

// Values a radio cannot hold, one of each kind, as a codeplug file of the
// right size may carry them: what a write must refuse, and where the main
// window shows the value when the user asks to go to it ("grid COLUMN,ROW",
// else the objectName of the options page's control).
struct UnholdableValue {
    const char* name;
    std::function<void(CodeplugModel&)> spoil;
    QString shownAt;
};

inline const std::vector<UnholdableValue>& UnholdableValues()
{
    static const std::vector<UnholdableValue> values = {
        {"ReceiveAboveBothBands", [](CodeplugModel& m) { m.channel(2).setRxFreq(966664950); }, QStringLiteral("grid 1,2")},
        {"InUseWithoutReceive", [](CodeplugModel& m) { m.channel(3).setRxFreq(0); }, QStringLiteral("grid 1,3")},
        {"TransmitAboveU", [](CodeplugModel& m) { m.channel(4).setTxFreq(470000001); }, QStringLiteral("grid 2,4")},
        {"ReceiveToneCode999", [](CodeplugModel& m) { m.channel(1).setRxTone(999, kToneDcsNormal); }, QStringLiteral("grid 3,1")},
        {"BusyLockThree", [](CodeplugModel& m) { m.channel(3).setChInfor_BusyFit(3); }, QStringLiteral("grid 8,3")},
        {"SideAOutsideBands", [](CodeplugModel& m) { m.vfoA().setRxFreq(500000000); }, QStringLiteral("eFr_Freq_A")},
        {"SquelchTen", [](CodeplugModel& m) { m.set(cp::SQL, 10); }, QStringLiteral("cbSQL")},
    };
    return values;
}

} // namespace lt::test
