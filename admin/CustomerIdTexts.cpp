#include "admin/CustomerIdTexts.h"

#include "ui/NamedTextTable.h"

#include <cstddef>
#include <iterator>

namespace lt {

namespace {

constexpr NamedText<CustomerIdText> kEntries[] = {
    {CustomerIdText::Write, "Write", "写入", "寫入"},
    {CustomerIdText::Read, "Read", "读取", "讀取"},
};

static_assert(std::size(kEntries) == static_cast<std::size_t>(CustomerIdText::kCount), "every text has an entry");
constexpr NamedTextTable kTable(kEntries);

} // namespace

const TextTable& CustomerIdTextTable()
{
    static const TextTable table = kTable.table();
    return table;
}

} // namespace lt
