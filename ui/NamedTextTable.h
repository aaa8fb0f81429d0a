#pragma once

#include "ui/AppLang.h"

#include <array>
#include <cstddef>

namespace lt {

// One text of a window in the three languages, under the name the code uses.
template <typename Name>
struct NamedText {
    Name name;
    const char* english;
    const char* simplified;
    const char* traditional;
};

// A window's named texts as a TextTable, entry n being the text of name n.
// A list out of its names' order, or one that misses a name before
// Name::kCount, stops the build, so a name never shows another name's text.
template <typename Name, std::size_t N>
class NamedTextTable {
    static_assert(N == static_cast<std::size_t>(Name::kCount), "every name has an entry");

public:
    consteval explicit NamedTextTable(const NamedText<Name> (&entries)[N])
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (entries[i].name != static_cast<Name>(i))
                throw "entry n of the table must be the text of name n";
            english_[i] = entries[i].english;
            simplified_[i] = entries[i].simplified;
            traditional_[i] = entries[i].traditional;
        }
    }

    const TextTable& table() const { return table_; }

private:
    std::array<const char*, N> english_{};
    std::array<const char*, N> simplified_{};
    std::array<const char*, N> traditional_{};
    TextTable table_{english_, simplified_, traditional_};
};

} // namespace lt
