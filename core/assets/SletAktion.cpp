/*
 * Removes one action of a main asset together with its sub-asset. Both database rows are deleted
 * inside one transaction. The in-memory action array and sub-asset list change only after Commit
 * has succeeded.
 */
#include "assets/SletAktion.h"

#include "assets/CAktivTabel.h"

#include <algorithm>

bool SletAktion(CDbSession& session, CAktiv& hovedaktiv, std::size_t indeks, std::vector<CAktiv>& underaktiver)
{
    if (indeks >= hovedaktiv.aktioner.size())
        return false;
    // This is a copy, not a reference, because the element is erased below while its refid is
    // still needed.
    const CAktion aktion = hovedaktiv.aktioner[indeks];
    const bool harUnderaktiv = aktion.refid != CAktion::kIngenRef && aktion.refid != CAktion::kNyRef;

    CAktivTabel tabel(session);
    DbTransaction tx(session.Db());
    if (harUnderaktiv) {
        if (!tabel.DeleteSubAsset(aktion.refid))
            return false;
    }
    // An action that was never stored has no row to delete.
    if (aktion.id != -1) {
        if (!tabel.Aktioner().Delete(aktion.id))
            return false;
    }
    if (!tx.Commit())
        return false;

    // Erasing by position shifts every later action one place down.
    hovedaktiv.aktioner.erase(hovedaktiv.aktioner.begin() + static_cast<std::ptrdiff_t>(indeks));
    if (harUnderaktiv)
        underaktiver.erase(std::remove_if(underaktiver.begin(), underaktiver.end(),
                                          [&](const CAktiv& u) { return u.id == aktion.refid; }),
                           underaktiver.end());
    return true;
}
