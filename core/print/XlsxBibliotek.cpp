/*
 * Loads libxlsxwriter through IndlaesEngang and fills each function pointer of XlsxBibliotek from
 * the library symbol of the same name, so print code calls the library only through the returned
 * struct.
 */
#include "print/XlsxBibliotek.h"

#include "base/DelBibliotek.h"

const XlsxBibliotek* IndlaesXlsx(std::string& fejl)
{
    return IndlaesEngang<XlsxBibliotek>(
        "libxlsxwriter.so.4", "libxlsxwriter4",
        [](CDelBibliotek& lib, XlsxBibliotek& x) {
            lib.Slaa("format_set_align", x.format_set_align);
            lib.Slaa("format_set_bold", x.format_set_bold);
            lib.Slaa("format_set_bottom", x.format_set_bottom);
            lib.Slaa("format_set_num_format", x.format_set_num_format);
            lib.Slaa("format_set_text_wrap", x.format_set_text_wrap);
            lib.Slaa("workbook_add_format", x.workbook_add_format);
            lib.Slaa("workbook_add_worksheet", x.workbook_add_worksheet);
            lib.Slaa("workbook_close", x.workbook_close);
            lib.Slaa("workbook_new_opt", x.workbook_new_opt);
            lib.Slaa("workbook_set_properties", x.workbook_set_properties);
            lib.Slaa("worksheet_autofilter", x.worksheet_autofilter);
            lib.Slaa("worksheet_freeze_panes", x.worksheet_freeze_panes);
            lib.Slaa("worksheet_set_column", x.worksheet_set_column);
            lib.Slaa("worksheet_write_datetime", x.worksheet_write_datetime);
            lib.Slaa("worksheet_write_number", x.worksheet_write_number);
            lib.Slaa("worksheet_write_string", x.worksheet_write_string);
        },
        fejl);
}
