#pragma once

#include "assets/CAfskrivTabel.h"
#include "assets/CAktionTabel.h"
#include "assets/CAktiv.h"
#include "assets/CTidlAfskrivTabel.h"
#include "storage/CAendringTabel.h"
#include "storage/CTabel.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// An asset as a load found it in the database: its row exactly as read, its
// actions and its schedule's stored rows. Given to a store of the same asset
// in the same transaction, the store compares with it instead of reading the
// asset again. One store uses it up.
struct CAktivIndlaest {
    long id = -1;
    std::shared_ptr<const DbKolonner> kolonner;
    std::vector<DbValue> raekke;
    std::vector<CAktion> aktioner;
    std::vector<CAfskrivLinje> forloeb;
    // The rows of the asset's months as they are to be stored (Compress), when
    // made ahead right after the months were computed (nyeRaekkerKlar); the
    // months may not change in between.
    std::vector<CAfskrivLinje> nyeRaekker;
    bool nyeRaekkerKlar = false;
    // The asset is put away after the store: its months need not be given the
    // ids of the rows that now hold them.
    bool kasseresEfter = false;
};

// One asset of a load of many, with what Load and its questions would have given.
struct CAktivLaest {
    long id = -1;
    bool ok = false;        // as Load returns
    bool ikkeHelt = false;  // as LaesteIkkeHelt
    std::string lagretFejl; // as LagretFejlTekst
    CAktiv aktiv;
    CAktivIndlaest indlaest;
};

// The asset table, and the whole asset with its dependent rows: load, store
// (actions and schedule kept in step with the arrays) and delete.
class CAktivTabel : public CTabel {
public:
    // Constructing the table object also gives an older aktiv table its straks field.
    explicit CAktivTabel(CDbSession& session);
    std::string TableName() const override { return "aktiv"; }
    const TabelLayout& Layout() const override;

    // False when the asset does not exist or could not be read completely.
    bool Load(long id, CAktiv& aktiv);
    // Many assets as Load reads each, in one selection per table for every few
    // hundred, in the order of ids. The messages are those of Load.
    std::vector<CAktivLaest> LoadMany(const std::vector<long>& ids);
    // Why the last Load refused the asset for a value it holds: "Aktiv 7 Bil (id 12):
    // købsdatoen ..."; "" when it did not.
    const std::string& LagretFejlTekst() const { return m_lagretFejl; }
    // Every asset of the company whose stored values the program cannot compute
    // with, named with why (as LagretFejlTekst words it), by id. Four selections,
    // whatever the number of assets; no message.
    std::vector<std::string> Ulaeselige(long firmaid);
    // Whether the last Load failed because something could not be read, or held
    // a value the program cannot have stored (the session's sink has said which).
    bool LaesteIkkeHelt() const { return m_laesteIkkeHelt; }
    // The first value of the asset row, its actions or its manual years that
    // the program cannot have stored, as AktivKontrol words it; "" when none.
    static std::string LagretFejl(const CAktiv& aktiv);
    // Writes the row, then brings the actions and the stored schedule in line
    // with the arrays, all in one transaction. A new main asset gets today's date
    // and the next number of its company. False when the row could not be written.
    // A store that changes anything counts the asset's version up from the one
    // it was loaded with (aktiv.version, which then holds the new one); when
    // someone else stored or deleted the asset since, nothing is stored and
    // Konflikt() says who and when. Storing over it on purpose: load the
    // version anew (CAendringTabel::Laes) into aktiv.version and store again.
    // indlaest: the asset as loaded in this same transaction (LoadMany), so that
    // nothing is read again; it is used up by the store.
    bool Store(CAktiv& aktiv, bool isNew, CAktivIndlaest* indlaest = nullptr);
    // The asset, its sub-assets and their dependent rows, in one transaction;
    // refused as Store is when the asset is no longer at the version given
    // (-1: whatever version it has now).
    bool DeleteAktiv(long id, std::int64_t forventet = -1);
    // Who stored or deleted the asset after it was loaded, when the last Store
    // or DeleteAktiv was refused for that; empty otherwise.
    const std::optional<CRaekkeVersion>& Konflikt() const { return m_versioner.SidsteKonflikt(); }
    CAendringTabel& Versioner() { return m_versioner; }
    // Copies the current row of an open selection into the asset (arrays untouched).
    void ReadFields(CAktiv& aktiv);
    bool SeekId(long id);
    // The assets of a main group, or of a subgroup, lose it (group and subgroup -1,
    // or subgroup -1). False when the database refused.
    bool DetachGroup(long hovedgrp);
    bool DetachSubgroup(long undergrp);
    // Folds a sub-asset's lines into a whole-asset view.
    static void Merge(CAktiv& whole, const CAktiv& sub);

    // The order a selection of assets comes in. Ingen asks for none: the rows of a
    // company come as the database finds them.
    enum class Orden {
        Ingen,
        Id,
        Nr,
        HovedgrpNr,
        HovedgrpUndergrpNr,
        Hovedgrp,
        HovedgrpUndergrp,
        HovedgrpId,
        HovedgrpUndergrpId
    };

    // The selections of asset rows the layers above ask for, each read with
    // ReadFields (arrays untouched). "Assets" are main assets and sub-assets alike.
    // An asset is held at a date when it was bought before the date and not sold
    // before it: one bought on the date is not held yet, one sold on it still is.
    // The selections of a period leave out an asset whose row holds a value the
    // program cannot have stored (see Ulaeselige).
    // A database failure ends the reading; what was read stays.
    std::vector<CAktiv> CompanyAssets(long firmaid);
    std::vector<CAktiv> MainAssets(long firmaid, Orden orden);
    // The same selection left open for the caller to walk with ReadFields; 1 or -1.
    int OpenMainAssets(long firmaid, Orden orden);
    // Held at the date: with the end of a period (exclusive), held when it ends.
    std::vector<CAktiv> AssetsHeldAt(long firmaid, const CDato& dato, Orden orden);
    std::vector<CAktiv> MainAssetsHeldAt(long firmaid, const CDato& dato, Orden orden);
    // Held at some time from start up to slut (exclusive): bought before slut and
    // not sold before start.
    std::vector<CAktiv> AssetsHeldDuring(long firmaid, const CDato& start, const CDato& slut, Orden orden);
    std::vector<CAktiv> MainAssetsHeldDuring(long firmaid, const CDato& start, const CDato& slut, Orden orden);
    // Sold from start up to slut (exclusive).
    std::vector<CAktiv> MainAssetsSoldDuring(long firmaid, const CDato& start, const CDato& slut, Orden orden);

    // The ids of every asset of the company / of every company, by id.
    std::vector<long> AssetIds(long firmaid);
    std::vector<long> AllAssetIds();
    // Every asset row of the company, sub-assets included / its main assets; 0 on failure.
    long CountAssets(long firmaid);
    long CountMainAssets(long firmaid);
    // The company's main assets whose group is one of the common groups.
    long CountMainAssetsInCommonGroups(long firmaid);
    // Main assets per company id; companies without any are absent.
    std::map<long, long> MainAssetCountPerCompany();

    // The asset's row alone (arrays untouched); false when there is none or the
    // table cannot be opened.
    bool ReadRow(long id, CAktiv& aktiv);
    // The company's asset added last, main asset or not; false when there is none.
    bool NewestAsset(long firmaid, CAktiv& aktiv);
    // The company's sub-asset bought on the date that was added last.
    bool NewestSubAsset(long firmaid, const CDato& koebt, CAktiv& aktiv);

    // Moves one asset row to a group and subgroup. False when the database refused.
    bool SetGroups(long id, int hovedgrp, int undergrp);
    // A sub-asset's row and its stored schedule (it has no actions or earlier years
    // of its own), in one transaction. False when the database refused.
    bool DeleteSubAsset(long id);

    CAktionTabel& Aktioner() { return m_aktioner; }
    CAfskrivTabel& Afskrivninger() { return m_afskriv; }
    CTidlAfskrivTabel& TidlAfskrivninger() { return m_tidl; }

private:
    void SetFields(const CAktiv& aktiv);
    std::vector<CAktiv> Select(const std::string& sql);
    // Select without the assets whose row holds a value the program cannot have
    // stored: what is computed for a period never takes them in (Ulaeselige names them).
    std::vector<CAktiv> SelectGyldige(const std::string& sql);
    bool SelectFirst(const std::string& sql, CAktiv& aktiv);
    std::vector<long> SelectIds(const std::string& sql);
    static const char* OrderBy(Orden orden);
    // gemte: the actions as stored, when a load in this transaction read them.
    bool StoreAktioner(CAktiv& aktiv, const std::vector<CAktion>* gemte);

    CAktionTabel m_aktioner;
    CAfskrivTabel m_afskriv;
    CTidlAfskrivTabel m_tidl;
    CAendringTabel m_versioner;
    bool m_laesteIkkeHelt = false;
    std::string m_lagretFejl;
};
