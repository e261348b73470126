#pragma once

#include <zip.h>

#include <string>

// libzip, loaded when the first workbook is read (see CDelBibliotek). The
// functions keep the library's own names.
struct ZipBibliotek {
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init) zip_error_init;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_name_locate) zip_name_locate;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_stat_index) zip_stat_index;
    decltype(&::zip_stat_init) zip_stat_init;
};

// The loaded library; nullptr with the reason in fejl when it cannot be loaded.
const ZipBibliotek* IndlaesZip(std::string& fejl);
