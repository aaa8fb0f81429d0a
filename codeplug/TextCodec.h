#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace lt {

// The radio's character sets: GBK for every text it stores, Big5 for the
// Traditional Chinese interface. Every conversion goes through these two
// calls, so each platform can bring its own converter (one file per
// platform); both give the same bytes and characters for every code the two
// sets define.
enum class Charset { Gbk, Big5 };

struct EncodedText {
    QByteArray bytes; // a character without a code becomes '?'
    bool exact = true; // every character had a code
};

struct DecodedText {
    QString text; // a byte sequence that is no character becomes U+FFFD; an unfinished one at the end is left out
    bool exact = true; // every byte belonged to a character
};

EncodedText EncodeText(Charset charset, QStringView text);
DecodedText DecodeText(Charset charset, QByteArrayView bytes);

} // namespace lt
