/*
 * Holds the customer-ID dialog's button captions in three languages, one row per enum value, and
 * hands them out as one lookup table.
 */
#include "admin/CustomerIdTexts.h"

#include "ui/NamedTextTable.h"

namespace lt {

namespace {

constexpr NamedText<CustomerIdText> kEntries[] = {
    {CustomerIdText::Write, "Write", "写入", "寫入"},
    {CustomerIdText::Read, "Read", "读取", "讀取"},
};

constexpr NamedTextTable kTable(kEntries);

} // namespace

const TextTable& CustomerIdTextTable()
{
    return kTable.table();
}

} // namespace lt
