/*
 * Finds a layout's index by name, and gives each field kind the SQLite storage class of its
 * column.
 */
#include "storage/TabelLayout.h"

const IndeksDef* TabelLayout::Indeks(const std::string& navn) const
{
    for (const auto& i : indekser)
        if (i.navn == navn)
            return &i;
    return nullptr;
}

const char* SqlType(FeltType type)
{
    switch (type) {
    case FeltType::Boolean:
    case FeltType::Integer:
    case FeltType::Long:
        return "INTEGER";
    case FeltType::Double:
    case FeltType::Date:
        return "REAL";
    case FeltType::Text:
    case FeltType::Memo:
        return "TEXT";
    }
    // Reached only by a FeltType value outside its enumerators.
    return "TEXT";
}
