#pragma once

#include <QString>

// User text (a company, group or asset name, an account number) shown in a
// menu, button or label with a mnemonic: each "&" stays an "&" on the screen
// instead of underlining the letter after it.
inline QString Bogstavelig(const QString& tekst)
{
    QString t = tekst;
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}
