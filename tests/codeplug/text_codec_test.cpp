#include "codeplug/TextCodec.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

using namespace lt;

namespace {

QByteArray Bytes(std::initializer_list<uint8_t> bytes)
{
    QByteArray out;
    for (const uint8_t byte : bytes)
        out += static_cast<char>(byte);
    return out;
}

const char* NameOf(Charset charset)
{
    return charset == Charset::Big5 ? "Big5" : "GBK";
}

} // namespace

// Texts both ways: the codes come from the character sets' own tables, so
// every platform's converter must give these very bytes.
TEST(TextCodec, TextsAndTheirBytes)
{
    const struct {
        Charset charset;
        const char* utf8;
        QByteArray bytes;
    } cases[] = {
        {Charset::Gbk, "CH-001", QByteArrayLiteral("CH-001")},
        {Charset::Gbk, "\xe4\xb8\xad\xe6\x96\x87", Bytes({0xD6, 0xD0, 0xCE, 0xC4})},      // 中文
        {Charset::Gbk, "\xe4\xb8\xad\xe7\xbb\xa7" "7", Bytes({0xD6, 0xD0, 0xBC, 0xCC, '7'})}, // 中继7
        {Charset::Gbk, "\xe2\x82\xac", Bytes({0x80})},                                   // the euro sign's one byte
        {Charset::Gbk, "\xc3\xa9", Bytes({0xA8, 0xA6})},                                 // é among the pinyin letters
        {Charset::Gbk, "\xe7\xb9\x81", Bytes({0xB7, 0xB1})},                             // 繁 in GBK's extension
        {Charset::Big5, "\xe4\xb8\xad\xe6\x96\x87", Bytes({0xA4, 0xA4, 0xA4, 0xE5})},     // 中文
        {Charset::Big5, "\xe9\xab\x94", Bytes({0xC5, 0xE9})},                            // 體
        {Charset::Big5, "\xe2\x82\xac", Bytes({0xA3, 0xE1})},                            // the euro sign
        {Charset::Big5, "A\xe8\xae\x80", Bytes({'A', 0xC5, 0xAA})},                      // A讀
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        const EncodedText encoded = EncodeText(c.charset, text);
        EXPECT_EQ(encoded.bytes.toHex(' '), c.bytes.toHex(' ')) << NameOf(c.charset) << ' ' << c.utf8;
        EXPECT_TRUE(encoded.exact) << NameOf(c.charset) << ' ' << c.utf8;
        const DecodedText decoded = DecodeText(c.charset, c.bytes);
        EXPECT_EQ(decoded.text, text) << NameOf(c.charset) << ' ' << c.utf8;
        EXPECT_TRUE(decoded.exact) << NameOf(c.charset) << ' ' << c.utf8;
    }
}

TEST(TextCodec, CharactersWithoutACodeBecomeOneQuestionMarkEach)
{
    const struct {
        Charset charset;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {Charset::Gbk, QString::fromUtf8("a\xf0\x9f\x93\xbb" "b"), QByteArrayLiteral("a?b")}, // an emoji: one '?' for its two units
        {Charset::Gbk, QString(QChar(0xD800)) + QLatin1Char('x'), QByteArrayLiteral("?x")}, // an unpaired surrogate
        {Charset::Gbk, QString::fromUtf8("\xe0\xb8\x81"), QByteArrayLiteral("?")},           // Thai
        {Charset::Big5, QString::fromUtf8("\xc3\xa9\xe4\xb8\xad"), Bytes({'?', 0xA4, 0xA4})}, // é has no Big5 code
        {Charset::Big5, QString::fromUtf8("\xe8\xaf\xbb"), QByteArrayLiteral("?")},           // 读, Simplified only
    };
    for (const auto& c : cases) {
        const EncodedText encoded = EncodeText(c.charset, c.text);
        EXPECT_EQ(encoded.bytes.toHex(' '), c.bytes.toHex(' ')) << NameOf(c.charset) << ' ' << c.text.toStdString();
        EXPECT_FALSE(encoded.exact) << NameOf(c.charset) << ' ' << c.text.toStdString();
    }
}

TEST(TextCodec, BytesThatAreNoCharacter)
{
    const QChar bad = QChar::ReplacementCharacter;
    const struct {
        const char* name;
        Charset charset;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ASCII second byte stays a character", Charset::Gbk, Bytes({0x81, 0x7F, 'A'}), QString(bad) + QChar(0x7F) + QLatin1Char('A')},
        {"digit after a lead byte", Charset::Gbk, Bytes({0xD6, '0'}), QString(bad) + QLatin1Char('0')},
        {"lead byte at the end is left out", Charset::Gbk, Bytes({'A', 0xD6}), QStringLiteral("A")},
        {"pair outside Big5", Charset::Big5, Bytes({0x81, 0x80, 'B'}), QString(bad) + QLatin1Char('B')},
        {"Big5 lead before a digit", Charset::Big5, Bytes({0xA4, '1'}), QString(bad) + QLatin1Char('1')},
        {"Big5 lead byte at the end", Charset::Big5, Bytes({0xA4, 0xA4, 0xA4}), QString::fromUtf8("\xe4\xb8\xad")},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = DecodeText(c.charset, c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.name;
        EXPECT_FALSE(decoded.exact) << c.name;
    }
}

// Over every double-byte position: one that stands for a character gives
// back its own bytes, which is what keeps a stored name unchanged through
// an edit that does not touch it. Big5 alone has a few characters at two
// positions; their text still comes back the same.
TEST(TextCodec, EveryCharacterPositionRoundTrips)
{
    for (const Charset charset : {Charset::Gbk, Charset::Big5}) {
        int characters = 0;
        QStringList secondPositions;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const QByteArray bytes = Bytes({static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)});
                const DecodedText decoded = DecodeText(charset, bytes);
                if (!decoded.exact)
                    continue;
                ++characters;
                const EncodedText encoded = EncodeText(charset, decoded.text);
                ASSERT_TRUE(encoded.exact) << NameOf(charset) << ' ' << bytes.toHex().constData();
                ASSERT_EQ(DecodeText(charset, encoded.bytes).text, decoded.text) << NameOf(charset) << ' ' << bytes.toHex().constData();
                if (encoded.bytes != bytes)
                    secondPositions << QString::fromLatin1(bytes.toHex());
            }
        }
        // GBK fills nearly its whole code space; Big5 over 13000 characters
        // and its user-defined areas.
        EXPECT_GT(characters, charset == Charset::Gbk ? 23000 : 17000) << NameOf(charset);
        if (charset == Charset::Gbk)
            EXPECT_TRUE(secondPositions.isEmpty()) << secondPositions.join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_LT(secondPositions.size(), 20) << secondPositions.join(QLatin1Char(' ')).toStdString();
    }
}
