#pragma once

#include "companies/CGruppe.h"
#include "storage/CAendringTabel.h"
#include "storage/CTabel.h"

// Where a shown account number came from: the company's own row, the common
// row, or nowhere.
struct CKontoOpslag {
    std::string knt;
    long rowId = -1;
    bool egen = false; // from the company's own row
};

// The three ways of pushing an account number to every company.
enum class KontoAlleValg {
    Uanset = 0,      // regardless of what the companies have
    HvorTom = 1,     // where the account is empty
    HvorLigMed = 2,  // where the account equals the loaded value
};

// Account numbers of groups and subgroups per company, with the common row
// as fallback for every company without its own.
class CGruppekontoTabel : public CTabel {
public:
    explicit CGruppekontoTabel(CDbSession& session) : CTabel(session), m_versioner(session) {}
    std::string TableName() const override { return "gruppekonto"; }
    const TabelLayout& Layout() const override;

    bool Save(const CGruppekonto& konto, bool isNew);
    // The first row of exactly this scope, group and kind.
    bool Read(long firmaid, long gruppeid, long type, CGruppekonto& konto);
    bool SeekFirmaGrp(long firmaid, long gruppeid);

    // The company's own account number, else the common one, else "".
    CKontoOpslag Lookup(long firmaid, long gruppeid, long type);
    // Saves one edited account number given what was loaded; the text is
    // trimmed and cut to 10 characters. Nothing happens when it is unchanged.
    // Refused when the number stored now is not the one loaded (someone else
    // stored one since): Konflikt() then says who last changed the company's
    // account numbers, and when.
    bool SaveAccount(long firmaid, long gruppeid, long type, const CKontoOpslag& loaded, const std::string& entered);
    const std::optional<CRaekkeVersion>& Konflikt() const { return m_konflikt; }
    // Pushes an account number to all companies.
    bool ApplyToAll(long gruppeid, long type, KontoAlleValg valg, const std::string& entered,
                    const std::string& loaded);

    // Trimmed of spaces at both ends and cut to the field's 10 characters.
    static std::string Normalize(const std::string& text);

private:
    void ReadRow(CGruppekonto& k);
    bool SkrivKonto(long firmaid, long gruppeid, long type, const CKontoOpslag& loaded, const std::string& value);

    CAendringTabel m_versioner;
    std::optional<CRaekkeVersion> m_konflikt;
};
