/*
 * Gives each tax test a temporary database holding one company, plus helpers that create assets,
 * sub-assets and tax years and read them back. The constructor must run first because it sets
 * firmaid, which Gem stamps on every asset. Assets pass through Gem, which stores each one twice,
 * once as a new record and once as an update. Tax years are written directly through CSkatTabel
 * and read back per asset.
 */
#pragma once

#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"
#include "tax/CSkatTabel.h"

#include <vector>

// A temporary database with one company and helpers that store assets and tax
// years the way the program does.
class SkatTestDb {
public:
    // regnskabsmd is saved on the company; the tests pass 0 or 6 and expect years shown as "2005"
    // or as "2005/06" respectively.
    explicit SkatTestDb(int regnskabsmd = 0)
    {
        CFirmaTabel firma(db.session);
        firmaid = firma.CreateNew();
        CFirma f;
        EXPECT_TRUE(firma.Read(firmaid, f));
        f.regnskabsmd = regnskabsmd;
        EXPECT_TRUE(firma.Save(f, false));
    }

    // Stores a main asset (or a sub-asset) the way the program does: a new main
    // asset gets today's date first, so the purchase date is set afterwards.
    long NytAktiv(CDato koebt, double fkoebt, int hovedgrp = -1, const std::vector<CAktion>& aktioner = {},
                  bool hovedaktiv = true)
    {
        CAktiv a;
        a.hovedaktiv = hovedaktiv;
        a.koebt = koebt;
        a.fkoebt = fkoebt;
        a.hovedgrp = hovedgrp;
        // Assets made here are never settled at once (straks); use SolgtAktiv for that case.
        a.straks = false;
        for (const CAktion& ak : aktioner)
            a.IndsaetAktion(ak);
        return Gem(a);
    }

    long SolgtAktiv(CDato koebt, double fkoebt, CDato solgt, double fsolgt, bool straks, int hovedgrp = -1)
    {
        CAktiv a;
        a.koebt = koebt;
        a.fkoebt = fkoebt;
        a.hovedgrp = hovedgrp;
        a.solgt = solgt;
        a.fsolgt = fsolgt;
        a.straks = straks;
        return Gem(a);
    }

    // The first Store inserts the record without its actions. The second Store, an update of the
    // same record, puts back the purchase date and the actions. The function returns a.id as the
    // two stores leave it.
    long Gem(CAktiv a)
    {
        CAktivTabel t(db.session);
        a.firmaid = firmaid;
        a.navn = "Aktiv";
        const CDato koebt = a.koebt;
        std::vector<CAktion> aktioner;
        // The actions are swapped out rather than copied, so the insert always sees an empty list.
        aktioner.swap(a.aktioner);
        EXPECT_TRUE(t.Store(a, true));
        // Restored because the insert may have replaced the purchase date.
        a.koebt = koebt;
        a.aktioner = aktioner;
        EXPECT_TRUE(t.Store(a, false));
        return a.id;
    }

    CAktiv Laes(long aktivId)
    {
        CAktivTabel t(db.session);
        CAktiv a;
        EXPECT_TRUE(t.Load(aktivId, a));
        return a;
    }

    // Appends a stored tax year.
    long NytSkatAar(long aktivId, int aar, double primo, double pct, double afskriv, double ultimo, double til = 0.0,
                    double op = 0.0)
    {
        CSkatTabel skat(db.session);
        CSkatAar s;
        s.aktivid = aktivId;
        s.aar = aar;
        s.primo = primo;
        s.til = til;
        s.op = op;
        s.pct = pct;
        s.afskriv = afskriv;
        s.ultimo = ultimo;
        EXPECT_TRUE(skat.Save(s, true));
        // The id of the row the Save above inserted; tests keep it to delete or change that exact
        // year later.
        return static_cast<long>(skat.LastNewId());
    }

    std::vector<CSkatAar> Aar(long aktivId)
    {
        CSkatTabel skat(db.session);
        return skat.LoadForAktiv(aktivId);
    }

    // Defaults give a plain purchase with no sub-asset link; pass refid to tie the amount to a
    // sub-asset.
    static CAktion Forbedring(const CDato& tid, double beloeb, long refid = CAktion::kIngenRef,
                              long type = CAktion::Nyanskaffelse)
    {
        CAktion a;
        a.type = type;
        a.tid = tid;
        a.beloeb = beloeb;
        a.refid = refid;
        return a;
    }

    TestDb db;
    long firmaid = -1;
};

inline CDato D(int aar, int md, int dag)
{
    return CDato::FraDato(aar, md, dag);
}
