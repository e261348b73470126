#pragma once

#include "print/IRapportAfsnit.h"
#include "base/CDato.h"

#include <string>

class CAktiv;
class CAktion;
class CGruppeOpslag;

// Report 3, "Stamkort": one card of plain text per main asset held at some time in the
// period, by number: its master data (category and groups, purchase, sale, scrap value,
// VAT, depreciation rule, voucher, remark) and its actions in words. Only stored values
// are shown; nothing is computed.
class CStamkort : public IRapportAfsnit {
public:
    std::string Titel(const CRapportKontekst& kontekst) const override;
    void Skriv(const CRapportKontekst& kontekst, CUdskrift& udskrift, int& side, int maalside) override;

    // "%#d/%#m %Y": "1/7 2004".
    static std::string Dato(const CDato& dato);
    // The category and group line: "Materielt aktiv     Hovedgruppe: ...".
    static std::string KategoriLinje(CGruppeOpslag& grupper, const CAktiv& aktiv);
    // The depreciation line of an asset depreciated linearly (without its closing TAB).
    static std::string AfskrivningTekst(const CAktiv& aktiv);
    // One action in words: "1/3 2006 : Opskrivning på 30.000,00. ...".
    static std::string AktionTekst(const CAktion& aktion);

private:
    void SkrivKort(const CRapportKontekst& k, CUdskrift& u, int& side, int maalside, CGruppeOpslag& grupper,
                   const CAktiv& aktiv);
};
