#include "codeplug/TextCodec.h"

#include <windows.h>

#include <array>

namespace lt {

namespace {

// The system's own code pages: 936 is GBK and 950 is Big5, each with the
// euro sign and the user-defined areas Windows gives them.
UINT codePage(Charset charset)
{
    return charset == Charset::Big5 ? 950 : 936;
}

constexpr unsigned char kFirstNonAscii = 0x80;

} // namespace

EncodedText EncodeText(Charset charset, QStringView text)
{
    const UINT page = codePage(charset);
    EncodedText encoded;
    for (qsizetype i = 0; i < text.size();) {
        const QChar first = text[i];
        if (first.unicode() < kFirstNonAscii) {
            encoded.bytes += static_cast<char>(first.unicode());
            ++i;
            continue;
        }
        const bool pair = first.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int units = pair ? 2 : 1;
        std::array<char, 4> out{};
        BOOL usedDefault = FALSE;
        // One character at a time, so a lone surrogate or a character the
        // code page lacks becomes one '?' and nothing close to it is chosen.
        const int written = first.isSurrogate() && !pair
            ? 0
            : WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, reinterpret_cast<LPCWCH>(text.utf16() + i), units,
                                  out.data(), static_cast<int>(out.size()), nullptr, &usedDefault);
        if (written <= 0 || usedDefault) {
            encoded.bytes += '?';
            encoded.exact = false;
        } else {
            encoded.bytes.append(out.data(), written);
        }
        i += units;
    }
    return encoded;
}

DecodedText DecodeText(Charset charset, QByteArrayView bytes)
{
    const UINT page = codePage(charset);
    DecodedText decoded;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < kFirstNonAscii) {
            decoded.text += QChar(byte);
            ++i;
            continue;
        }
        const qsizetype length = IsDBCSLeadByteEx(page, byte) ? 2 : 1;
        if (i + length > bytes.size()) {
            decoded.exact = false;
            break;
        }
        std::array<wchar_t, 2> wide{};
        const int written = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data() + i, static_cast<int>(length),
                                                wide.data(), static_cast<int>(wide.size()));
        if (written > 0) {
            decoded.text += QString::fromWCharArray(wide.data(), written);
            i += length;
            continue;
        }
        // A pair that is no character stands for one U+FFFD, except that an
        // ASCII second byte is a character of its own.
        decoded.exact = false;
        decoded.text += QChar::ReplacementCharacter;
        i += length == 2 && static_cast<unsigned char>(bytes[i + 1]) < kFirstNonAscii ? 1 : length;
    }
    return decoded;
}

} // namespace lt
