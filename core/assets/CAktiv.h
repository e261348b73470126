#pragma once

#include "assets/CAfskrivLinje.h"
#include "assets/CAktion.h"
#include "assets/CTidlAfskriv.h"
#include "base/CDato.h"

#include <cstdint>
#include <string>
#include <vector>

// An asset in memory: the aktiv row with its actions (by date), its monthly
// depreciation lines (by month) and its manually entered years (by year).
class CAktiv {
public:
    enum Metode { FraKoebsdato = 0, FraKoebsmaaned = 1, FuldIKoebsaar = 2 };
    enum Princip { Normal = 0, Ingen = 1 };

    long id = 0;
    long firmaid = 0;
    bool hovedaktiv = true;
    CDato koebt;
    CDato solgt;
    double fkoebt = 0.0;
    double fsolgt = 0.0;
    double ftab = 0.0;
    std::string navn;
    long nr = 0;
    std::string bemaerk;
    std::string filnavn;
    double scrap = 0.0;
    double ejafskriv = 0.0;
    std::string bilag;
    std::string solgttil;
    std::string koebtaf;
    int metode = FraKoebsdato;
    int princip = Normal;
    double levetid = 0.0;
    int kategori = 1;
    int hovedgrp = -1;
    int undergrp = -1;
    bool moms = false;
    bool straks = true;

    std::vector<CAfskrivLinje> linjer;
    std::vector<CAktion> aktioner;
    std::vector<CTidlAfskriv> tidlAfskriv;

    // The version of the asset when it was loaded (not a field of its row):
    // a store is refused when someone else has stored the asset since.
    std::int64_t version = 0;

    void CopyFrom(const CAktiv& other) { *this = other; }
    // Whether the two would store the same: every field but hovedaktiv, the lines
    // and the actions; the manual years are not compared.
    bool Same(const CAktiv& other) const;
    // Puts an action before the first later-dated one; equal dates keep entry order.
    void IndsaetAktion(const CAktion& aktion);
    // Inserts a manual year before the first later year.
    void IndsaetTidlAfskriv(const CTidlAfskriv& aar);
};
