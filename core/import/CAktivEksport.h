#pragma once

#include "storage/CDbSession.h"

#include <string>
#include <vector>

// Writes a company's main assets in the layout the import reads, so that the
// files read into another company give the same assets and schedules: the
// asset file (one asset a row, its earlier years as "Afskrivning ÅÅÅÅ"
// columns, its first tax year) and the action file (one action a row, by asset
// number; separately depreciated ones marked). UTF-8 with a byte order mark,
// ";" between fields, CR LF line ends, amounts with a decimal comma and every
// decimal they have, dates dd-mm-yyyy.
//
// What the files cannot carry is named, never left out in silence: tax years
// after the first (or a first year the import would compute otherwise), a
// separately depreciated part that differs from what its action would make,
// a stored schedule that a new calculation would change, and all actions when
// the action file is not wanted.
class CAktivEksport {
public:
    CAktivEksport(CDbSession& session, long firmaid);

    // Builds the two files' text. False when the assets could not be read.
    bool Skriv(bool medAktioner);

    const std::string& AktivFil() const { return m_aktivFil; }
    const std::string& AktionFil() const { return m_aktionFil; }
    long Antal() const { return m_antal; }
    // One line per asset whose history the files do not carry whole, with why.
    const std::vector<std::string>& IkkeOverfoert() const { return m_ikkeOverfoert; }
    // How many assets are missing from the files altogether (unreadable ones).
    long Udeladt() const { return m_udeladt; }

private:
    CDbSession& m_session;
    long m_firmaid;
    std::string m_aktivFil;
    std::string m_aktionFil;
    long m_antal = 0;
    long m_udeladt = 0;
    std::vector<std::string> m_ikkeOverfoert;
};
