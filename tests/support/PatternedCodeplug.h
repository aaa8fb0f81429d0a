#pragma once

#include "codeplug/CodeplugModel.h"

#include <cstddef>
#include <cstdint>

namespace lt::test {

// A codeplug whose every byte differs from its neighbours, so a file read
// that lays any bytes over it, or none where it should, shows.
inline CodeplugModel PatternedCodeplug()
{
    CodeplugModel model;
    auto block = model.block();
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(i * 7 + 3);
    return model;
}

} // namespace lt::test
