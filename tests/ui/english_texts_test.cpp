#include "admin/CustomerIdTexts.h"
#include "calibrationui/AdjustmentCaptions.h"
#include "calibrationui/AdjustmentTexts.h"
#include "transferui/TransferTexts.h"
#include "transferui/UpdateTexts.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

struct Table {
    const char* name;
    const TextTable& (*table)();
};

const Table kTables[] = {
    {"main window", MainTextTable},
    {"added texts", AddedTextTable},
    {"calibration editor", AdjustmentTextTable},
    {"calibration editor captions", AdjustmentCaptionTable},
    {"transfer dialog", TransferTextTable},
    {"update dialog", UpdateTextTable},
    {"customer-ID dialog", CustomerIdTextTable},
};

// The misspellings the English texts once carried, each with its fix; none may
// come back, in any table, as a word of its own.
TEST(EnglishTexts, CarryNoneOfTheOldMisspellings)
{
    static const QRegularExpression misspelt(QStringLiteral("\\b(Cannel|Clcok|Selete|Manu|V0X)\\b"));
    for (const Table& t : kTables) {
        for (const char* text : t.table().english) {
            const QString english = QString::fromUtf8(text);
            EXPECT_FALSE(misspelt.match(english).hasMatch()) << t.name << ": " << text;
        }
    }
}

// The fixed wordings where the windows show them, in English only: the
// Chinese tables keep their texts.
TEST(EnglishTexts, ShowTheFixedWordingsAndLeaveChineseAlone)
{
    const struct {
        int entry;
        const char* english;
        const char* simplified;
    } fixes[] = {{66, "Clock", "时钟"}, {118, "Manual", "手动"}, {142, "Manual", "手动"}, {154, "Cancel", "取消"}, {239, "Call Select", "呼叫选择"}};
    for (const auto& fix : fixes) {
        AppLang().fSetLangType(1);
        EXPECT_EQ(MainText(fix.entry), QString::fromUtf8(fix.english)) << fix.entry;
        AppLang().fSetLangType(2);
        EXPECT_EQ(MainText(fix.entry), QString::fromUtf8(fix.simplified)) << fix.entry;
    }
    AppLang().fSetLangType(1);
    EXPECT_EQ(AdjustmentCaptionText(AdjustmentCaption::VoxLevel1), QStringLiteral("VOX-1"));
    AppLang().fSetLangType(2);
    EXPECT_EQ(AdjustmentCaptionText(AdjustmentCaption::VoxLevel1), QStringLiteral("V0X-1"));
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
