#include "codeplug/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace lt {

namespace {

const char* codecName(Charset charset)
{
    return charset == Charset::Big5 ? "Big5" : "GBK";
}

} // namespace

EncodedText EncodeText(Charset charset, QStringView text)
{
    QStringEncoder encoder(codecName(charset), QStringConverter::Flag::Stateless);
    EncodedText encoded;
    encoded.bytes = encoder.encode(text);
    encoded.exact = !encoder.hasError();
    return encoded;
}

DecodedText DecodeText(Charset charset, QByteArrayView bytes)
{
    QStringDecoder decoder(codecName(charset), QStringConverter::Flag::Stateless);
    DecodedText decoded;
    decoded.text = decoder.decode(bytes);
    decoded.exact = !decoder.hasError();
    return decoded;
}

} // namespace lt
