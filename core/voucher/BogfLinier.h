#pragma once

#include "assets/CAktiv.h"
#include "assets/CAktivTabel.h"
#include "voucher/CBogfLinie.h"
#include "voucher/CUdeladteAktiver.h"

#include <string>
#include <vector>

class CDbSession;
class CRapportPeriode;
struct CFirma;

// The assets the bookkeeping voucher of a period posts: every asset of the company,
// main assets and sub-assets alike, bought before the period ends and not sold before
// it ends, in the order asked for. A database failure ends the reading; what was
// read stays.
std::vector<CAktiv> BilagsAktiver(CDbSession& session, long firmaid, const CRapportPeriode& periode,
                                  CAktivTabel::Orden orden = CAktivTabel::Orden::Ingen);

// The postings of the bookkeeping voucher of a company for a period, the lines the
// export writes: per asset its depreciation, write-ups and write-downs of the period
// as read from the stored schedule and the actions, each as a debit line and a credit
// line on the accounts of the asset's subgroup and group. A posting's line whose
// account is unknown is left out; the other line of the posting is still made. Every
// line is dated the last day of the period. An asset sold in the period is not posted;
// udeladte (when given) receives what the voucher leaves out of the period's amounts.
std::vector<CBogfLinie> BogfLinier(CDbSession& session, const CFirma& firma, const CRapportPeriode& periode,
                                   CUdeladteAktiver* udeladte = nullptr);

// The same for a company id, a fiscal year and an entry of the period list (0 the
// whole year ... 18 the last month). False, with the reason in Danish, when the
// company or the period does not exist.
bool BogfLinier(CDbSession& session, long firmaid, int aar, int periode, std::vector<CBogfLinie>& linier,
                std::string& fejl, CUdeladteAktiver* udeladte = nullptr);
