#include "assets/CAktivListe.h"

std::vector<CAktivRaekke> CAktivListe::HovedAktiver(CAktivTabel& tabel, long firmaid)
{
    std::vector<CAktivRaekke> liste;
    if (tabel.OpenSql(Sql("select * from %s where firmaid = %d and hovedaktiv = -1 order by id", tabel.TableName(),
                          firmaid)) == 1) {
        while (!tabel.IsEOF()) {
            CAktivRaekke r;
            r.id = static_cast<long>(DbLong(tabel.GetValue("id")));
            r.nr = static_cast<long>(DbLong(tabel.GetValue("nr")));
            r.navn = DbText(tabel.GetValue("navn"));
            liste.push_back(r);
            tabel.MoveNext();
        }
    }
    tabel.Close();
    return liste;
}

bool CAktivListe::Nyeste(CAktivTabel& tabel, long firmaid, CAktivRaekke& raekke)
{
    bool fundet = false;
    if (tabel.OpenSql(Sql("select * from %s where firmaid = %d order by id desc", tabel.TableName(), firmaid)) == 1 &&
        !tabel.IsEOF()) {
        raekke.id = static_cast<long>(DbLong(tabel.GetValue("id")));
        raekke.nr = static_cast<long>(DbLong(tabel.GetValue("nr")));
        raekke.navn = DbText(tabel.GetValue("navn"));
        fundet = true;
    }
    tabel.Close();
    return fundet;
}

long CAktivListe::AntalAktiver(CAktivTabel& tabel, long firmaid)
{
    long antal = 0;
    if (tabel.OpenSql(Sql("select count(*) from %s where firmaid = %d", tabel.TableName(), firmaid)) == 1 &&
        !tabel.IsEOF())
        antal = static_cast<long>(DbLong(tabel.GetValue(0)));
    tabel.Close();
    return antal;
}

std::map<long, long> CAktivListe::HovedAktiverPrFirma(CAktivTabel& tabel)
{
    std::map<long, long> antal;
    if (tabel.OpenSql(
            Sql("select firmaid, count(*) from %s where hovedaktiv = -1 group by firmaid", tabel.TableName())) == 1) {
        while (!tabel.IsEOF()) {
            antal[static_cast<long>(DbLong(tabel.GetValue(0)))] = static_cast<long>(DbLong(tabel.GetValue(1)));
            tabel.MoveNext();
        }
    }
    tabel.Close();
    return antal;
}

bool CAktivListe::OpretNyt(CAktivTabel& tabel, long firmaid, CAktivRaekke& ny)
{
    CAktiv aktiv;
    aktiv.navn = "Nyt aktiv";
    aktiv.firmaid = firmaid;
    tabel.Store(aktiv, true);
    return Nyeste(tabel, firmaid, ny);
}
