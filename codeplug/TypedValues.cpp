#include "codeplug/TypedValues.h"

#include "codeplug/ValueEncodings.h"

#include <QRegularExpression>

#include <optional>

namespace lt {

namespace {

constexpr int kHzDecimals = 6;   // hertz in a megahertz text
constexpr int kTenthDecimals = 1; // tenths of a hertz in a tone text
// More whole digits than any typed value has; keeps the value within 64 bits.
constexpr qsizetype kMaxWholeDigits = 12;

// The value of a plain decimal text in units of 10^-decimals, when it has no
// non-zero digit beyond them.
std::optional<uint64_t> ExactDecimal(const QString& text, int decimals)
{
    static const QRegularExpression decimal(QStringLiteral("^([0-9]+)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch() || match.capturedLength(1) > kMaxWholeDigits)
        return std::nullopt;
    QString fraction = match.captured(2);
    while (fraction.size() > decimals) {
        if (fraction.back() != QLatin1Char('0'))
            return std::nullopt;
        fraction.chop(1);
    }
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    uint64_t value = match.captured(1).toULongLong();
    for (int i = 0; i < decimals; ++i)
        value *= 10;
    return value + fraction.toULongLong();
}

} // namespace

bool TextSaysFrequency(const QString& text, uint32_t hz)
{
    return ExactDecimal(text, kHzDecimals) == uint64_t{hz};
}

bool TextSaysTone(const QString& text, const Tone& tone)
{
    switch (tone.type) {
    case kToneNone:
        return text.isEmpty() || text == ToneToText(tone);
    case kToneCtcss:
        return ExactDecimal(text, kTenthDecimals) == uint64_t{tone.code};
    default:
        return text == ToneToText(tone);
    }
}

} // namespace lt
