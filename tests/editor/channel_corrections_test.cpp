#include "channel_page_fixture.h"

#include "codeplug/TypedValues.h"
#include "codeplug/ValueEncodings.h"
#include "support/ModalScript.h"

#include <QSignalSpy>

#include <cstdint>
#include <random>
#include <vector>

using namespace lt;
using lt::test::ChannelPageTest;

namespace {

class ChannelCorrections : public ChannelPageTest {
protected:
    // Types a value into a cell of channel 5 and leaves the editor with
    // Enter; what the page said about it, if anything.
    QString typeInto(int column, const QString& text)
    {
        QSignalSpy said(page.get(), &ChannelPage::corrected);
        doubleClick(column, 5);
        QLineEdit* edit = column <= 2 ? freqEdit() : toneBox()->lineEdit();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
        QTest::keyClick(column <= 2 ? static_cast<QWidget*>(freqEdit()) : toneBox(), Qt::Key_Return);
        EXPECT_LE(said.count(), 1);
        return said.isEmpty() ? QString() : said.first().first().toString();
    }
};

// The radio's rules still clamp, round and drop what is typed; the page now
// says so, naming the cell, what was typed and what was stored, and stays
// silent where what was typed is what was stored.
TEST_F(ChannelCorrections, SaysWhatWasTypedAndWhatWasStored)
{
    struct Case {
        int column;
        const char* typed;
        const char* said; // nothing when the typed value was stored as it is
    };
    const std::vector<Case> cases = {
        {1, "500", "receive frequency of channel 5: typed \"500\", stored 470.00000"},
        {1, "100", "receive frequency of channel 5: typed \"100\", stored 136.00000"},
        {1, "300", "receive frequency of channel 5: typed \"300\", stored 174.00000"},
        {1, "440.00049", "receive frequency of channel 5: typed \"440.00049\", stored 440.00000"},
        {1, "5", "receive frequency of channel 5: typed \"5\", stored 136.00000"},
        {1, "438.5", ""},
        {1, "438.12500", ""},
        {1, "145", ""},
        {2, "175", "transmit frequency of channel 5: typed \"175\", stored 174.00000"},
        {2, "0", ""},
        {2, "", ""},
        {2, "145.0125", ""},
        {3, "300.0", "decode tone of channel 5: typed \"300.0\", stored 145.0"},
        {3, "12.34", "decode tone of channel 5: typed \"12.34\", stored 123.4"},
        {3, "88.5", ""},
        {3, "67", ""},
        {3, "D023N", ""},
        {4, "D999N", "encode tone of channel 5: typed \"D999N\", stored D023N"},
        {4, "", ""},
        {3, "", ""},
    };
    useChannel(5, 438000000);
    program.model.channel(5).setRxTone(1450, kToneCtcss);
    page->StringGridUpdateRow(5);
    for (const Case& c : cases)
        EXPECT_EQ(typeInto(c.column, QString::fromLatin1(c.typed)).toStdString(), c.said) << "column " << c.column << " " << c.typed;
}

// A text the conversion cannot read is reported as an error and stores
// nothing, so nothing is said about a stored value.
TEST_F(ChannelCorrections, AFrequencyThatIsNoNumberIsNoCorrection)
{
    lt::test::ModalScript errors;
    useChannel(5, 438000000);
    EXPECT_TRUE(typeInto(1, QStringLiteral("438.")).isEmpty());
    EXPECT_EQ(program.model.channel(5).RxFreq(), 438000000u);
    EXPECT_EQ(errors.errors.size(), 1);
}

TEST_F(ChannelCorrections, SaidInTheInterfaceLanguage)
{
    useChannel(5, 438000000);
    AppLang().SetInterfaceLanguage(1);
    EXPECT_EQ(typeInto(1, QStringLiteral("500")).toStdString(), "信道 5的接收频率：输入“500”，已存为 470.00000");
    AppLang().SetInterfaceLanguage(2);
    EXPECT_EQ(typeInto(2, QStringLiteral("480")).toStdString(), "信道 5的發射頻率：輸入“480”，已存為 470.00000");
    AppLang().SetInterfaceLanguage(0);
}

// Over many random frequencies: a text says the stored value exactly when the
// value it names is the value kept, whatever trailing zeros it carries.
TEST(TypedValues, ATextSaysAFrequencyOnlyWhenItNamesItExactly)
{
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<uint32_t> hzOf(0, 999999999);
    std::uniform_int_distribution<int> zeros(0, 3);
    for (int i = 0; i < 2000; ++i) {
        const uint32_t hz = hzOf(random);
        const QString exact = QStringLiteral("%1.%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'))
                              + QString(zeros(random), QLatin1Char('0'));
        ASSERT_TRUE(TextSaysFrequency(exact, hz)) << "seed " << seed << ": " << exact.toStdString();
        ASSERT_FALSE(TextSaysFrequency(exact, hz + 1)) << "seed " << seed << ": " << exact.toStdString();
        ASSERT_FALSE(TextSaysFrequency(exact + QLatin1Char('1'), hz)) << "seed " << seed << ": " << exact.toStdString();
        // The text the grid shows for a stored value says it, when the value
        // is one the grid can store (a multiple of 500 Hz).
        const uint32_t stored = hz - hz % 500;
        ASSERT_TRUE(TextSaysFrequency(FreqToText(stored), stored)) << "seed " << seed << ": " << stored;
    }
    for (const char* notExact : {"", ".", ".5", "14x.5", "1e3", "-1", " 438", "438 ", "４３８"})
        EXPECT_FALSE(TextSaysFrequency(QString::fromUtf8(notExact), 438000000)) << notExact;
}

} // namespace
