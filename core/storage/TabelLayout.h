#pragma once

#include <string>
#include <vector>

// Field kinds of the table layouts, with the engine codes the layouts use.
enum class FeltType { Boolean = 1, Integer = 3, Long = 4, Double = 7, Date = 8, Text = 10, Memo = 12 };

// Field attributes: auto-increment key, fixed size, variable length.
inline constexpr int kAttrAutoIncr = 17;
inline constexpr int kAttrFixed = 1;
inline constexpr int kAttrVariable = 2;

struct FeltDef {
    std::string navn;
    FeltType type;
    int size;
    int attributter;
};

struct IndeksDef {
    std::string navn;
    std::vector<std::string> felter;
    bool primary = false;
    bool unique = false;
};

// A table's layout: its fields in order and its indexes. Every table's first
// field is the auto-increment key id with the primary index "id".
struct TabelLayout {
    std::vector<FeltDef> felter;
    std::vector<IndeksDef> indekser;

    const IndeksDef* Indeks(const std::string& navn) const;
};

// The storage class of a field: Long, Integer and Boolean as INTEGER, Double and
// Date as REAL, Text and Memo as TEXT.
const char* SqlType(FeltType type);
