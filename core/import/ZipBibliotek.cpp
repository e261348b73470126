/*
 * Loads libzip through IndlaesEngang and fills a ZipBibliotek with the functions the import uses.
 */
#include "import/ZipBibliotek.h"

#include "base/DelBibliotek.h"

const ZipBibliotek* IndlaesZip(std::string& fejl)
{
    return IndlaesEngang<ZipBibliotek>(
        "libzip.so.4", "libzip4",
        [](CDelBibliotek& lib, ZipBibliotek& z) {
            lib.Slaa("zip_discard", z.zip_discard);
            lib.Slaa("zip_error_fini", z.zip_error_fini);
            lib.Slaa("zip_error_init", z.zip_error_init);
            lib.Slaa("zip_fclose", z.zip_fclose);
            lib.Slaa("zip_fopen_index", z.zip_fopen_index);
            lib.Slaa("zip_fread", z.zip_fread);
            lib.Slaa("zip_name_locate", z.zip_name_locate);
            lib.Slaa("zip_open_from_source", z.zip_open_from_source);
            lib.Slaa("zip_source_buffer_create", z.zip_source_buffer_create);
            lib.Slaa("zip_source_free", z.zip_source_free);
            lib.Slaa("zip_stat_index", z.zip_stat_index);
            lib.Slaa("zip_stat_init", z.zip_stat_init);
        },
        fejl);
}
