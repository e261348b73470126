#pragma once

#include <cstdint>
#include <string>

// A group (hovedid -1) or a subgroup (hovedid = its group), common to all
// companies (firmaid -1) or a company's own.
struct CGruppe {
    long id = -1;
    long firmaid = -1;
    long hovedid = -1;
    long type = 0; // asset category: 0 Immateriel, 1 Materiel, 2 Finansiel
    std::string navn;
    double levetid = 0.0;
    double pct = 0.0;
    // The version when it was read (not a field of the row).
    std::int64_t version = 0;
};

// One account number of a group or subgroup for a company (firmaid -1: common).
struct CGruppekonto {
    long id = -1;
    long firmaid = -1;
    long gruppeid = -1;
    long type = 0; // 0 balance account, 1 operating account, 2 write-up account
    std::string knt;
};

// Category names, shared by assets and groups.
const char* KategoriNavn(int kategori);
