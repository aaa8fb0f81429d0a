/*
 * Holds the update dialog's texts in three languages, keyed by UpdateText, in one table built at
 * compile time. UpdateTextTable hands that table to the language lookup.
 */
#include "transferui/UpdateTexts.h"

#include "ui/NamedTextTable.h"

namespace lt {

namespace {

using U = UpdateText;

// Each row gives its UpdateText key and then three variants of the text. The FileFilter variants
// keep the same extension list.
constexpr NamedText<U> kEntries[] = {
    {U::Title, "Update radio software", "升级对讲机软件", "升級對講機軟件"},
    {U::ChooseFile, "Choose file", "选择文件", "選擇文件"},
    {U::FileCode, "File code", "文件代码", "文件代碼"},
    {U::UpdateFont, "Update font", "更新字库", "更新字庫"},
    {U::UpdateMcu, "Update main chip", "更新主芯片", "更新主芯片"},
    {U::FileFilter, "Binary file(*.HEX,*.HCN,*.BIN)|*.HEX;*.HCN;*.BIN;*.hex;*.hcn;*.bin",
     "二进制文件(*.HEX,*.HCN,*.BIN)|*.HEX;*.HCN;*.BIN;*.hex;*.hcn;*.bin", "二進制文件(*.HEX,*.HCN,*.BIN)|*.HEX;*.HCN;*.BIN;*.hex;*.hcn;*.bin"},
    {U::FileError, "File error", "文件错误", "文件錯誤"},
    {U::SumError, "File code error", "文件代码错误", "文件代碼錯誤"},
    {U::Download, "Download", "下载", "下載"},
};

constexpr NamedTextTable kTable(kEntries);

} // namespace

const TextTable& UpdateTextTable()
{
    return kTable.table();
}

} // namespace lt
