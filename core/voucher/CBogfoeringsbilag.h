#pragma once

#include "print/IRapportAfsnit.h"
#include "voucher/CBogfKontoOpslag.h"
#include "voucher/CUdeladteAktiver.h"

#include <array>
#include <string>
#include <vector>

// Report 1, "Bogføringsbilag": the postings that bring the period's depreciation,
// write-ups and write-downs into the books, with debit account, amount and credit
// account, in blocks of equal group and subgroup within each category, and the
// period's totals at the end. By assets every asset's amounts are listed in its block
// with the block's total per posting; by groups (and by groups and subgroups, which
// give the same voucher) each block shows only its totals. The selection of assets or
// groups does not apply: the voucher always covers the whole company. It ends with what
// it leaves out of the annual accounts note's figures (assets sold in the period, and
// amounts without an account number), asset by asset, and the totals with them.
class CBogfoeringsbilag : public IRapportAfsnit {
public:
    std::string Titel(const CRapportKontekst& kontekst) const override;
    void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) override;

    // The period's totals of the last run: the depreciation, write-ups and write-downs
    // the voucher posts.
    const std::array<double, 3>& Totaler() const { return m_totaler; }
    // What the last run left out.
    const CUdeladteAktiver& Udeladte() const { return m_udeladte; }

private:
    // The column positions: asset number ends at n, debit account at d, amount at b;
    // the credit account ends at the right edge.
    struct Kolonner {
        int n = 0;
        int d = 0;
        int b = 0;
        // Where an asset's name must end to keep clear of the widest amount.
        int navnSlut = 0;
    };
    // Sets the amounts, accounts and column words in a size the columns and the fixed
    // texts left of them leave room for.
    static void TilpasBeloeb(CUdskrift& u, Kolonner& kol);
    // One asset's amount in a block listed by assets.
    struct Post {
        long nr = 0;
        std::string navn;
        double beloeb = 0.0;
    };
    // Consecutive assets of a category with the same group and subgroup.
    struct Blok {
        int hovedgrp = -1;
        int undergrp = -1;
        CBogfKontoOpslag::Konti konti;
        std::array<double, 3> sum{};
        std::array<std::vector<Post>, 3> poster;
        bool HarPoster() const { return !poster[0].empty() || !poster[1].empty() || !poster[2].empty(); }
    };

    void SkrivBlok(const Blok& blok, int kategori, bool somAktiver, const Kolonner& kol, CUdskrift& u, int& side,
                   int maalside);
    static void SkrivPostering(const std::string& tekst, const std::string& debet, double beloeb,
                               const std::string& kredit, const Kolonner& kol, CUdskrift& u, int& side, int maalside);

    void SkrivUdeladte(const CUdeladteAktiver& udeladte, const Kolonner& kol, CUdskrift& u, int& side, int maalside);
    // A row of the table, when one is given: the block, the asset's number (or none),
    // the text, the accounts and the amount.
    void TabelRaekke(const std::string& afsnit, long nr, const std::string& tekst, const std::string& debet,
                     double beloeb, const std::string& kredit);

    std::array<double, 3> m_totaler{};
    CUdeladteAktiver m_udeladte;
};
