#pragma once

#include <array>
#include <cstddef>

namespace lt {

// One language's texts of a table whose entries hold the three languages side
// by side: TextColumn<&Entry::english>(kEntries) gives entry n's English text
// at n, ready to be a TextTable's list.
template <auto Language, typename Entry, std::size_t Count>
constexpr std::array<const char*, Count> TextColumn(const Entry (&entries)[Count])
{
    std::array<const char*, Count> texts{};
    for (std::size_t i = 0; i < Count; ++i)
        texts[i] = entries[i].*Language;
    return texts;
}

} // namespace lt
