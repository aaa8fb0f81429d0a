/*
 * Turns a codeplug model into readable output: a JSON object, a text listing, and the single-field
 * text that the codeplug comparison also uses. Both dumps walk the field table in order, keeping
 * reserved fields only when they hold a nonzero byte. Channels, frequency-mode sides and the
 * address book get their own treatment instead of a raw field value. Only channels and
 * address-book entries the model marks used are listed, and texts are decoded as GBK.
 */
#include "codeplug/CodeplugDump.h"

#include "codeplug/CodeplugModel.h"
#include "codeplug/TextCodec.h"
#include "codeplug/ValueEncodings.h"

#include <QJsonArray>

#include <algorithm>

namespace lt {

namespace {

bool allZero(std::span<const uint8_t> bytes)
{
    // True for an empty span as well.
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

QString hex(std::span<const uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())).toHex(' ');
}

QString mhz(uint32_t hz)
{
    // Hertz as megahertz with six decimals, e.g. 145500000 gives "145.500000".
    return QString::number(hz / 1e6, 'f', 6);
}

// The fields of a channel record (or frequency-mode side) by name.
QJsonObject recordJson(const ChannelRecord& r, bool withName)
{
    QJsonObject o;
    o[QStringLiteral("RxFreq")] = static_cast<qint64>(r.RxFreq());
    o[QStringLiteral("TxFreq")] = static_cast<qint64>(r.TxFreq());
    // Each tone is kept both as its shown text and as the raw code and type behind it.
    o[QStringLiteral("RxTone")] = ToneToText(r.RxToneCode(), r.RxToneType());
    o[QStringLiteral("RxToneCode")] = r.RxToneCode();
    o[QStringLiteral("RxToneType")] = r.RxToneType();
    o[QStringLiteral("TxTone")] = ToneToText(r.TxToneCode(), r.TxToneType());
    o[QStringLiteral("TxToneCode")] = r.TxToneCode();
    o[QStringLiteral("TxToneType")] = r.TxToneType();
    o[QStringLiteral("Ch_SquelchMode")] = r.Ch_SquelchMode();
    o[QStringLiteral("ChInfor_BusyFit")] = r.ChInfor_BusyFit();
    o[QStringLiteral("ChInfor_Dtmf")] = r.ChInfor_Dtmf();
    o[QStringLiteral("ChInfor_Comp")] = r.ChInfor_Comp();
    o[QStringLiteral("ChInfor_JiaMi")] = r.ChInfor_JiaMi();
    o[QStringLiteral("ChInfor_Bandwidth")] = r.ChInfor_Bandwidth();
    o[QStringLiteral("ChInfor_Pow")] = r.ChInfor_Pow();
    o[QStringLiteral("ChInfor_SCN")] = r.ChInfor_SCN();
    o[QStringLiteral("ChInfor_Scr")] = r.ChInfor_Scr();
    o[QStringLiteral("OffsetDir")] = r.OffsetDir();
    // Frequency-mode sides have no name, so their callers pass false.
    if (withName)
        o[QStringLiteral("ChName")] = DecodeGbk(r.ChName());
    return o;
}

QJsonValue fieldJson(const CodeplugModel& model, const cp::Field& field)
{
    // Bytes and Reserved fields, and any kind not listed, fall through to hex.
    switch (field.kind) {
    case cp::FieldKind::Number:
        return static_cast<qint64>(model.get(field));
    case cp::FieldKind::Text:
        return DecodeGbk(model.text(field));
    case cp::FieldKind::Digits:
        return CodesToDtmf(model.digitCodes(field));
    case cp::FieldKind::Bytes:
    case cp::FieldKind::Reserved:
        break;
    }
    return hex(model.bytes(field));
}

QString recordLine(const ChannelRecord& r)
{
    // The first arg() fills %1 to %6 with strings; each later arg() fills the lowest placeholder
    // still left, %7 to %11 in turn.
    return QStringLiteral("Rx %1 Tx %2 decode %3 encode %4 power %5 %6 busy %7 comp %8 special-DCS %9 scrambler %10 offset-dir %11")
        .arg(FreqToText(r.RxFreq()), FreqToText(r.TxFreq()), ToneToText(r.RxToneCode(), r.RxToneType()),
             ToneToText(r.TxToneCode(), r.TxToneType()), r.ChInfor_Pow() ? QStringLiteral("high") : QStringLiteral("low"),
             r.ChInfor_Bandwidth() ? QStringLiteral("wide") : QStringLiteral("narrow"))
        .arg(r.ChInfor_BusyFit())
        .arg(r.ChInfor_Comp())
        .arg(r.ChInfor_JiaMi())
        .arg(r.ChInfor_Scr())
        .arg(r.OffsetDir());
}

QJsonArray addressBookJson(const CodeplugModel& model)
{
    QJsonArray book;
    const auto bytes = model.bytes(cp::AddrBook);
    // Entry 0 is never listed; the loop starts at 1.
    for (int i = 1; i < cp::addr::kEntries; ++i) {
        if (!model.IsAddrBookEntryUsed(i))
            continue;
        const uint8_t* entry = bytes.data() + static_cast<std::size_t>(i) * cp::addr::kSize;
        // The digit count is capped at 10, so a larger stored count cannot read past the ID codes.
        const int count = std::min<int>(entry[cp::addr::IdCount], 10);
        QByteArray name(reinterpret_cast<const char*>(entry + cp::addr::Name), 6);
        // The name is at most 6 bytes and ends at its first zero byte, if any.
        name.truncate(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
        QJsonObject o;
        o[QStringLiteral("entry")] = i;
        o[QStringLiteral("D_AddrBook_id")] = CodesToDtmf(entry + cp::addr::Id, count);
        o[QStringLiteral("D_AddrBook_name")] = DecodeGbk(name);
        book.append(o);
    }
    return book;
}

} // namespace

QString DecodeGbk(const QByteArray& bytes)
{
    return DecodeText(Charset::Gbk, bytes).text;
}

QString FieldValueText(const CodeplugModel& model, const cp::Field& field)
{
    const QJsonValue value = fieldJson(model, field);
    // Numbers come back as their integer text; texts are quoted, while hex bytes are left bare.
    if (!value.isString())
        return QString::number(value.toInteger());
    return field.kind == cp::FieldKind::Bytes ? value.toString() : QLatin1Char('"') + value.toString() + QLatin1Char('"');
}

QJsonObject DumpCodeplugJson(const CodeplugModel& model)
{
    QJsonObject fields;
    for (const cp::Field& field : cp::kAllFields) {
        // A reserved field appears only when some byte is nonzero, keyed by its offset, since it
        // has no name of its own.
        if (field.kind == cp::FieldKind::Reserved) {
            if (!allZero(model.bytes(field)))
                fields[QStringLiteral("reserved@%1").arg(field.offset)] = hex(model.bytes(field));
            continue;
        }
        // These four fields are left out of "fields" and given their own sections below.
        if (field.offset == cp::Channels.offset || field.offset == cp::VfoA.offset
            || field.offset == cp::VfoB.offset || field.offset == cp::AddrBook.offset)
            continue;
        fields[QLatin1String(field.name)] = fieldJson(model, field);
    }
    QJsonArray channels;
    for (int n = 1; n <= cp::kChannelCount; ++n) {
        if (!model.IsChannelUsed(n))
            continue;
        QJsonObject channel = recordJson(model.channel(n), true);
        channel[QStringLiteral("channel")] = n;
        channels.append(channel);
    }
    QJsonObject dump;
    dump[QStringLiteral("fields")] = fields;
    dump[QStringLiteral("vfoA")] = recordJson(model.vfoA(), false);
    dump[QStringLiteral("vfoB")] = recordJson(model.vfoB(), false);
    dump[QStringLiteral("addressBook")] = addressBookJson(model);
    dump[QStringLiteral("channels")] = channels;
    return dump;
}

QString DumpCodeplugText(const CodeplugModel& model)
{
    QString out;
    const auto line = [&out](const QString& name, const QString& value) { out += name + QStringLiteral(": ") + value + QLatin1Char('\n'); };
    // Built once up front so the address-book line can give its count and then list each entry
    // beneath it.
    const QJsonArray book = addressBookJson(model);
    for (const cp::Field& field : cp::kAllFields) {
        if (field.kind == cp::FieldKind::Reserved) {
            if (!allZero(model.bytes(field)))
                line(QStringLiteral("reserved@%1").arg(field.offset), hex(model.bytes(field)));
        } else if (field.offset == cp::Channels.offset) {
            // Channel details go in the table after the field lines, so only the used count
            // appears here.
            line(QLatin1String(field.name), QStringLiteral("%1 in use (table below)").arg(model.UsedChannelCount()));
        } else if (field.offset == cp::VfoA.offset) {
            line(QLatin1String(field.name), recordLine(model.vfoA()));
        } else if (field.offset == cp::VfoB.offset) {
            line(QLatin1String(field.name), recordLine(model.vfoB()));
        } else if (field.offset == cp::AddrBook.offset) {
            line(QLatin1String(field.name), QStringLiteral("%1 entries in use").arg(book.size()));
            for (const QJsonValue& entry : book) {
                const QJsonObject o = entry.toObject();
                line(QStringLiteral("  entry %1").arg(o[QStringLiteral("entry")].toInt()),
                     o[QStringLiteral("D_AddrBook_id")].toString() + QLatin1Char(' ') + o[QStringLiteral("D_AddrBook_name")].toString());
            }
        } else {
            line(QLatin1String(field.name), FieldValueText(model, field));
        }
    }

    out += QLatin1Char('\n');
    const auto row = [](const QStringList& cells) {
        // Thirteen widths for fourteen header cells: the last cell, the name, is appended
        // unpadded.
        constexpr int widths[] = {4, 11, 11, 7, 7, 5, 6, 4, 4, 4, 4, 4, 3};
        QString text;
        for (int i = 0; i < cells.size(); ++i)
            text += i < static_cast<int>(std::size(widths)) ? cells[i].leftJustified(widths[i]) + QLatin1Char(' ') : cells[i];
        return text + QLatin1Char('\n');
    };
    out += row({QStringLiteral("No"), QStringLiteral("RxFreq"), QStringLiteral("TxFreq"), QStringLiteral("Decode"),
                QStringLiteral("Encode"), QStringLiteral("Power"), QStringLiteral("Band"), QStringLiteral("Scan"),
                QStringLiteral("Sql"), QStringLiteral("Busy"), QStringLiteral("DTMF"), QStringLiteral("Comp"),
                QStringLiteral("Scr"), QStringLiteral("Name")});
    // Rows list only used channels, in channel order.
    for (int n = 1; n <= cp::kChannelCount; ++n) {
        if (!model.IsChannelUsed(n))
            continue;
        const ChannelRecord r = model.channel(n);
        out += row({QString::number(n), mhz(r.RxFreq()), mhz(r.TxFreq()), ToneToText(r.RxToneCode(), r.RxToneType()),
                    ToneToText(r.TxToneCode(), r.TxToneType()), r.ChInfor_Pow() ? QStringLiteral("High") : QStringLiteral("Low"),
                    r.ChInfor_Bandwidth() ? QStringLiteral("Wide") : QStringLiteral("Narrow"),
                    r.ChInfor_SCN() ? QStringLiteral("Add") : QStringLiteral("Del"), QString::number(r.Ch_SquelchMode()),
                    QString::number(r.ChInfor_BusyFit()), QString::number(r.ChInfor_Dtmf()), QString::number(r.ChInfor_Comp()),
                    QString::number(r.ChInfor_Scr()), DecodeGbk(r.ChName())});
    }
    return out;
}

} // namespace lt
